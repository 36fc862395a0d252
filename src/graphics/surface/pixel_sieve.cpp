/*
 * Compares a line's device pixels and pen with those of the last line remembered.
 */
#include "graphics/surface/pixel_sieve.h"

namespace pz {

bool PzPixelSieve::Passes(const PzPen& pen, std::initializer_list<PzFPoint> points) {
  Line line{pen};
  if (points.size() > line.pixels.size()) {
    // This line is drawn but not remembered, so an older one must not stand as the last.
    Forget();
    return true;
  }
  for (const PzFPoint point : points) {
    const std::optional<PzIPoint> pixel = target_.DevicePixelOf(point);
    if (!pixel) {
      Forget();
      return true;
    }
    line.pixels[line.count++] = *pixel;
  }
  if (last_ == line) return false;
  last_ = line;
  return true;
}

}  // namespace pz
