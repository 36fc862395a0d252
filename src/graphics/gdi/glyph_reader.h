#pragma once

#include <optional>

#include "graphics/surface/text_driver.h"
#include "win/win32.h"

namespace pz {

// The outline of a character of the selected TrueType font, in the device context's units.
std::optional<PzGlyphOutline> ReadGlyphOutline(HDC dc, unsigned code);

}  // namespace pz
