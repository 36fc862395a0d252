#pragma once

#include "foundation/geometry/part_chain.h"
#include "foundation/geometry/polygon.h"

namespace pz {

class PzPointList;

// Closed polygons. `Add` folds a vertex into an equal one before it; `AppendVertex` does not.
class PzPolygonList : public PzPartChain<PzPolygon> {
 public:
  static PzPolygonList FromPointList(const PzPointList& points);

  void AppendVertex(const PzPolygonVertex& vertex) { Current().AppendVertex(vertex); }
  // Tags the new polygon, or else the first.
  void AppendPart(const PzPolygonList& other, bool as_new_part, bool forwards,
                  const PzPolygonTags& tags = {});

  // By the even-odd rule.
  bool Contains(PzFPoint point, bool first_part_only = false) const;

  // Replaces polygons that overlap by their common outline; see PzPolygon::MergeWith. A pair whose
  // outline does not close stays as two. Takes about n log n when polygons that are near each other
  // in the chain are near each other in the plane, as along a line.
  void MergeOverlapping(bool edge);
  // The same for loose polygons. `edges` holds for each the flag of the crossings at which it
  // joins an earlier one.
  static PzPolygonList Merged(std::vector<PzPolygon> polygons, const std::vector<bool>& edges);
};

}  // namespace pz
