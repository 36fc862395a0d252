#pragma once

#include "foundation/geometry/part_chain.h"
#include "foundation/geometry/point.h"

namespace pz {

class PzPolygonList;

// Polylines, or the rings of one polygon.
class PzPointList : public PzPartChain<std::vector<PzFPoint>> {
 public:
  PzPointList() = default;
  PzPointList(std::initializer_list<PzFPoint> points) { First() = points; }
  static PzPointList FromPolygonList(const PzPolygonList& polygons);

  // By the even-odd rule.
  bool Contains(PzFPoint point, bool first_part_only = false) const;
};

}  // namespace pz
