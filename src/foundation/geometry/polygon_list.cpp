#include "foundation/geometry/polygon_list.h"

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/ring.h"

namespace pz {

PzPolygonList PzPolygonList::FromPointList(const PzPointList& points) {
  PzPolygonList list;
  for (const auto& part : points) {
    if (!part.empty()) list.NewPart(part.size());
    for (const PzFPoint point : part) list.Add(point);
  }
  return list;
}

void PzPolygonList::AppendPart(const PzPolygonList& other, bool as_new_part, bool forwards,
                               const PzPolygonTags& tags) {
  PzPartChain::AppendPart(other, as_new_part, forwards);
  (as_new_part ? Current() : First()).tags = tags;
}

bool PzPolygonList::Contains(PzFPoint point, bool first_part_only) const {
  return first_part_only ? First().Contains(point) : ChainContains(*this, point);
}

void PzPolygonList::MergeOverlapping(bool edge) {
  std::vector<PzPolygon> polygons = TakeParts();
  for (size_t kept = 0; kept < polygons.size(); ++kept) {
    for (size_t next = kept + 1; next < polygons.size(); ++next) {
      if (!polygons[kept].Bounds().Intersects(polygons[next].Bounds())) continue;
      IgnoreError(polygons[kept].MergeWith(polygons[next], edge));
      if (!polygons[next].empty()) continue;
      // The outline has grown, and may now reach a polygon that it has passed.
      polygons.erase(polygons.begin() + next);
      next = kept;
    }
  }
  SetParts(std::move(polygons));
}

}  // namespace pz
