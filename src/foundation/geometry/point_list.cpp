/*
 * Copies polygons into parts and tests points against the first part or the whole chain.
 */
#include "foundation/geometry/point_list.h"

#include "foundation/geometry/polygon_list.h"
#include "foundation/geometry/ring.h"

namespace pz {

PzPointList PzPointList::FromPolygonList(const PzPolygonList& polygons) {
  PzPointList list;
  for (const PzPolygon& polygon : polygons) {
    // Empty polygons add no part, so part and polygon indices can differ.
    if (!polygon.empty()) list.NewPart().assign(polygon.begin(), polygon.end());
  }
  return list;
}

bool PzPointList::Contains(PzFPoint point, bool first_part_only) const {
  return first_part_only ? RingContains(First(), point) : ChainContains(*this, point);
}

}  // namespace pz
