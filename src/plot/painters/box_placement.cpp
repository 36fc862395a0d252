/*
 * Decides which edge of the plot box an axis runs along, and answers where its line starts, how
 * long it is and which way its labels and grid go. The constructor picks the edge from tables by
 * layout and rotation, then may move it to the crossing point or turn its labels upright. The
 * getters read the shared boxes anew on each call, so their answers follow each refit. The growing
 * methods write the room an axis asks for into the shared insets and return true when the layout
 * needs another pass.
 */
#include "plot/painters/box_placement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/geometry/angles.h"

namespace pz {
namespace {

using enum Dimension;
using enum PzBoxEdge::Source;

// Below the first angle the viewer looks along a plane, and above the second onto it.
constexpr int kLowAngle = 30;
constexpr int kHighAngle = 60;

// Each is: line, labels, stand-off, signs; origin; the labels' side; the grid.
// clang-format off
constexpr PzBoxEdge
    kFlatBottom    {{kX, kY, kY, { 1, -1,  1,  1}}, {kPlotMin,  kPlotMin,  kPlotMin},  kMinY, kY},
    kFlatRight     {{kY, kX, kX, { 1,  1,  1, -1}}, {kOuterMax, kPlotMin,  kPlotMin},  kMaxX, kX},
    kFlatDepth     {{kZ, kY, kY, { 1, -1,  1,  1}}, {kPlotMin,  kPlotMin,  kPlotMin},  kMinY, kX},
    kBackLeft      {{kY, kX, kZ, { 1, -1,  1,  1}}, {kPlotMin,  kPlotMin,  kOuterMax}, kMinX, kX},
    kFrontRight    {{kY, kX, kX, { 1,  1,  1, -1}}, {kOuterMax, kPlotMin,  kPlotMin},  kMaxX, kZ},
    kFloorLeft     {{kZ, kX, kY, { 1, -1, -1,  1}}, {kPlotMin,  kOuterMin, kPlotMax},  kMinX, kX},
    kFloorFront    {{kX, kZ, kY, { 1, -1,  1,  1}}, {kPlotMin,  kOuterMin, kPlotMin},  kMinZ, kZ},
    kTopRight      {{kZ, kY, kX, { 1,  1, -1, -1}}, {kOuterMax, kPlotMax,  kPlotMax},  kMaxY, kY},
    kObliqueBottom {{kX, kY, kY, { 1, -1,  1,  1}}, {kPlotMin,  kOuterMin, kPlotMin},  kMinY, kZ},
    kObliqueLeft   {{kY, kX, kX, { 1, -1,  1,  1}}, {kOuterMin, kPlotMin,  kPlotMin},  kMinX, kZ},
    kObliqueRight  {{kY, kX, kZ, { 1,  1,  1, -1}}, {kOuterMax, kPlotMin,  kOuterMax}, kMaxX, kX, true},
    kObliqueTop    {{kX, kY, kZ, { 1,  1,  1, -1}}, {kPlotMin,  kPlotMax,  kOuterMax}, kMaxY, kY},
    kObliqueDepth  {{kZ, kY, kY, { 1, -1,  1,  1}}, {kPlotMax,  kOuterMin, kPlotMin},  kMinY, kX},
    kRadius        {{kX, kY, kY, { 1, -1,  1,  1}}, {kCrossing, kCrossing, kCrossing}, kMinY, kY, true};
// clang-format on

bool GoesThroughCrossing(AxisLayout layout) {
  // Polar is not included, because kRadius already starts at the crossing point and needs no move.
  return layout == AxisLayout::kCrossing || layout == AxisLayout::kObliqueCrossing;
}

constexpr size_t IndexOf(Dimension dimension) { return static_cast<size_t>(dimension); }

// The same edge from its other end.
PzBoxEdge Reversed(PzBoxEdge edge) {
  // Suits only edges whose line starts at the plot's minimum or maximum in its own direction. The
  // other two coordinates stay, so the line covers the same edge and just runs the other way.
  PzBoxEdge::Source& start = edge.origin[IndexOf(edge.directions.orientation)];
  start = start == kPlotMin ? kPlotMax : kPlotMin;
  edge.directions.signs.direction *= -1;
  return edge;
}

// An upright edge with its labels along z, for a viewer who sees more of that plane.
PzBoxEdge WithLabelsInDepth(PzBoxEdge edge, PzBoxSide side) {
  edge.directions.labels = kZ;
  edge.label_side = side;
  return edge;
}

// The box never turns further than a quarter; the axes move on to the next edge instead.
PzBoxEdge FloorEdge(int quadrant) {
  // Quadrants 0 to 3 give the left edge, the front edge, the left reversed and the front reversed.
  // The caller passes quadrant + 1 for the second floor axis, which may be 4 and wraps to 0, so
  // the two axes never share an edge.
  const PzBoxEdge& edge = quadrant % 2 == 0 ? kFloorLeft : kFloorFront;
  return quadrant % 4 < 2 ? edge : Reversed(edge);
}

// In the order of the axes' ids.
std::array<PzBoxEdge, std::size(kAxisIds)> ChooseEdges(AxisLayout layout, float rotation) {
  // A rotation of 100 gives quadrant 1 and turn 10: in a box, x takes the front edge and z the
  // reversed left one. As the turn is below 30, both upright axes keep their labels along x; at 45
  // the right one has them along z, and above 60 both do.
  const int degrees = TruncateToInt(PzNormalizeAngle(rotation));
  const int quadrant = degrees / static_cast<int>(kQuarterTurn);
  const int turn = degrees % static_cast<int>(kQuarterTurn);
  const PzBoxEdge left = turn > kHighAngle ? WithLabelsInDepth(kBackLeft, kMaxZ) : kBackLeft;
  const PzBoxEdge right = turn < kLowAngle ? kFrontRight : WithLabelsInDepth(kFrontRight, kMinZ);
  switch (layout) {
    case AxisLayout::kFlat: return {kFlatBottom, kBackLeft, kFlatRight, kFlatDepth};
    case AxisLayout::kPolar: return {kRadius, kRadius, kFlatRight, kFlatDepth};
    case AxisLayout::kOblique: return {kObliqueBottom, kObliqueLeft, kObliqueRight, kObliqueDepth};
    case AxisLayout::kSidewaysFlat:
      return {Reversed(kBackLeft), kFlatBottom, kFlatRight, kFlatDepth};
    case AxisLayout::kSidewaysBox:
      return {Reversed(left), FloorEdge(quadrant), kTopRight, FloorEdge(quadrant + 1)};
    case AxisLayout::kSidewaysOblique:
      return {Reversed(kObliqueLeft), kObliqueBottom, kObliqueTop, kObliqueDepth};
    // Also serves both crossing layouts, whose edges the constructor then moves.
    default: return {FloorEdge(quadrant), left, right, FloorEdge(quadrant + 1)};
  }
}

}  // namespace

PzBoxPlacement::PzBoxPlacement(PzPlotBoxes& boxes, AxisLayout layout, AxisId axis, float rotation,
                               float elevation)
    : boxes_(boxes),
      layout_(layout),
      edge_(ChooseEdges(layout, rotation)[static_cast<size_t>(axis)]),
      is_radial_(layout == AxisLayout::kPolar && axis <= AxisId::kY) {
  // The second y axis stays on its edge of the box even when the others go through the crossing
  // point.
  if (GoesThroughCrossing(layout) && axis != AxisId::kY2) MoveToCrossing(elevation < kLowAngle);
  // Labels lying on a floor that the viewer sees edge-on would not show.
  const bool on_floor = edge_.origin[IndexOf(kY)] == kOuterMin && edge_.directions.labels != kY;
  const bool box = layout == AxisLayout::kBox || layout == AxisLayout::kSidewaysBox;
  // In a box only an elevation of exactly 0 does this, while the crossing layouts turn their
  // labels up anywhere below kLowAngle.
  if (box && on_floor && elevation == 0) StandLabelsUp();
}

void PzBoxPlacement::StandLabelsUp() {
  edge_.directions.labels = kY;
  edge_.label_side = kMinY;
}

void PzBoxPlacement::MoveToCrossing(bool seen_from_low) {
  is_crossing_ = true;
  const Dimension along = edge_.directions.orientation;
  // The coordinate along the line is left alone, so the axis still spans the whole box and only
  // shifts sideways to the crossing point.
  for (const Dimension dimension : {kX, kY, kZ}) {
    if (dimension != along) edge_.origin[IndexOf(dimension)] = kCrossing;
  }
  if (seen_from_low && along != kY) StandLabelsUp();
}

PzFPoint3 PzBoxPlacement::GetOrigin() const {
  // Indexed by PzBoxEdge::Source, so the order must match that enum. Each coordinate picks its own
  // source: kFloorLeft takes x from the plot's minimum, y from the outer minimum and z from the
  // plot's maximum.
  const PzFPoint3* sources[] = {&boxes_.plot.min, &boxes_.plot.max, &boxes_.outer.min,
                                &boxes_.outer.max, &boxes_.crossing};
  const auto [x, y, z] = edge_.origin;
  return {sources[x]->x, sources[y]->y, sources[z]->z};
}

float PzBoxPlacement::GetOffset() const {
  const PzFPoint3 origin = GetOrigin();
  return CoordinateOf(origin, edge_.directions.orientation);
}

PzBoxSide PzBoxPlacement::GetEndSide() const {
  const Dimension along = edge_.directions.orientation;
  // Only a line that starts at the plot's maximum runs to the minimum; one that starts at the
  // crossing point runs to the maximum.
  return {along, edge_.origin[IndexOf(along)] != kPlotMax};
}

float PzBoxPlacement::GetLength() const {
  const float length = std::abs(GetEndSide().Of(boxes_.plot) - GetOffset());
  // A circle must fit both ways.
  return is_radial_ ? std::min(length, GetAcrossExtent()) : length;
}

float PzBoxPlacement::GetAcrossExtent() const {
  const PzBoxSide far_side{edge_.grid, edge_.directions.signs.across > 0};
  const PzFPoint3 origin = GetOrigin();
  const float start = edge_.grid_from_origin ? CoordinateOf(origin, edge_.grid)
                                             : far_side.Opposite().Of(boxes_.plot);
  return std::abs(far_side.Of(boxes_.plot) - start);
}

PzAxisFrame PzBoxPlacement::MakeFrame(Dimension across) const {
  Dimension along = edge_.directions.orientation;
  // An upright line trades places with its cross direction, so the frame is always built along x
  // or z.
  if (along == kY) std::swap(along, across);
  // An oblique view shows the right side of the box, where the others show the left.
  const bool flipped = layout_ == AxisLayout::kOblique || layout_ == AxisLayout::kSidewaysOblique ||
                       layout_ == AxisLayout::kObliqueCrossing;
  PzAxisFrame frame;
  frame.transform.SetAxisOrientationEx(GetOrigin(), along, across, frame.face, flipped);
  return frame;
}

bool PzBoxPlacement::GrowStart(float room) {
  // A radial axis starts at the centre, where an inset has nothing to give.
  return !is_radial_ && Grow(kStart, GetEndSide().Opposite(), room);
}

bool PzBoxPlacement::GrowEnd(float room) {
  return is_radial_ ? GrowBothSides(kMinY, room) : Grow(kEnd, GetEndSide(), room);
}

bool PzBoxPlacement::GrowAcross(float room) {
  if (is_radial_) return GrowBothSides(kMinX, room);
  if (is_crossing_) {
    const PzBoxSide low_side{edge_.directions.labels, /*is_maximum=*/false};
    // Labels at a crossing axis first use the space inside the plot, between the crossing point
    // and the low side. If they need 500 and the crossing lies 300 in, only 200 is asked of the
    // inset; a negative rest asks for nothing.
    room -= std::abs(CoordinateOf(boxes_.crossing, low_side.dimension) - low_side.Of(boxes_.plot));
  }
  return Grow(kAcross, edge_.label_side, room);
}

void PzBoxPlacement::ClearEnd() { GetEndSide().Of(boxes_.inset) = 0; }

// Insets only grow, since other axes may have claimed the same side: requests for 300 and then 200
// leave 300. In the crossing layouts the flags start as true, so the first request asks for
// another pass even if nothing grew, and so does the first one after the last growth.
bool PzBoxPlacement::Grow(Request request, PzBoxSide side, float room) {
  float& inset = side.Of(boxes_.inset);
  const bool grows = room > inset;
  if (grows) inset = room;
  // The crossing point is found from the scales of the pass before, so it needs one pass more.
  const bool had_grown = std::exchange(has_just_grown_[request], grows);
  return grows || (had_grown && GoesThroughCrossing(layout_));
}

bool PzBoxPlacement::GrowBothSides(PzBoxSide side, float room) {
  if (!(room > side.Of(boxes_.inset))) return false;
  // Equal insets on opposite sides keep the circle from being pushed off to one side.
  side.Of(boxes_.inset) = side.Opposite().Of(boxes_.inset) = room;
  return true;
}

}  // namespace pz
