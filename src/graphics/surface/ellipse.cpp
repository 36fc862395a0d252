/*
 * Samples ellipses and arcs at steps of whole degrees; a full ellipse is an arc that stops one
 * step short.
 */
#include "graphics/surface/ellipse.h"

#include <cmath>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/point_list.h"

namespace pz {

PzFPoint PzEllipse::PointAt(float angle) const {
  return {center.x + PzCosDeg(angle) * radii.x, center.y + PzSinDeg(angle) * radii.y};
}

PzError PzEllipse::AppendPoints(PzPointList& points, int step) const {
  step = PzArcSteps(std::max(radii.x, radii.y), step);
  // With a step of 10 the sweep is 350, so the points run from 0 to 350 degrees without repeating
  // the start.
  return PzArc{*this, 0, kFullTurn - step}.AppendPoints(ArcKind::kChord, points, step);
}

void PzEllipse::Members(PzArchive& archive) { archive.Value(center, radii); }

PzError PzArc::AppendPoints(ArcKind kind, PzPointList& points, int step) const {
  // Far beyond any real arc, and far below what would exhaust memory.
  constexpr float kMaxSweep = 100 * kFullTurn;
  const float span = std::fabs(sweep);
  // Negated so that a NaN sweep is refused too.
  if (!(span <= kMaxSweep) || step < 0) return PzError::kInvalidArgument;

  step = PzArcSteps(std::max(radii.x, radii.y), step);
  const float first = sweep < 0 ? start + sweep : start;
  for (float angle = 0; angle < span; angle += step) points.Add(PointAt(first + angle));
  // Added apart from the loop to end exactly: a span of 25 by 10 gives 0, 10, 20, 25.
  points.Add(PointAt(first + span));
  if (kind == ArcKind::kPie) points.Add(center);
  return PzError::kOk;
}

void PzArc::Members(PzArchive& archive) {
  archive.Float(start);
  archive.Float(sweep);
  PzEllipse::Members(archive);
}

}  // namespace pz
