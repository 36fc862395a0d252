/*
 * Widens each stretch of a line into a rectangle, lets caps and joins move its corners or mark
 * where an extra piece is needed, and only then sends the polygons out along the line. The
 * emitting methods gather corners in the shared piece_, which Emit hands to the sink and empties
 * for the next. Left and right are as seen along the line with y up, so a clockwise turn has its
 * outer side on the left.
 */
#include "graphics/surface/stroker.h"

#include <cmath>
#include <numbers>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/segment.h"

namespace pz {
namespace {

constexpr PzFPoint kTouching{0.5, 0.5};

// The vector must not be zero, since its own length is the divisor.
PzFPoint WithLength(PzFPoint vector, float length) {
  const double factor = length / std::hypot(double{vector.x}, double{vector.y});
  return {static_cast<float>(vector.x * factor), static_cast<float>(vector.y * factor)};
}

double DegreesOf(PzFPoint vector) {
  return std::atan2(double{vector.y}, double{vector.x}) * (kHalfTurn / std::numbers::pi);
}

}  // namespace

void PzStroker::Stroke(const PzPolygon& line, bool closed) {
  size_t count = line.size();
  if (count < 2) return;
  // A repeated first point would make a closing segment of no length, which has no direction to
  // widen across.
  if (closed && line[count - 1].Point() == line[0].Point()) --count;
  // Two vertices enclose nothing, so they are stroked as an open line with caps.
  closed = closed && count > 2;

  segments_.clear();
  for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
    segments_.push_back(Widen(line[i], line[(i + 1) % count]));
  }
  if (segments_.empty()) return;
  Segment& first = segments_.front();
  Segment& last = segments_.back();
  if (closed) {
    Join(last, first, line[0].edge);
  } else {
    Cap(first.start, first.end);
    Cap(last.end, last.start);
  }
  // All joins come before the first polygon is emitted, because each moves corners and sets flags
  // on both of its neighbours.
  for (size_t i = 1; i < segments_.size(); ++i) Join(segments_[i - 1], segments_[i], line[i].edge);

  const bool round_caps = !closed && pen_.cap == PenCap::kRound;
  if (round_caps && whole_dashes_ && segments_.size() == 1) {
    // Both caps and the side between them make one convex outline.
    AddArc(first.start.center, first.start.right, first.start.left);
    AddArc(first.end.center, first.end.left, first.end.right);
    Emit(true);
    return;
  }
  if (round_caps) EmitRoundCap(first.start.center, first.start.right, first.start.left, true);
  for (size_t i = 0; i < segments_.size(); ++i) {
    // Where a stroke's first polygon meets an earlier one, two strokes cross.
    EmitSegment(segments_[i], (i == 0 && !round_caps) || segments_[i].start.edge);
    // The index wraps only for a closed line, as the last end of an open one is never joined.
    if (segments_[i].end.joined) EmitJoin(segments_[i], segments_[(i + 1) % segments_.size()]);
  }
  if (round_caps) EmitRoundCap(last.end.center, last.end.left, last.end.right, false);
}

void PzStroker::Dot(PzFPoint center) {
  piece_.push_back({{center.x + pen_.width / 2, center.y}, false});
  // The arc leaves out both its ends, so the corner at 0 degrees is added first; at a step of 12,
  // the corners from 348 down to 12 make 30 in all.
  AddArcPoints(center, kFullTurn, 0);
  Emit(true);
}

PzStroker::Segment PzStroker::Widen(PzFPoint from, PzFPoint to) const {
  // From (0, 0) to (10, 0) at width 4, left is (0, 2), which gives the corners (0, 2), (10, 2),
  // (10, -2) and (0, -2), clockwise.
  const PzFPoint left = WithLength({from.y - to.y, to.x - from.x}, pen_.width / 2);
  return {{from, from + left, from - left}, {to, to + left, to - left}};
}

void PzStroker::Cap(End& end, const End& other) const {
  end.edge = pen_.cap != PenCap::kRound;
  if (pen_.cap != PenCap::kSquare) return;
  // Only the corners move out, by half the width; the centre stays on the line's own vertex.
  const PzFPoint beyond = WithLength(end.center - other.center, pen_.width / 2);
  end.left.Add(beyond);
  end.right.Add(beyond);
}

bool PzStroker::TurnsClockwise(const Segment& a, const Segment& b) {
  const PzFPoint before = a.end.center - a.start.center;
  const PzFPoint after = b.end.center - b.start.center;
  // The sign of the cross product; the centres are used because caps and joins never move them.
  return double{before.x} * after.y < double{before.y} * after.x;
}

void PzStroker::Join(Segment& a, Segment& b, bool vertex_edge) const {
  // A join polygon for so slight a turn would be a sliver that merging cannot place.
  const bool straight = PzPointsWithin(a.end.left, b.start.left, kTouching) &&
                        PzPointsWithin(a.end.right, b.start.right, kTouching);
  if (straight) {
    a.end.left = b.start.left;
    a.end.right = b.start.right;
  }
  // A straight joint skips Miter, whose nearly parallel sides might meet far away or not at all.
  const bool mitred = pen_.join == PenJoin::kMiter && (straight || Miter(a, b));
  a.end.joined = b.start.joined = !mitred && !straight;
  a.end.edge = b.start.edge = mitred ? vertex_edge : pen_.join != PenJoin::kRound;
}

// Draws the outer sides out until they meet; false when that would be too far.
bool PzStroker::Miter(Segment& a, Segment& b) const {
  // The line doubles back on itself here, so its outer sides have no useful meeting point.
  if (PzPointsWithin(a.end.left, b.start.right, kTouching)) return false;
  const auto meeting = [&](PzFPoint End::*side) {
    return PzSegmentIntersection({a.start.*side, a.end.*side}, {b.start.*side, b.end.*side},
                                 /*bounded=*/false);
  };
  const std::optional<PzFPoint> left = meeting(&End::left);
  const std::optional<PzFPoint> right = meeting(&End::right);
  if (!left || !right) return false;
  // The distance between the outer and inner meeting points is the mitre's length: at a right
  // angle in width 4 it is about 5.66, so a limit of 1 refuses it and a limit of 2 allows it.
  if (std::hypot(left->x - right->x, left->y - right->y) > pen_.width * pen_.limit) return false;
  if (TurnsClockwise(a, b)) {
    // Only the outer corner moves, and it slides along its own side, so the mitre at the segment's
    // other end still finds the same line.
    a.end.left = b.start.left = *left;
  } else {
    a.end.right = b.start.right = *right;
  }
  return true;
}

void PzStroker::EmitSegment(const Segment& segment, bool edge) {
  const auto& [start, end] = segment;
  piece_.push_back({start.left, start.edge});
  piece_.push_back({end.left, end.edge});
  // The join polygon has a corner at the centre, so the rectangle gets one there too and their
  // edges match.
  if (end.joined) piece_.push_back(end.center);
  piece_.push_back({end.right, end.edge});
  piece_.push_back({start.right, start.edge});
  if (start.joined) piece_.push_back(start.center);
  Emit(edge);
}

void PzStroker::EmitJoin(const Segment& a, const Segment& b) {
  const bool clockwise = TurnsClockwise(a, b);
  const PzFPoint center = a.end.center;
  // The wedge lies on the outer side, and its ends are swapped by the turn so that it runs
  // clockwise either way.
  const PzFPoint from = clockwise ? a.end.left : b.start.right;
  const PzFPoint to = clockwise ? b.start.left : a.end.right;
  if (pen_.join == PenJoin::kRound) {
    AddArc(center, from, to);
    piece_.push_back({center, false});
  } else if (pen_.join == PenJoin::kMiter || pen_.join == PenJoin::kBevel) {
    for (const PzFPoint corner : {center, from, to}) piece_.push_back(corner);
  }
  Emit(a.end.edge);
}

void PzStroker::EmitRoundCap(PzFPoint center, PzFPoint from, PzFPoint to, bool edge) {
  AddArc(center, from, to);
  Emit(edge);
}

// Clockwise, with both ends.
void PzStroker::AddArc(PzFPoint center, PzFPoint from, PzFPoint to) {
  const double start = DegreesOf(from - center);
  const double end = DegreesOf(to - center);
  piece_.push_back({from, false});
  // Angles must fall from start to end. The start cap of a line along x goes from -90 to 90, which
  // becomes -270, and so passes behind the start through -180.
  AddArcPoints(center, TruncateToInt(start), TruncateToInt(end > start ? end - kFullTurn : end));
  piece_.push_back({to, false});
}

void PzStroker::AddArcPoints(PzFPoint center, int from_degrees, int to_degrees) {
  for (int angle = from_degrees - arc_step_; angle > to_degrees; angle -= arc_step_) {
    const PzFPoint radius = PzFPoint{PzCosDeg(angle), PzSinDeg(angle)} * (pen_.width / 2);
    piece_.push_back({center + radius, false});
  }
}

void PzStroker::Emit(bool edge) {
  // Fewer than three corners enclose nothing, as when a join style added none; the piece is
  // emptied regardless.
  if (piece_.size() > 2) sink_(piece_, edge);
  piece_.clear();
}

}  // namespace pz
