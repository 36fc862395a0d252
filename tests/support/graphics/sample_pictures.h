#pragma once

#include "graphics/picture/pict_bmp.h"
#include "graphics/picture/pict_wmf.h"
#include "graphics/style/color.h"

namespace pz::test {

inline constexpr PzColor kRed{255, 0, 0};
inline constexpr PzColor kBlue{0, 0, 255};

// Both are twice as wide as high, red on the left and blue on the right.
PzRef<PzPictBMP> SampleBitmap(int height = 10);
PzRef<PzPictWMF> SampleMetafile();

}  // namespace pz::test
