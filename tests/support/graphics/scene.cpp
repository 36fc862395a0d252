/*
 * Searches the recorded calls from last to first, since a later polygon covers an earlier one; a
 * point in none gives PzDefaultBrush.
 */
#include "support/graphics/scene.h"

#include "foundation/geometry/ring.h"

namespace pz::test {

PzBrush Scene::BrushAt(PzFPoint point) const {
  for (auto call = target.drawn.rbegin(); call != target.drawn.rend(); ++call) {
    if (call->shape == Shape::kPolygon && RingContains(call->points, point)) return call->brush;
  }
  return PzDefaultBrush;
}

}  // namespace pz::test
