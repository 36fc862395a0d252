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
// and a factor below 1 give the line itself.
PzPolygon SmoothPolyline(const PzPolygon& line, const PzSmoothing& smoothing);

}  // namespace pz
