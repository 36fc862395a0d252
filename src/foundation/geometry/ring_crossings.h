#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "foundation/geometry/polygon.h"

namespace pz {

// The points at which two rings meet, in the order in which they were found.
class PzRingCrossings {
 public:
  bool empty() const { return points_.empty(); }
  size_t size() const { return points_.size(); }
  std::span<const PzFPoint> Points() const { return points_; }

  // Exactly equal, as floats: a crossing is never a point that is not a number.
  bool Holds(PzFPoint point) const;
  void Add(PzFPoint point);

 private:
  std::vector<PzFPoint> points_;
  std::unordered_set<uint64_t> keys_;
};

// Makes every point where the edges of the two rings meet a vertex of both, as walking each edge
// of `a` in turn against each edge of `b` in turn would: the first end of `a`'s edge where it is an
// end of `b`'s, else its second end, else the point where the two cross. Once found, a point
// becomes the end of `a`'s edge and splits `b`'s. The new vertices get `edge` as their flag. The
// time grows with the edges and the crossings, and hardly with their product.
PzRingCrossings PzInsertCrossings(PzPolygon& a, PzPolygon& b, bool edge);

}  // namespace pz
