/*
 * Solves a facet's plane for z at a given x and y, with the normal taken from the two edges that
 * meet at the second corner.
 */
#include "graphics/solid/point3_list.h"

#include "graphics/solid/vector3.h"

namespace pz {

std::optional<PzFPoint3> PzPoint3List::PointOnPlane(PzFPoint point) const {
  const std::vector<PzFPoint3>& corners = First();
  if (corners.size() < 3) return std::nullopt;
  const PzFPoint3& base = corners[1];
  const PzVector3 normal = PzVector3(corners[2] - base).Cross(corners[0] - base);
  // A corner that repeats the base leaves a zero normal, and also ends here.
  if (normal.z == 0) return std::nullopt;
  const PzFPoint offset = point - base.XY();
  return PzFPoint3::FromFPoint(point,
                               base.z - (normal.x * offset.x + normal.y * offset.y) / normal.z);
}

}  // namespace pz
