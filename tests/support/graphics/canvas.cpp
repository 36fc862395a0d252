/*
 * Draws with GDI into a 32-bit bitmap whose memory pixels_ points at, so that tests read colours
 * straight from it. Count and InkBounds go through Pixel, one pixel at a time.
 */
#include "support/graphics/canvas.h"

#include <gtest/gtest.h>

#include "graphics/gdi/picture_exchange.h"
#include "support/foundation/printers.h"

namespace pz::test {

Canvas::Canvas(int width, int height) : size_{width, height}, dc_(CreateCompatibleDC(nullptr)) {
  // The negative height puts the top row first, as Pixel's index expects.
  const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
  bitmap_.Reset(CreateDIBSection(Dc(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_),
                                 nullptr, 0));
  SelectObject(Dc(), bitmap_.Get());
  PatBlt(Dc(), 0, 0, width, height, WHITENESS);
  EXPECT_EQ(surface.SetHDC(Dc(), OutputMode::kScreen, /*no_palette=*/true), PzError::kOk);
  EXPECT_EQ(text_driver.SetHDC(screen_.Get()), PzError::kOk);
}

PzColor Canvas::Pixel(int x, int y) const {
  const auto pixel = std::bit_cast<RGBQUAD>(pixels_[y * size_.x + x]);
  return {pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue};
}

int Canvas::Count(PzColor color) const {
  int count = 0;
  // With y at 0, x may run past the row: i counts through the whole bitmap.
  for (int i = 0; i < size_.x * size_.y; ++i) count += Pixel(i, 0) == color;
  return count;
}

PzIRect Canvas::InkBounds() const {
  // Starts inside out, so the first inked pixel sets both corners.
  PzIRect bounds{size_, {-1, -1}};
  for (int i = 0; i < size_.x * size_.y; ++i) {
    if (Pixel(i, 0) != kWhite) bounds.Include({i % size_.x, i / size_.x});
  }
  return bounds;
}

void Canvas::Save(const std::string& name) const {
  PzPictBMP picture;
  EXPECT_EQ(picture.SetDib(PzDibFromBitmap(screen_.Get(), bitmap_.Get())), PzError::kOk);
  EXPECT_EQ(picture.SaveFile((name + ".bmp").c_str()), PzError::kOk);
}

}  // namespace pz::test
