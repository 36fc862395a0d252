/*
 * Chooses how finely an axis of numbers is divided and places a label at its major ticks. The
 * labels' size depends on the divisions and the number of divisions on the labels' size, so
 * LayoutLabels tries counts until the two agree. What it measures stays in `label_size_`, which
 * drawing reads later to centre labels on their ticks. MeasureLabels supplies a first guess before
 * the scale is known, and PrepareScale sets a scale where there is no surface to measure on.
 */
#include "model/axes/value_axis.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/axis_canvas.h"
#include "resources/axes_ids.h"

namespace pz {
namespace {

constexpr int kMaxAutomaticDivisions = 10;

HorizontalAlignment AlignToLine(const PzAxisGeometry& geometry) {
  if (!geometry.IsVertical()) return HorizontalAlignment::kCenter;
  return geometry.signs.tick_side < 0 ? HorizontalAlignment::kRight : HorizontalAlignment::kLeft;
}

}  // namespace

ScaleKind PzValueAxis::GetScaleKind() const {
  return GetInterval() ? GetInterval()->GetKind() : ScaleKind::kLinear;
}

int PzValueAxis::GetTypeNameId() const { return IDS_VALUE_AXIS_NAME; }

// Needs an interval, which LayoutLabels checks for before it measures.
PzRef<PzValue> PzValueAxis::MakeTickLabel(const PzTick& tick) const {
  return MakeRef<PzDouble>(tick.value, static_cast<int16_t>(GetInterval()->GetDecimals()));
}

// The scale is not known yet, so one digit stands in for the labels.
void PzValueAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext&) {
  PzAxisScaleBlock* block = axis.FindLabelLevel(0);
  if (!block) return;
  const TextOrientation orientation = block->GetTextLayout().orientation;
  block->SetOrientation(TextOrientation::kHorizontal);
  label_size_ = Enclosing({1, 1}, block->Measure(surface, MakeRef<PzString>("0")));
  // A manual layout gets the user's orientation back after the measurement. An automatic one stays
  // horizontal and is aligned towards the line.
  if (axis.Settings().manual_label_layout) {
    block->SetOrientation(orientation);
  } else {
    block->SetHorizontalAlignment(AlignToLine(axis.Geometry()));
  }
}

void PzValueAxis::MeasureTickLabels(PzDs3d& surface, PzAxisScaleBlock& block) {
  // Starts afresh, so that wide labels of an earlier count don't linger. The minimum of 1 by 1
  // also keeps FitMajorCount from dividing by zero.
  label_size_ = {1, 1};
  ForEachTick(Ticks::kMajor, [&](const PzTick& tick) {
    label_size_ = Enclosing(label_size_, block.Measure(surface, MakeTickLabel(tick)));
  });
}

void PzValueAxis::FitMajorCount(PzDs3d& surface, const PzAxis& axis, PzAxisScaleBlock& block) {
  constexpr double kRoomPerLabel = 1.5;
  const PzAxisGeometry& geometry = axis.Geometry();
  const auto labels_that_fit = [&] {
    return double{geometry.length} / geometry.Along(label_size_);
  };

  // The first guess leaves half a label of space between labels: a length of 3000 and labels of
  // 400 give 7.5 / 1.5, so 5 divisions.
  int count =
      std::clamp(TruncateToInt(labels_that_fit() / kRoomPerLabel), 1, kMaxAutomaticDivisions);
  while (count > 0) {
    const int chosen = GetInterval()->SetMajorCount(count);
    MeasureTickLabels(surface, block);
    if (labels_that_fit() >= chosen) return;
    // The scale may settle on fewer divisions than asked. If 5 gave 3 and those labels don't fit,
    // 4 is skipped and 2 comes next. The count falls each time, so the loop ends, at worst with
    // the last scale tried still in place.
    count = std::min(count, chosen) - 1;
  }
}

bool PzValueAxis::LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement,
                               bool shown) {
  PzAxisScaleBlock* block = axis.FindLabelLevel(0);
  if (!GetInterval() || !block) return false;
  if (axis.IsManuallyScaled()) {
    GetInterval()->RecomputeStep();
    MeasureTickLabels(surface, *block);
  } else {
    FitMajorCount(surface, axis, *block);
  }
  UpdateDivisionSpacing(axis);
  // A hidden axis takes no room, but its scale has been set by now, as the plot still depends on
  // it.
  if (!shown || axis.Settings().hidden) return false;

  const PzFPoint size = ToFPoint(label_size_);
  const PzAxisGeometry& geometry = axis.Geometry();
  bool grew = axis.LabelSpace(placement, GetLabelGap(axis) + geometry.Across(size));
  // Labels are centred on their ticks, so those at the ends stick out by half their size. `|=`
  // rather than `||` makes sure that both ends grow.
  grew |= placement.GrowStart(geometry.Along(size) / 2);
  grew |= placement.GrowEnd(geometry.Along(size) / 2);
  return grew;
}

void PzValueAxis::FinishScale(PzAxis& axis) {
  UpdateDivisionSpacing(axis);
  ReadBackScale(axis);
}

void PzValueAxis::PrepareScale(PzAxis& axis) {
  if (!GetInterval()) return;
  if (axis.IsManuallyScaled()) {
    GetInterval()->RecomputeStep();
  } else {
    GetInterval()->SetMajorCount(kMaxAutomaticDivisions);
  }
  FinishScale(axis);
}

float PzValueAxis::GetLabelGap(const PzAxis& axis) {
  return axis.Settings().tick_extent + PzAxis::kLabelMargin;
}

void PzValueAxis::DrawLabelBeside(PzAxisCanvas& canvas, int level, PzRef<PzValue> value,
                                  PzIPoint size, float along, float distance) {
  if (canvas.IsCopy()) return;
  const PzAxisGeometry& geometry = canvas.Axis().Geometry();
  // The corner is the label's lower edge across the line. With a distance of 100 and a label 300
  // across, it lies at 100 on the positive side and at -400 on the other, where the label ends at
  // -100.
  const float across =
      geometry.signs.tick_side < 0 ? -distance - geometry.Across(ToFPoint(size)) : distance;
  const PzIPoint corner = ToIPoint(geometry.InFrame(along, across));
  canvas.PlaceLabel(level, std::move(value), {corner, corner + size});
}

void PzValueAxis::DrawTickMark(PzAxisCanvas& canvas, const PzTick& tick) const {
  PzAxisPainter::DrawTickMark(canvas, tick);
  if (!tick.IsMajor()) return;
  const PzAxis& axis = canvas.Axis();
  const float along = tick.position - axis.Geometry().Along(ToFPoint(label_size_)) / 2;
  DrawLabelBeside(canvas, 0, MakeTickLabel(tick), label_size_, along, GetLabelGap(axis));
}

void PzXYZAxis::DrawTickMark(PzAxisCanvas& canvas, const PzTick& tick) const {
  constexpr float kSamePlace = 0.5;
  const PzAxis& axis = canvas.Axis();
  // A crossing outside the range moves to its nearer end: with a range of 0 to 100 and a crossing
  // at -20, the tick at 0 goes unmarked. Positions are compared, not values, so that rounding
  // doesn't matter.
  const double crossing = axis.GetRange().Clamp(axis.Settings().intersection_value);
  if (std::abs(tick.position - ValueToPosition(axis, crossing)) >= kSamePlace) {
    PzValueAxis::DrawTickMark(canvas, tick);
  }
}

}  // namespace pz
