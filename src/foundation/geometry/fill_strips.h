#pragma once

#include <span>
#include <vector>

#include "foundation/geometry/point.h"

namespace pz {

// Closed rings on the integer grid, filled together under the non-zero winding rule.
struct PzFillRings {
  std::vector<PzIPoint> points;
  std::vector<int> counts;  // Of each ring's points, in order.
};

// Cuts the area of `rings` into strips side by side, so that filling each strip on its own by the
// non-zero winding rule covers the grid points that filling all the rings at once covers: a fill
// that counts edges from the left on each row, and takes an edge from its top row to the row
// before its bottom, sees the same winding at every point of a strip. The strips cut along upright
// lines through corners, and hold about `edges_per_strip` edges each. A fill whose work grows with
// the square of the edges on a row then grows with their number. Nothing when no cut is possible.
//
// A cut crosses no slanted edge where it can, and else at most a few; each crossed edge gets a
// corner on the grid point nearest to where it meets the cut. That moves the edge by at most half
// a pixel, and may change the points next to it; all others stay as they are.
std::vector<PzFillRings> PzSplitIntoStrips(const PzFillRings& rings, size_t edges_per_strip);

}  // namespace pz
