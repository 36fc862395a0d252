#pragma once

#include <initializer_list>
#include <optional>

#include "foundation/geometry/part_chain.h"
#include "foundation/geometry/point3.h"

namespace pz {

// Polylines in space, or the contours of one facet.
class PzPoint3List : public PzPartChain<std::vector<PzFPoint3>> {
 public:
  PzPoint3List() = default;
  PzPoint3List(std::initializer_list<PzFPoint3> points) { First() = points; }

  void SetFirst(const PzFPoint3& point, size_t room = 0) { Reset(point, room); }
  void Append(const PzFPoint3& point) { Add(point); }

  // The point with that x and y on the plane through the first three points. Nothing when there
  // are fewer, or the plane is parallel to z.
  std::optional<PzFPoint3> PointOnPlane(PzFPoint point) const;
};

}  // namespace pz
