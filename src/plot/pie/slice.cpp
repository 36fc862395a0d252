/*
 * Works out where a slice's label goes, how large its pie may be, and how far up and down slice
 * and label reach. LabelFitRadius must place outside labels around the rim just as LabelAnchor
 * does, or a label fitted by the one would leave its cell when placed by the other.
 */
#include "plot/pie/slice.h"

#include <algorithm>
#include <cmath>

namespace pz {
namespace {

constexpr float kBack = kQuarterTurn;
constexpr float kFront = 3 * kQuarterTurn;
constexpr float kOctant = kFullTurn / 8;
constexpr float kInsideLabelRadii = 0.6f;
constexpr PzLabelAlignment kCentred{0.5f, 0.5f};

float FromTheBack(float angle) {
  const float turned = PzNormalizeAngle(angle - kBack);
  return std::min(turned, kFullTurn - turned);
}

PzFPoint Swapped(PzFPoint point) { return {point.y, point.x}; }

}  // namespace

bool PzSlice::Straddles(float angle) const {
  // The second test catches slices that run past a full turn: from 350 to 370, an angle of 5
  // counts as 365.
  return (start < angle && angle < End()) ||
         (start < angle + kFullTurn && angle + kFullTurn < End());
}

float PzSlice::BackDistance() const {
  // A slice that misses the front is foremost at an edge: from 100 to 160 the edges lie 10 and 70
  // from the back, giving 70.
  return Straddles(kFront) ? kHalfTurn : std::max(FromTheBack(start), FromTheBack(End()));
}

PzLabelAnchor PzSlice::LabelAnchor(float radius, float gap) const {
  constexpr PzLabelAlignment kByOctant[] = {{0, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0},
                                            {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}};
  if (IsFullCircle()) return {0, kCentred};
  if (!HasOutsideLabel()) return {(explosion + kInsideLabelRadii) * radius, kCentred};
  const float distance = (explosion + 1) * radius + gap;
  if (HasElbow()) return {distance, {ElbowAlignment().x, mid > kHalfTurn ? 1.0f : 0.0f}};
  // The remainder wraps round to the first entry: 350 / 45 rounds to 8, which becomes 0.
  return {distance, kByOctant[RoundToInt(mid / kOctant) % std::size(kByOctant)]};
}

// Worked out for the slice turned into the first quadrant.
float PzSlice::LabelFitRadius(PzFPoint half_cell, float gap) const {
  if (IsFullCircle()) return std::min(half_cell.x, half_cell.y);
  const int quadrant = TruncateToInt(mid / kQuarterTurn);
  // An odd number of quarter turns exchanges the cell's width and height.
  const bool swapped = quadrant % 2 == 1;
  const PzFPoint room = swapped ? Swapped(half_cell) : half_cell;
  const float middle = mid - static_cast<float>(quadrant) * kQuarterTurn;
  const PzFPoint direction{PzCosDeg(middle), PzSinDeg(middle)};

  const float from = middle - sweep / 2;
  const float to = middle + sweep / 2;
  const PzFPoint reach =
      PzFPoint{from > 0 ? PzCosDeg(from) : 1, to < kQuarterTurn ? PzSinDeg(to) : 1} +
      direction * explosion;
  PzFPoint beyond;  // How far the label reaches past its anchor.
  if (HasElbow()) {
    beyond = {label_size.x + kElbowRun, label_size.y / 2};
    if (swapped) beyond = Swapped(beyond);
  } else {
    beyond = swapped ? Swapped(label_size) : label_size;
    // Within half an octant of an axis LabelAnchor centres the label on it, so only half of that
    // side counts.
    if (middle >= 1.5f * kOctant) beyond.x /= 2;
    if (middle < 0.5f * kOctant) beyond.y /= 2;
  }

  constexpr float kNegligible = 0.01f;
  float radius = HUGE_VALF;
  for (const auto axis : {&PzFPoint::x, &PzFPoint::y}) {
    if (reach.*axis > 0) radius = std::min(radius, room.*axis / reach.*axis);
    if (HasOutsideLabel() && direction.*axis > kNegligible) {
      // Solves ((explosion + 1) * radius + gap) * direction + beyond = room. With room 1000,
      // beyond 200, direction 0.8, gap 100 and explosion 0.25 the radius is 720. A label larger
      // than the room makes it negative.
      const float anchor = (room.*axis - beyond.*axis) / direction.*axis;
      radius = std::min(radius, (anchor - gap) / (explosion + 1));
    }
  }
  return radius;
}

PzFPoint PzSlice::VerticalExtent(float radius, float gap) const {
  const float at_start = PzSinDeg(start);
  const float at_end = PzSinDeg(End());
  const float shift = Direction().y * explosion;
  const float low = Straddles(kFront) ? -1 : std::min({0.0f, at_start, at_end});
  const float high = Straddles(kBack) ? 1 : std::max({0.0f, at_start, at_end});
  const PzFPoint body = PzFPoint{low + shift, high + shift} * radius;
  if (label_location == LabelLocation::kNone) return body;

  const auto [distance, alignment] = LabelAnchor(radius, gap);
  // An elbowed label stands centred on its level run, whatever LabelAnchor's alignment says.
  const float below = (HasElbow() ? ElbowAlignment() : alignment).y * label_size.y;
  const float bottom = Direction().y * distance - below;
  return {std::min(body.x, bottom), std::max(body.y, bottom + label_size.y)};
}

}  // namespace pz
