#pragma once

#include "foundation/geometry/point.h"
#include "foundation/object/error.h"

namespace pz {

class PzPointList;

enum class ArcKind { kChord, kOpen, kPie };

// A `step` is in degrees; 0 chooses one by the radius.
struct PzEllipse {
  PzFPoint PointAt(float angle) const;
  // The outline, without repeating its first point.
  PzError AppendPoints(PzPointList& points, int step = 0) const;
  void Members(PzArchive& archive);

  PzFPoint center;
  PzFPoint radii;
};

// Angles turn from the positive x axis toward the positive y axis.
struct PzArc : PzEllipse {
  // From the smaller angle to the larger, and for a pie the centre last. kInvalidArgument, with
  // nothing appended, for a negative step or a sweep without end.
  PzError AppendPoints(ArcKind kind, PzPointList& points, int step = 0) const;
  void Members(PzArchive& archive);

  float start = 0;
  float sweep = 360;
};

}  // namespace pz
