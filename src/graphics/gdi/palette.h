#pragma once

#include <span>

#include "graphics/style/color.h"
#include "win/owned_handle.h"

namespace pz {

// Of the first 256 colours; null for none.
PzOwnedPalette MakePalette(std::span<const PzColor> colors);

}  // namespace pz
