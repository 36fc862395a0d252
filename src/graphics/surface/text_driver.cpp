/*
 * Finds the box around a glyph's outline, and keeps one shared driver that answers measurements
 * with zero or null.
 */
#include "graphics/surface/text_driver.h"

#include <algorithm>

#include "graphics/style/font.h"

namespace pz {

void PzGlyphOutline::MeasureBox() {
  box.reset();
  const auto include = [&](PzFPoint point) {
    // The first point sets a box without extent, which later points widen.
    box ? box->Include(point) : void(box = PzFRect{point, point});
  };
  for (const PzGlyphPolygon& contour : polygons) {
    include(contour.start);
    for (const PzGlyphCurve& curve : contour.curves) std::ranges::for_each(curve.points, include);
  }
}

const PzFont& PzTxNull::GetFont() const { return PzDefaultFont(); }

PzTx& PzDefaultTextDriver() {
  static PzTxNull driver;
  return driver;
}

}  // namespace pz
