/*
 * Copies colours into a logical palette on the stack and has GDI create the palette from it.
 */
#include "graphics/gdi/palette.h"

#include <iterator>

namespace pz {

PzOwnedPalette MakePalette(std::span<const PzColor> colors) {
  if (colors.empty()) return {};
  // LOGPALETTE declares a single entry, so this mirrors its layout with room for 256.
  struct {
    WORD version = 0x300;
    WORD count = 0;
    PALETTEENTRY entries[256];
  } palette;
  for (const PzColor color : colors) {
    if (palette.count == std::size(palette.entries)) break;
    palette.entries[palette.count++] = {color.red, color.green, color.blue, 0};
  }
  return PzOwnedPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace pz
