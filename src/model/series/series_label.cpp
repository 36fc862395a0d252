/*
 * Moves a label to its anchor, lays it out, projects its rectangle to the device and pushes it
 * back inside the given bounds before drawing it and its leader line. The steps depend on each
 * other: the outline is built from the rectangle that the layout leaves, and the push is worked
 * out from the outline. The outline that stays behind is the pushed one, so it matches what was
 * drawn.
 */
#include "model/series/series_label.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"

namespace pz {
namespace {

constexpr PzPen kLeaderPen(PenStyle::kSolid, kBlack, 20);
constexpr float kLeaderGap = 40;  // At both ends of a leader line.
constexpr float kElbowLength = 100;

PzFPoint Project(const PzDs3d& surface, PzIPoint point) {
  return surface.ProjectPointView(PzFPoint3::FromFPoint(ToFPoint(point)));
}

// When the span is too long for the room, its low end wins.
float ShiftInto(float low, float high, float room_low, float room_high) {
  return low < room_low ? room_low - low : high > room_high ? room_high - high : 0;
}

// Works on the box around the outline, as a projected rectangle may be tilted. The outline must
// hold at least one corner. With a room of 0 to 100, a box from 80 to 120 is shifted by -20.
PzIPoint ShiftInto(const PzPointList& outline, const PzFRect& room) {
  PzFRect box{outline.First().front(), outline.First().front()};
  for (const PzFPoint corner : outline.First()) box.Include(corner);
  return ToIPoint({ShiftInto(box.min.x, box.max.x, room.min.x, room.max.x),
                   ShiftInto(box.min.y, box.max.y, room.min.y, room.max.y)});
}

// The corner, or the middle of the side, that looks most nearly along `direction`.
PzFPoint EdgePoint(PzFPoint centre, PzFPoint half, PzFPoint direction) {
  static constexpr PzFPoint kOctants[] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                          {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  constexpr float kOctant = kFullTurn / std::size(kOctants);
  // With the target on the centre there is no direction, and a quarter turn picks the middle of
  // the side at the greatest y.
  const float angle = direction == PzFPoint{} ? kQuarterTurn
                                              : std::atan2(direction.y, direction.x) * kHalfTurn /
                                                    std::numbers::pi_v<float>;
  // An angle of 100 degrees is 2.2 eighths of a turn and gives entry 2. One of 350 degrees is 7.8,
  // which rounds to 8, so the remainder is needed to get back to entry 0.
  const auto octant = static_cast<size_t>(RoundToInt(PzNormalizeAngle(angle) / kOctant));
  const PzFPoint side = kOctants[octant % std::size(kOctants)];
  return centre + PzFPoint{side.x * half.x, side.y * half.y};
}

// The step of kLeaderGap from `from` towards `to`, or none when the points coincide, which avoids
// a division by zero.
PzFPoint GapTowards(PzFPoint from, PzFPoint to) {
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  return length > 0 ? (to - from) * (kLeaderGap / length) : PzFPoint{};
}

}  // namespace

// The projected anchor and the outline are not copied: they tell where this label itself was
// drawn.
PzError PzSeriesLabel::Assign(const PzSeriesLabel& other) {
  color_ = other.color_;
  return PzTextBlock::Assign(other);
}

void PzSeriesLabel::SetAnchor(const PzDs3d& surface, PzIPoint anchor) {
  projected_anchor_ = ToIPoint(Project(surface, anchor));
}

// Reads the block's rectangle, so the block must have been moved and laid out before. The corners
// go round the rectangle, which makes the outline a closed shape.
void PzSeriesLabel::BuildOutline(const PzDs3d& surface) {
  const auto [low, high] = GetRect();
  outline_.Clear();
  for (const PzIPoint corner : {low, {high.x, low.y}, high, {low.x, high.y}}) {
    outline_.Add(Project(surface, corner));
  }
}

PzError PzSeriesLabel::PlaceAndDraw(PzDs3d& surface, const PzLabelPlacement& placement,
                                    const PzFRect& bounds) {
  SetAnchor(surface, placement.anchor);
  MoveTo(placement.anchor + placement.offset);
  PZ_TRY(Layout(surface));
  BuildOutline(surface);

  // Mapping to the device may swap the ends of an axis, so the room is put in order before it is
  // compared with the outline.
  const PzFRect room{surface.MapPoint2(bounds.min), surface.MapPoint2(bounds.max)};
  const PzIPoint shift = ShiftInto(outline_, room.Normalized());
  // The outline and the origin move by the same whole-numbered shift, which keeps the two
  // together.
  for (PzFPoint& corner : outline_.First()) corner.Add(ToFPoint(shift));
  surface.OffsetOrigin(shift);
  // The error is held back until the origin has been restored, or a failed drawing would leave the
  // surface shifted.
  const PzError drawn = Draw(surface);
  surface.OffsetOrigin(shift * -1);
  PZ_TRY(drawn);

  if (placement.line != LeaderLine::kNone)
    DrawLeaderLine(surface, placement.line, placement.target);
  return PzError::kOk;
}

void PzSeriesLabel::DrawLeaderLine(PzDs3d& surface, LeaderLine line, PzIPoint target) const {
  const PzFPoint half = ToFPoint({GetRect().Width() / 2, GetRect().Height() / 2});
  const PzFPoint centre = ToFPoint(GetRect().min) + half;
  const PzFPoint end = ToFPoint(target);

  // The elbow leaves the side that faces the target, and the left one when both have the same x.
  // With the centre at 0, half a width of 200 and a target to the right, it starts at 240, bends
  // at 340 and stops kLeaderGap short of the target.
  if (line == LeaderLine::kElbow) {
    const PzFPoint outwards{centre.x < end.x ? 1.0f : -1.0f, 0};
    const PzFPoint start = centre + outwards * (half.x + kLeaderGap);
    const PzFPoint elbow = start + outwards * kElbowLength;
    surface.Polyline({start, elbow, end - GapTowards(elbow, end)}, kLeaderPen);
  } else {
    const PzFPoint start = EdgePoint(centre, half, end - centre);
    const PzFPoint gap = GapTowards(start, end);
    surface.Polyline({start + gap, end - gap}, kLeaderPen);
  }
}

}  // namespace pz
