#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/geometry/point.h"
#include "foundation/geometry/rect.h"

namespace pz {

// Closed rings on the integer grid, filled together under the non-zero winding rule.
struct PzFillRings {
  std::vector<PzIPoint> points;
  std::vector<int> counts;  // Of each ring's points, in order.
  // Each ring an upright rectangle that overlaps no other, so that each may be filled on its own.
  bool rectangles_apart = false;
};

// Cuts the area of `rings` into pieces, so that filling each piece on its own by the non-zero
// winding rule covers the grid points that filling all the rings at once covers: a fill that counts
// edges from the left on each row, and takes an edge from its top row to the row before its bottom,
// sees the same winding at every point of a piece. No pieces when the rings cover no point; nothing
// when no cut is possible.
//
// Rings with more corners than the columns they span become rectangles that cover exactly their
// points, a few to a column however many edges cross it: a column that repeats the rows of the one
// before it widens their rectangles. Those that end at one column make a piece, of rectangles
// apart. Other rings are cut into strips side by side, along upright lines through corners, of
// about `edges_per_strip` edges each. A fill whose work grows with the square of the edges on a row
// then grows with their number. A cut crosses no slanted edge where it can, and else at most a few;
// each crossed edge gets a corner on the grid point nearest to where it meets the cut. That moves
// the edge by at most half a pixel, and may change the points next to it; all others stay as they
// are.
std::optional<std::vector<PzFillRings>> PzSplitIntoStrips(const PzFillRings& rings,
                                                          size_t edges_per_strip);

// Rings with every corner within `box` that cover, under the same rule, the grid points strictly
// inside it that `rings` cover. An edge that leaves the box gets a corner where it crosses a side,
// on the grid point nearest to the crossing, which moves it there by at most half a pixel and is
// the same whichever way the edge runs; what lies beyond the sides is pressed onto them, where it
// still winds about the points inside. Rings left without area are left out.
PzFillRings PzCutToBox(const PzFillRings& rings, const PzIRect& box);

// Splits as PzSplitIntoStrips does, one figure after another, and keeps the memory that one split
// asks for to the next: a large block costs more to get than to fill.
class PzStripSplitter {
 public:
  PzStripSplitter();
  ~PzStripSplitter();

  std::optional<std::vector<PzFillRings>> Split(const PzFillRings& rings, size_t edges_per_strip);
  // Whether filling the rings as Split counts their edges covers any grid point: false only where
  // it surely covers none, as a sliver between grid points does. Rings across more rows than
  // kMostRowsWeighed are taken to cover one.
  static constexpr int64_t kMostRowsWeighed = int64_t{1} << 16;
  bool CoversAnyPoint(std::span<const PzIPoint> points, std::span<const int> counts);
  // Whether every grid point that filling the rings covers, as CoversAnyPoint counts them, is
  // `allowed`; false for rings across more rows than it weighs.
  bool CoversOnly(std::span<const PzIPoint> points, std::span<const int> counts,
                  const std::function<bool(PzIPoint)>& allowed);
  // Gives the memory back.
  void Release();

 private:
  struct Change;

  // Sorts the changes of winding along the rows that the rings' edges make by their columns, and
  // sets the winding of each of the `height` rows from the top to 0.
  void StartWinding(std::span<const PzIPoint> points, std::span<const int> counts, int64_t height);

  std::vector<int> cells_;
  std::vector<Change> changes_, merged_;
  std::vector<size_t> edge_starts_;  // Where the changes of each edge begin.
};

}  // namespace pz
