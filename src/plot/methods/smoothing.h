#pragma once

#include "foundation/geometry/polygon.h"
#include "model/series/series_settings.h"

namespace pz {

// How the data points are found again on the curve.
enum class KnotMode {
  kByIndex,  // Every so many vertices.
  kByX,      // At their own x, for a line that runs one way.
};

struct PzSmoothing {
  static constexpr int kMaxFactor = 50;

  Smoothing type = Smoothing::kNone;
  int factor = 0;  // Segments between two points.
  KnotMode knots = KnotMode::kByX;
  bool closed = false;
  bool angular = false;  // x is an angle in degrees, so a ring closes the short way round.
};

// The curve for a line: quadratic arcs through the middles of its segments, or the cubic B-spline
// of its vertices. The vertices that stand for data points have the edge flag, and others that lie
// too close together to be seen are left out. A line of fewer than three vertices, an unknown type
// and a factor below 1 give the line itself; a factor above kMaxFactor counts as kMaxFactor. The
// time taken grows with the vertices made, and no faster.
PzPolygon SmoothPolyline(const PzPolygon& line, PzSmoothing smoothing);

// Without the vertices that lie within 20 twips each way of the vertex before them, or for
// `angular` curves within a tenth of a degree and 20 twips. A vertex with the edge flag stays, and
// takes the place of those without it that it crowds.
PzPolygon RemoveClosePoints(const PzPolygon& curve, bool angular);

// The angle `point.x` moved by whole turns into the turn of `reference.x`, where each turn starts
// at a multiple of 360 degrees. Its y stays.
PzFPoint UnwrapAngle(PzFPoint point, PzFPoint reference);

}  // namespace pz
