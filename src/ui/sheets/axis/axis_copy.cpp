/*
 * Moves one axis's settings between the chart and the working copy that the sheet's pages edit.
 * Load fills the copy through the getters and leaves the crossing values to LoadCrossing; Store
 * hands the edited copy back through the matching setters. GetStoredType passes the copy by and
 * asks the chart, so its answer can differ from type while an edit is pending. Load has to run
 * before Store, or Store would write the copy's defaults over the chart's settings.
 */
#include "ui/sheets/axis/axis_copy.h"

#include "pzchart.h"
#include "ui/framework/host_text.h"

namespace pz {
namespace {

constexpr int16_t kIndex = PzAxisAddress::kIndex;

}  // namespace

int16_t PzAxisCopy::GetStoredType(int16_t axis_id) const {
  int16_t hidden, stored_type = PZCH_SCALE_LINEAR, base, basis;
  // The linear default stands if the call writes nothing; the other three results only fill its
  // parameters.
  PzChGetAxisType(axis.chart, axis_id, kIndex, &hidden, &stored_type, &base, &basis);
  return stored_type;
}

void PzAxisCopy::Load() {
  const auto [chart, chart_type, id] = axis;
  PzChGetAxisPen(chart, id, kIndex, &pen);
  PzChGetAxisGrid(chart, id, kIndex, &major_grid, &minor_grid);
  // The chart holds the opposite of shown. Starting from !shown keeps shown as it was if the call
  // writes nothing.
  PzChFlag hidden = !shown;
  PzChGetAxisType(chart, id, kIndex, &hidden, &type, &log_base, &percent_basis);
  shown = !hidden;
  // The three scale getters share automatic, and this one and the date getter share minimum and
  // maximum, so a later call that writes them replaces the earlier result.
  PzChGetAxisValueScale(chart, id, kIndex, &automatic, &minimum, &maximum, &major_divisions,
                        &minor_divisions);
  PzChGetAxisCategoryScale(chart, id, kIndex, &automatic, &label_spacing, &tick_spacing, &on_ticks);
  PzChGetAxisDateScale(chart, id, kIndex, &automatic, &minimum, &maximum, &major_dates.unit,
                       &major_dates.count, &minor_dates.unit, &minor_dates.count, &skip_weekends);
  PzChGetUniformAxes(chart, &uniform_axes);
  LoadCrossing();
  // Relies on the type read above; for other types the strings stay as they are. Levels count from
  // 1, so level 3 fills date_formats[2].
  for (int16_t level = 1; type == PZCH_SCALE_DATE && level <= std::ssize(date_formats); ++level) {
    date_formats[level - 1] = ReadHostText(PzChGetAxisLabelFormatString, chart, id, kIndex, level);
  }
  PzChGetAxisTicks(chart, id, kIndex, &tick_length, &tick_style);
}

void PzAxisCopy::LoadCrossing() {
  auto& [x, y, z] = crossing;
  PzChGetAxisIntersection(axis.chart, axis.id, kIndex, &automatic_crossing, &x.value,
                          &crossing_only);
  int16_t crossed = PZCH_AXIS_X, crossed_index;
  if (axis.chart_type == ChartType::kXyz) {
    // Takes the place of the automatic_crossing and x.value read above. crossed keeps PZCH_AXIS_X
    // on this path, so x is judged by the type of the X axis.
    PzChGetXYZAxisIntersection(axis.chart, kIndex, &automatic_crossing, &x.value, &y.value,
                               &z.value);
    y.is_percent = GetStoredType(PZCH_AXIS_Y) == PZCH_SCALE_PERCENT;
    z.is_percent = GetStoredType(PZCH_AXIS_Z) == PZCH_SCALE_PERCENT;
  } else if (PzChGetIntersectAxisId(axis.chart, axis.id, kIndex, &crossed, &crossed_index)) {
    // Without a crossed axis to ask, is_percent stays as it was, which is false in a fresh copy.
    return;
  }
  x.is_percent = GetStoredType(crossed) == PZCH_SCALE_PERCENT;
}

void PzAxisCopy::Store() const {
  const auto [chart, chart_type, id] = axis;
  const auto& [x, y, z] = crossing;
  // Asked first: a setter may take the axis out of use until the next layout.
  const bool has_dates = GetStoredType(id) == PZCH_SCALE_DATE;
  PzChSetAxisPen(chart, id, kIndex, &pen);
  PzChSetAxisGrid(chart, id, kIndex, &major_grid, &minor_grid);
  PzChSetUniformAxes(chart, uniform_axes);
  if (chart_type == ChartType::kXyz) {
    PzChSetXYZAxisIntersection(chart, kIndex, automatic_crossing, x.value, y.value, z.value);
  } else {
    PzChSetAxisIntersection(chart, id, kIndex, automatic_crossing, x.value, crossing_only);
  }
  // Goes by the type the chart had before this call, not by the edited one, just as Load read the
  // formats only for a date axis.
  for (int16_t level = 1; has_dates && level <= std::ssize(date_formats); ++level) {
    PzChSetAxisLabelFormatString(chart, id, kIndex, level, date_formats[level - 1].c_str());
  }
  PzChSetAxisTicks(chart, id, kIndex, tick_length, tick_style);
  PzChSetAxisType(chart, id, kIndex, !shown, type, log_base, percent_basis);
  PzChSetAxisValueScale(chart, id, kIndex, automatic, minimum, maximum, major_divisions,
                        minor_divisions);
  PzChSetAxisCategoryScale(chart, id, kIndex, automatic, label_spacing, tick_spacing, on_ticks);
  PzChSetAxisDateScale(chart, id, kIndex, automatic, minimum, maximum, major_dates.unit,
                       major_dates.count, minor_dates.unit, minor_dates.count, skip_weekends);
}

}  // namespace pz
