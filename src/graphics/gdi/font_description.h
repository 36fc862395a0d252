#pragma once

#include "graphics/style/font.h"
#include "win/win32.h"

namespace pz {

// The TrueType font that suits `font` best, as high as its em square is in design units.
LOGFONTA DescribeFont(const PzFont& font);

// The height to ask GDI for, given points times pixels per inch.
LONG FontHeight(double points_by_resolution);
// At most 31 bytes of the face, and the font's weight, slant and bars.
void CopyFaceAndStyle(const PzFont& font, LOGFONTA& description);

}  // namespace pz
