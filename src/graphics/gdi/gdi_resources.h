// The GDI objects and settings that the whole process shares.
#pragma once

#include "foundation/geometry/point.h"
#include "graphics/style/color.h"
#include "win/win32.h"

namespace pz {

// Makes them now rather than on first use. They go with the other services.
void PzGdiResourcesInit();

// Pixels per inch of a device, of the screen, and of metafiles and devices that report none.
PzIPoint DeviceResolution(HDC dc);
PzIPoint PzGetDefaultResolution();
PzIPoint PzGetMetafileResolution();
// Refuses, with false, what is not positive.
bool PzSetMetafileResolution(PzIPoint resolution);

// The 8 by 8 bitmap of pattern 0 to 17, else null. Fine devices get a coarser one.
HBITMAP PzGetPatternBitmap(int pattern, bool for_fine_device = false);
// The palette of 113 colours; null when it could not be made.
HPALETTE PzGetPalette();
// The same, or else the stock palette.
HPALETTE PzGetPaletteHandle();

constexpr COLORREF PzColorToColorRef(PzColor color, bool palette_relative = false) {
  return palette_relative ? PALETTERGB(color.red, color.green, color.blue)
                          : RGB(color.red, color.green, color.blue);
}
constexpr PzColor PzColorFromColorRef(COLORREF color) {
  return {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8),
          static_cast<uint8_t>(color >> 16)};
}

}  // namespace pz
