/*
 * Lays out and draws the angle axis of circular charts, with spokes either at even steps of the
 * scale or one for each data point. MeasureLabels sets the division spacing, creates the labels
 * and has SetLabels find their largest size; LayoutLabels claims room for that size, and
 * DrawLabels sets each label outside the circle. ValueToPosition turns degrees of the scale into
 * degrees on the chart, which DirectionOf makes a unit vector to be multiplied by a radius.
 * GetSpokes serves the grid and both outlines.
 */
#include "model/axes/angle_axis.h"

#include <algorithm>

#include "foundation/geometry/angles.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/axis_canvas.h"
#include "model/data/data_source.h"
#include "resources/axes_ids.h"

namespace pz {
namespace {

// Spokes and labels are at least a degree apart.
constexpr int kMaxSpokes = 360;

// Within this many degrees of straight up, down, left or right, a label is centred on its spoke.
bool IsNear(float angle, float direction) {
  // The difference does not wrap around, so 358 is not near 0. A caller that means the right-hand
  // direction must test kFullTurn as well.
  constexpr float kTolerance = 5;
  return std::abs(angle - direction) < kTolerance;
}

HorizontalAlignment AlignOutwards(float angle) {
  constexpr float kDown = kHalfTurn + kQuarterTurn;
  // Expects an angle already normalized to one turn. Labels on the left half align right, so that
  // their near edge faces the circle.
  if (IsNear(angle, kQuarterTurn) || IsNear(angle, kDown)) return HorizontalAlignment::kCenter;
  return angle > kQuarterTurn && angle < kDown ? HorizontalAlignment::kRight
                                               : HorizontalAlignment::kLeft;
}

// From the end of a spoke to the first corner of a label that lies outside the circle.
PzIPoint GetCornerOffset(float angle, PzIPoint size) {
  const HorizontalAlignment alignment = AlignOutwards(angle);
  const bool level = IsNear(angle, 0) || IsNear(angle, kHalfTurn) || IsNear(angle, kFullTurn);
  // The offset leads to the label's smallest x and y, with y pointing up. A label of 40 by 20 gets
  // (-40, -20) at 200 degrees, (-20, 0) at 90 and (0, -10) at 0.
  return {alignment == HorizontalAlignment::kCenter  ? -size.x / 2
          : alignment == HorizontalAlignment::kRight ? -size.x
                                                     : 0,
          level               ? -size.y / 2
          : angle > kHalfTurn ? -size.y
                              : 0};
}

}  // namespace

PzFPoint3 DirectionOf(float degrees) { return {PzCosDeg(degrees), PzSinDeg(degrees), 0}; }

int CountSectors(const PzAxis& angle_axis) {
  // At least 1, because callers divide a full turn by the result.
  return std::clamp(angle_axis.GetMajorCount(), 1, kMaxSpokes);
}

int PzPolarAxis::GetTypeNameId() const { return IDS_POLAR_AXIS_NAME; }

float PzPolarAxis::ValueToPosition(const PzAxis& axis, double degrees) const {
  const PzAxisSettings& settings = axis.Settings();
  constexpr PzValueRange kLimits{-kMaxPlotCoordinate, kMaxPlotCoordinate};
  // With a start angle of 90 and clockwise set, 30 degrees land at 60. The result is limited while
  // still a double, before the narrowing to float, and is not normalized.
  return static_cast<float>(
      kLimits.Clamp(settings.start_angle + (settings.clockwise ? -degrees : degrees)));
}

void PzPolarAxis::SetLabels(PzDs3d& surface, const PzAxis& axis,
                            std::vector<PzRef<PzValue>> labels) {
  labels_ = std::move(labels);
  largest_label_ = {};
  PzAxisScaleBlock& block = *axis.FindLabelLevel(0);
  block.SetOrientation(TextOrientation::kHorizontal);
  for (const auto& label : labels_) {
    largest_label_ = Enclosing(largest_label_, block.Measure(surface, label));
  }
}

void PzPolarAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext&) {
  constexpr int kAutomaticSectors = 4;
  constexpr int kAutomaticSteps = 3;
  PzScaleInterval* interval = GetInterval();
  if (!interval) return;
  if (!axis.IsManuallyScaled()) interval->SetDivisions(kAutomaticSectors, kAutomaticSteps);
  // Four sectors of three steps give 12 labels, 30 degrees apart.
  const int count = std::min(CountSectors(axis) * interval->GetMinorCount(), kMaxSpokes);
  const float step = kFullTurn / static_cast<float>(count);
  axis.SetDivisionSpacing(step);

  std::vector<PzRef<PzValue>> labels;
  for (int index = 0; index < count; ++index) {
    // The label shows the axis's own angle unit, while spacing and positions stay in degrees.
    labels.push_back(MakeRef<PzDouble>(
        PzUnitsFromDegrees(step * static_cast<float>(index), axis.Settings().angle_unit)));
  }
  SetLabels(surface, axis, std::move(labels));
}

bool PzPolarAxis::LayoutLabels(PzDs3d&, PzAxis& axis, PzAxisPlacement& placement, bool shown) {
  if (!shown || axis.Settings().hidden) return false;
  const PzFPoint room = ToFPoint(largest_label_ + PzIPoint{1, 1} * PzAxis::kLabelMargin);
  // Kept in a variable so that GrowAcross runs as well; with the calls joined by ||, growth here
  // would skip it.
  const bool grew = placement.GrowEnd(room.y);
  return placement.GrowAcross(room.x) || grew;
}

void PzPolarAxis::DrawLabels(PzAxisCanvas& canvas) const {
  const PzAxis& axis = canvas.Axis();
  PzAxisScaleBlock* block = axis.FindLabelLevel(0);
  if (!block || !radius_axis_) return;
  const PzTextLayout layout = block->GetTextLayout();
  // The block is shared by all labels of the level, so each pass of the loop sets its size,
  // alignment and place afresh before drawing.
  block->SetOrientation(TextOrientation::kHorizontal);
  block->SetVerticalAlignment(VerticalAlignment::kCenter);

  const float radius = radius_axis_->Geometry().End() + PzAxis::kLabelMargin;
  for (int index = 0; const auto& label : labels_) {
    const double degrees = index++ * double{axis.Geometry().division_spacing};
    // AlignOutwards and GetCornerOffset compare against fixed directions, so the angle must lie
    // within one turn.
    const float angle = PzNormalizeAngle(axis.ValueToCoordinate(degrees));
    PzIPoint size = block->Measure(canvas.Surface(), label);
    // The size has to be set before GetCornerOffset uses it, so that the offset fits the uniform
    // rectangle and not the single label.
    if (HasUniformLabels()) block->SetSize(size = largest_label_);
    block->SetHorizontalAlignment(AlignOutwards(angle));
    block->MoveTo(ToIPoint((DirectionOf(angle) * radius).XY()) + GetCornerOffset(angle, size));
    canvas.DrawBlock(0);
  }
  // Puts back the layout that the loop has overwritten.
  if (axis.Settings().manual_label_layout) block->SetTextLayout(layout);
}

std::vector<PzFPoint3> PzPolarAxis::GetSpokes(const PzAxis& axis, bool with_major) const {
  if (!GetInterval() || !radius_axis_) return {};
  const int sectors = CountSectors(axis);
  const float sector_angle = kFullTurn / static_cast<float>(sectors);
  // Limits the steps to whole degrees in a sector. Four sectors with 3 minor steps give steps 30
  // degrees apart; with 200 minor steps, 90 remain, 1 degree apart. A single step means no minor
  // spokes, and then the major ones are left out too.
  const int steps = std::min(GetInterval()->GetMinorCount(), TruncateToInt(sector_angle));
  if (steps <= 1) return {};
  const float step =
      std::max(sector_angle / static_cast<float>(GetInterval()->GetMinorCount()), 1.f);

  std::vector<PzFPoint3> spokes;
  // Counting from 1 makes the last sector begin at a full turn, which is the same direction as
  // zero.
  for (int sector = 1; sector <= sectors; ++sector) {
    for (int minor = with_major ? 0 : 1; minor < steps; ++minor) {
      const double degrees = sector * double{sector_angle} + minor * double{step};
      spokes.push_back(DirectionOf(axis.ValueToCoordinate(degrees)));
    }
  }
  return spokes;
}

// Minor spokes start at the first circle, which keeps the centre clear.
void PzPolarAxis::DrawGrid(PzDs3d& surface, const PzAxis& axis) const {
  for (const PzFPoint3& spoke : GetSpokes(axis, /*with_major=*/false)) {
    // radius_axis_ needs no test in this loop, because GetSpokes answers an empty list when it is
    // null.
    const PzAxisGeometry& radius = radius_axis_->Geometry();
    surface.Line3(spoke * radius.division_spacing, spoke * radius.End(),
                  axis.GetGridOwner().Settings().minor_grid_pen);
  }
}

void PzPolarAxis::GetGridOutline(const PzDs3d& surface, const PzAxis& axis,
                                 PzPointList& points) const {
  for (const PzFPoint3& spoke : GetSpokes(axis, /*with_major=*/false)) {
    // Adds the same two ends that DrawGrid joins, so the points come in pairs, one pair to a
    // spoke.
    points.Add(surface.ProjectPoint(spoke * radius_axis_->Geometry().division_spacing));
    points.Add(surface.ProjectPoint(spoke * radius_axis_->Geometry().End()));
  }
}

void PzPolarAxis::GetSelectionOutline(const PzDs3d& surface, const PzAxis& axis,
                                      PzPointList& points) const {
  for (const PzFPoint3& spoke : GetSpokes(axis, /*with_major=*/true)) {
    points.Add(surface.ProjectPoint(spoke * radius_axis_->Geometry().End()));
  }
}

int PzRadarAxis::GetTypeNameId() const { return IDS_RADAR_AXIS_NAME; }

float PzRadarAxis::IndexToPosition(const PzAxis& axis, int index) const {
  // With five points the spacing is 72 degrees, so index 2 stands at 144 before start angle and
  // direction are applied.
  return ValueToPosition(axis, index * double{axis.Geometry().division_spacing});
}

void PzRadarAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) {
  // The number of points alone decides the divisions, so a manual scale is switched off.
  axis.Settings().manual_scale = false;
  axis.Changed(AxisChange::kScale);
  const int count = context.source.GetPointCount();
  // One minor step to a point leaves GetSpokes without minor spokes.
  if (GetInterval()) GetInterval()->SetDivisions(count, 1);
  // An empty source counts as one point here, which avoids a division by zero.
  axis.SetDivisionSpacing(kFullTurn / static_cast<float>(std::max(count, 1)));

  std::vector<PzRef<PzValue>> labels;
  for (int point = 0; point < count; ++point) {
    labels.push_back(MakeRef<PzString>(
        context.source.GetCompositeLabel(LabelKind::kPoint, point, /*number_if_empty=*/false)));
  }
  SetLabels(surface, axis, std::move(labels));
}

}  // namespace pz
