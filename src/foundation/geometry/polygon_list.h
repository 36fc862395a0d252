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
  // outline does not close stays as two.
  void MergeOverlapping(bool edge);
};

}  // namespace pz
