/*
 * Finds the columns where strips meet and adds corners to rings there, so that whole rings can be
 * compared with strips.
 */
#include "support/foundation/fill_rings.h"

#include <algorithm>
#include <cmath>

namespace pz::test {

std::vector<int32_t> CutsOf(const std::vector<PzFillRings>& strips) {
  std::vector<int32_t> cuts;
  for (size_t i = 1; i < strips.size(); ++i) {
    cuts.push_back(std::ranges::min(strips[i].points, {}, &PzIPoint::x).x);
  }
  return cuts;
}

PzFillRings WithCornersOnCuts(const PzFillRings& rings, const std::vector<int32_t>& cuts) {
  PzFillRings cut;
  size_t first = 0;
  for (const int count : rings.counts) {
    const size_t begin = cut.points.size();
    for (int i = 0; i < count; ++i) {
      const PzIPoint from = rings.points[first + i];
      const PzIPoint to = rings.points[first + (i + 1) % count];
      cut.points.push_back(from);
      std::vector<int32_t> crossed;
      for (const int32_t x : cuts) {
        // Strict on both sides: a corner already on a cut is not doubled, and a vertical edge
        // crosses none.
        if (std::min(from.x, to.x) < x && x < std::max(from.x, to.x)) crossed.push_back(x);
      }
      // The cuts are taken as ascending, so an edge running left meets them in reverse.
      if (to.x < from.x) std::ranges::reverse(crossed);
      for (const int32_t x : crossed) {
        const double y = from.y + double(to.y - from.y) * (x - from.x) / (to.x - from.x);
        // Halves go up: from (0, 0) to (10, 5) a cut at 5 gives 2.5, so 3.
        cut.points.push_back({x, static_cast<int32_t>(std::floor(y + 0.5))});
      }
    }
    cut.counts.push_back(static_cast<int>(cut.points.size() - begin));
    first += static_cast<size_t>(count);
  }
  return cut;
}

}  // namespace pz::test
