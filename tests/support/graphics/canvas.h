#pragma once

#include <string>

#include "graphics/gdi/gdi_surface.h"
#include "graphics/gdi/gdi_text_driver.h"
#include "win/gdi_scopes.h"

namespace pz::test {

// A white bitmap of 96 pixels to the inch, with a GDI surface and a text driver attached.
class Canvas {
 public:
  Canvas(int width, int height);

  HDC Dc() const { return dc_.Get(); }
  PzColor Pixel(int x, int y) const;
  int Count(PzColor color) const;
  // Of the pixels that are not white; reversed when there are none.
  PzIRect InkBounds() const;
  // Writes `name`.bmp into the build folder, for a person to look at.
  void Save(const std::string& name) const;

 private:
  PzIPoint size_;
  uint32_t* pixels_ = nullptr;
  PzOwnedBitmap bitmap_;
  PzOwnedDc dc_;
  PzWindowDc screen_;

 public:
  PzDsGdi2 surface;
  PzTxGdi2 text_driver;
};

}  // namespace pz::test
