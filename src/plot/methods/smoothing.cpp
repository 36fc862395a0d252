#include "plot/methods/smoothing.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/angles.h"
#include "plot/surface/cubic_stepper.h"

namespace pz {
namespace {

constexpr PzFPoint kClosest{20, 20};
constexpr PzFPoint kClosestAngular{0.1f, 20};
constexpr float kKnotTolerance = 1;

// How far a ring of angles turns from its first point round to the first point again: so many whole
// turns that the seam, from the last point back to the first, takes the short way round. Exactly
// half a turn goes on the way the ring runs.
float SeamLap(PzFPoint first, PzFPoint last) {
  float seam = UnwrapAngle(first, last).x - last.x;
  const float sweep = last.x - first.x;
  if (seam > kHalfTurn || (seam == kHalfTurn && sweep < 0)) seam -= kFullTurn;
  if (seam < -kHalfTurn || (seam == -kHalfTurn && sweep > 0)) seam += kFullTurn;
  return std::round((last.x + seam - first.x) / kFullTurn) * kFullTurn;
}

// The vertices of a line, going on beyond both ends: round a ring, or else standing still.
class ControlPoints {
 public:
  ControlPoints(const PzPolygon& line, const PzSmoothing& smoothing)
      : line_(line), count_(static_cast<int>(line.size())), closed_(smoothing.closed) {
    if (closed_ && smoothing.angular) lap_ = {SeamLap(line[0], line[count_ - 1]), 0};
  }

  int Count() const { return count_; }
  bool IsClosed() const { return closed_; }
  PzFPoint operator[](int index) const {
    if (!closed_) return line_[std::clamp(index, 0, count_ - 1)];
    if (index < 0) return line_[index + count_] - lap_;
    return index < count_ ? line_[index].Point() : line_[index - count_] + lap_;
  }

 private:
  const PzPolygon& line_;
  int count_;
  bool closed_;
  PzFPoint lap_;
};

// An arc leaves out its start, and ends exactly on `end`. It is walked by forward differences.
void AppendQuadraticArc(PzPolygon& curve, PzFPoint start, PzFPoint control, PzFPoint end,
                        int steps) {
  const PzFPoint a = start - control * 2 + end;
  const PzFPoint b = (control - start) * 2;
  const float h = 1 / static_cast<float>(steps);
  const float h2 = 1 / static_cast<float>(steps * steps);
  PzFPoint point = start;
  PzFPoint first = b * h + a * h2;
  const PzFPoint second = a * (2 * h2);
  for (int step = 1; step < steps; ++step) {
    point = point + first;
    first = first + second;
    curve.push_back({point, /*has_edge=*/false});
  }
  curve.push_back({end, /*has_edge=*/false});
}

PzPolygon SmoothQuadratic(const ControlPoints& points, int steps) {
  const int last = points.Count() - 1;
  const auto joint = [&](int before) {
    if (!points.IsClosed() && before == 0) return points[0];
    if (!points.IsClosed() && before == last - 1) return points[last];
    return (points[before] + points[before + 1]) * 0.5f;
  };
  PzPolygon curve;
  const int ends = points.IsClosed() ? 0 : 1;
  // Grown one vertex at a time, a curve of many points would be copied as it doubles.
  curve.reserve(static_cast<size_t>(ends + std::max(0, last + 1 - 2 * ends) * steps));
  if (ends) curve.push_back(points[0]);
  for (int i = ends; i <= last - ends; ++i) {
    AppendQuadraticArc(curve, joint(i - 1), points[i], joint(i), steps);
  }
  return curve;
}

// The segment between the points `from` and `from` + 1, without its start.
void AppendCubicBSplineArc(PzPolygon& curve, const ControlPoints& points, int from, int steps) {
  const PzFPoint w[] = {points[from - 1], points[from], points[from + 1], points[from + 2]};
  PzCubicStepper x(w[0].x, w[1].x, w[2].x, w[3].x, steps);
  PzCubicStepper y(w[0].y, w[1].y, w[2].y, w[3].y, steps);
  for (int step = 0; step < steps; ++step) {
    x.Step();
    y.Step();
    curve.push_back({{x.Value(), y.Value()}, /*has_edge=*/false});
  }
}

PzPolygon SmoothCubicBSpline(const ControlPoints& points, int steps) {
  PzPolygon curve;
  curve.reserve(static_cast<size_t>(1 + (points.Count() + 1) * steps));
  if (!points.IsClosed()) curve.push_back(points[0]);
  for (int from = points.IsClosed() ? 0 : -1; from < points.Count(); ++from) {
    AppendCubicBSplineArc(curve, points, from, steps);
  }
  if (!points.IsClosed() && curve.size() > 1) {
    curve.RemoveVertex(curve.size() - 1);  // Rounding has moved it off the last point.
    curve.push_back({points[points.Count() - 1], /*has_edge=*/false});
  }
  return curve;
}

// Each data point's flags go to the vertex that stands for it on the curve.
void FlagKnotsByIndex(const PzPolygon& line, PzPolygon& curve, size_t steps) {
  for (size_t k = 1; k + 1 < line.size() && k * steps + 1 < curve.size(); ++k) {
    curve[k * steps].edge = line[k].edge;
  }
}

// Both run to the right. A point that lies behind the one before it, or off the curve, gets no
// knot.
PzPolygon WithKnotsRightwards(const PzPolygon& line, PzPolygon curve) {
  const float right_end = curve[curve.size() - 1].x + kKnotTolerance;
  PzPolygon knotted;
  knotted.reserve(curve.size() + line.size());
  knotted.AppendVertex(curve[0]);
  size_t next = 1;
  for (const PzPolygonVertex& point : line) {
    if (point.x >= right_end) continue;
    while (next < curve.size() && curve[next].x < point.x) knotted.AppendVertex(curve[next++]);
    PzPolygonVertex& left = knotted[knotted.size() - 1];
    if (std::abs(point.x - left.x) < kKnotTolerance) {
      left.edge = point.edge;
    } else if (next == curve.size() || point.x < left.x) {
      continue;
    } else if (PzPolygonVertex& right = curve[next]; right.x - point.x < kKnotTolerance) {
      right.edge = point.edge;
    } else {
      const float y = std::lerp(left.y, right.y, (point.x - left.x) / (right.x - left.x));
      knotted.AppendVertex({{point.x, y}, point.edge});
    }
  }
  while (next < curve.size()) knotted.AppendVertex(curve[next++]);
  return knotted;
}

PzPolygon Reversed(PzPolygon polygon) {
  std::ranges::reverse(polygon);
  return polygon;
}

PzPolygon WithKnotsByX(const PzPolygon& line, PzPolygon curve) {
  if (line[0].x <= line[line.size() - 1].x) return WithKnotsRightwards(line, std::move(curve));
  return Reversed(WithKnotsRightwards(Reversed(line), Reversed(std::move(curve))));
}

// One pass over both, however many knots are put in.
PzPolygon TransferVertexFlags(const PzPolygon& line, PzPolygon curve,
                              const PzSmoothing& smoothing) {
  if (smoothing.knots == KnotMode::kByX) return WithKnotsByX(line, std::move(curve));
  FlagKnotsByIndex(line, curve, static_cast<size_t>(smoothing.factor));
  return curve;
}

}  // namespace

PzFPoint UnwrapAngle(PzFPoint point, PzFPoint reference) {
  return {reference.x + (PzNormalizeAngle(point.x) - PzNormalizeAngle(reference.x)), point.y};
}

// A vertex that crowds the one before it goes, unless it has the edge flag; then the one before
// goes if it has none, and the next before that is looked at in its turn.
PzPolygon RemoveClosePoints(const PzPolygon& curve, bool angular) {
  const PzFPoint closest = angular ? kClosestAngular : kClosest;
  PzPolygon kept;
  kept.reserve(curve.size());
  for (const PzPolygonVertex& vertex : curve) {
    const auto crowds = [&] {
      return !kept.empty() && PzPointsWithin(vertex, kept[kept.size() - 1], closest);
    };
    if (crowds() && !vertex.edge) continue;
    while (crowds() && !kept[kept.size() - 1].edge) kept.RemoveVertex(kept.size() - 1);
    kept.AppendVertex(vertex);
  }
  return kept;
}

PzPolygon SmoothPolyline(const PzPolygon& line, PzSmoothing smoothing) {
  const bool quadratic = smoothing.type == Smoothing::kQuadratic;
  smoothing.factor = std::min(smoothing.factor, PzSmoothing::kMaxFactor);
  if (line.size() < 3 || smoothing.factor < 1 ||
      !(quadratic || smoothing.type == Smoothing::kCubic)) {
    return line;
  }
  const ControlPoints points(line, smoothing);
  PzPolygon curve = quadratic ? SmoothQuadratic(points, smoothing.factor)
                              : SmoothCubicBSpline(points, smoothing.factor);
  return RemoveClosePoints(TransferVertexFlags(line, std::move(curve), smoothing),
                           smoothing.angular);
}

}  // namespace pz
