/*
 * Lets a host read and change a chart's axes through C functions that take a handle, an axis id
 * and plain values or records. Each function goes through WithAxis, WithPlot or WithLabelLevel,
 * which hand a lambda the object behind the handle. Getters answer from the stored settings, the
 * title or a label level's block, and turn units and reversed flags into the host's form. Setters
 * write to the same places and announce what kind of change it was: scale, layout or appearance.
 * The order inside a setter matters, since an announcement can run a handler that draws at once.
 * The axis index is accepted everywhere and never read.
 */
#include "pzchart/axes.h"

#include <cmath>

#include "chart/api/export_values.h"
#include "chart/api/label_levels.h"

using namespace pz;

namespace {

// The upper bound of a tick's length, in twips: one inch, which is 72 points.
constexpr float kLongestTick = kTwipsPerInch;

// Turns the kind of scale that an axis has into the host's code. A kind without a case of its own
// is reported as linear.
int16_t ScaleCodeOf(ScaleKind kind) {
  switch (kind) {
    case ScaleKind::kLogarithmic: return PZCH_SCALE_LOGARITHMIC;
    case ScaleKind::kPercent: return PZCH_SCALE_PERCENT;
    case ScaleKind::kCategory: return PZCH_SCALE_CATEGORY;
    case ScaleKind::kDate: return PZCH_SCALE_DATE;
    default: return PZCH_SCALE_LINEAR;
  }
}

// Without its painter the axis gets a new one, made from the stored scale, in the next layout.
void SetAutomaticScale(PzAxis& axis, bool automatic) {
  // The flag is written before anything is announced, so that a handler already meets the new
  // mode.
  axis.Settings().manual_scale = !automatic;
  if (automatic) {
    axis.Changed(AxisChange::kScale);
  } else {
    // Nothing is announced on this branch. Callers that switch to a manual scale go on to announce
    // the values that they store.
    axis.SetPainter(nullptr);
  }
}

// For what an automatic scale ignores.
template <class T>
void ChangeManualScale(PzAxis& axis, T& setting, T value) {
  // The value is stored in either mode, so it is kept for the day the scale becomes manual. With
  // an automatic scale, a new minimum of 10 is stored silently; with a manual one the scale change
  // is announced, even if the minimum was 10 before.
  setting = value;
  if (axis.Settings().manual_scale) axis.Changed(AxisChange::kScale);
}

// Stores the limits for value scales and date scales alike. Everything is checked before the axis
// is touched, so a refused call leaves mode and range as they were. NaN, infinities and an empty
// range are refused: 5 to 5 fails just as 5 to 4 does.
PzError SetRange(PzAxis& axis, bool automatic, double minimum, double maximum) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum <= minimum) {
    return PzError::kInvalidArgument;
  }
  PzAxisSettings::Scale& scale = axis.Settings().scale;
  // The mode comes first because ChangeManualScale reads it to decide whether to announce. An
  // automatic scale is announced here, while the old range is still whole.
  SetAutomaticScale(axis, automatic);
  scale.maximum = maximum;  // A handler that draws must not meet a range that is upside down.
  // Both ends are new by the time this line announces. From 0 to 10 towards 20 to 30, the stored
  // range is first 0 to 30 and then 20 to 30; without the early maximum a handler would meet 20 to
  // 10.
  ChangeManualScale(axis, scale.minimum, minimum);
  // The maximum already holds this value, so all that this adds is another announcement under a
  // manual scale.
  ChangeManualScale(axis, scale.maximum, maximum);
  return PzError::kOk;
}

// Hosts count categories from 1. Only a layout tells what kind of axis is crossed.
double CategoryBase(const PzAxis& axis, PzChart& chart) {
  // A reference to the pointer, not a copy of it: the layout below may give the axis another
  // crossing axis, and the last line must see that one.
  PzAxis* const& other = axis.Role().intersecting_axis;
  // A layout is run only when the crossing axis is unknown or has no painter yet. Its failure is
  // ignored, so the pointer is tested again below, and without a crossing axis the base is 0.
  if (!other || !other->GetPainter()) IgnoreError(chart.Layout());
  // Category 3 of the host is stored as 2, and a stored 2 is answered as 3. On other kinds of
  // scale the value passes unchanged.
  return other && other->GetScaleKind() == ScaleKind::kCategory ? 1 : 0;
}

// Announces only the turn to automatic. For a manual crossing the callers pass the value itself to
// Change as a layout change.
void SetAutomaticIntersection(PzAxis& axis, bool automatic) {
  axis.Settings().manual_intersection = !automatic;
  if (automatic) axis.Changed(AxisChange::kLayout);
}

// `edit` answers a PzError. A missing picture is one that still leaves a change to announce.
template <class Edit>
PzChResult EditLabelLevel(PzChHandle handle, int16_t id, int16_t level, const Edit& edit) {
  // Edits one label level and hands the block back to the axis. An edit must answer
  // kInvalidArgument only if it has changed nothing, because the axis is then not told.
  return WithLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis& axis) {
    const PzError error = edit(block, axis);
    // The host's levels start at 1 and the axis's at 0, so level 1 is handed over as 0.
    if (error != PzError::kInvalidArgument) axis.SetLabelLevel(level - 1, &block);
    return error;
  });
}

}  // namespace

// The type is that of the scale which the axis has now, while the base and the percent basis are
// stored settings. Both are answered whatever the type, so a linear axis still reports its
// logarithm base.
PzChResult PZCH_CALL PzChGetAxisType(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                     PzChFlag* hidden, int16_t* type, int16_t* log_base,
                                     int16_t* percent_basis) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    const PzAxisSettings& settings = axis.Settings();
    return AnswerAll(hidden, settings.hidden, type, ScaleCodeOf(axis.GetScaleKind()), log_base,
                     settings.scale.log_base, percent_basis, settings.percent_basis);
  });
}

PzChResult PZCH_CALL PzChSetAxisType(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                     PzChFlag hidden, int16_t type, int16_t log_base,
                                     int16_t percent_basis) {
  return WithAxis(handle, id, [&](PzAxis& axis, PzChart& chart) {
    // Taken before the first announcement and used after it, so that the type is set on the plot
    // as it was on entry.
    const PzRef<PzChartPlot> plot = &chart.GetPlot();
    PzAxisSettings& settings = axis.Settings();
    // The scale that a new type brings is made with these two.
    settings.scale.log_base = Held(log_base, PzAxisSettings::kLogBaseRange);
    settings.percent_basis = PercentBasis{percent_basis};
    Change(axis, settings.hidden, {hidden}, AxisChange::kLayout);
    plot->SetAxisType(AxisId{id}, ValueScaleType{type});
    // The logarithm base was written straight into the settings, so the change of scale is
    // announced here, once the new type is in place.
    axis.Changed(AxisChange::kScale);
    // The settings hold the basis already, for the making of the scale; this passes it through the
    // axis's own setter after the type has changed.
    axis.SetPercentBasis(PercentBasis{percent_basis});
  });
}

PzChResult PZCH_CALL PzChGetAxisTypeName(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                         char* buffer, int16_t size) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    std::string name;
    // A failed lookup and an empty name give the same answer, and the host's buffer is not written
    // to.
    if (Failed(axis.GetTypeName(name)) || name.empty()) return PzError::kNotPresent;
    return AnswerText(buffer, size, name);
  });
}

// The limits and divisions are the stored ones. They are answered under an automatic scale too,
// which does not use all of them.
PzChResult PZCH_CALL PzChGetAxisValueScale(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                           PzChFlag* automatic, double* minimum, double* maximum,
                                           int16_t* major_divisions, int16_t* minor_divisions) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    const PzAxisSettings::Scale& scale = axis.Settings().scale;
    return AnswerAll(automatic, OneIf(!axis.Settings().manual_scale), minimum, scale.minimum,
                     maximum, scale.maximum, major_divisions, scale.major_divisions,
                     minor_divisions, scale.minor_divisions);
  });
}

PzChResult PZCH_CALL PzChSetAxisValueScale(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                           PzChFlag automatic, double minimum, double maximum,
                                           int16_t major_divisions, int16_t minor_divisions) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    constexpr PzStoredRange kRange = PzAxisSettings::kDivisionRange;
    PzAxisSettings::Scale& scale = axis.Settings().scale;
    // Leaves at once for a bad range, before the divisions are touched. The mode is set in here as
    // well, which the next line depends on.
    PZ_TRY(SetRange(axis, automatic, minimum, maximum));
    ChangeManualScale(axis, scale.major_divisions, Held(major_divisions, kRange));
    // Announced through Change and not ChangeManualScale, because the minor divisions count under
    // an automatic scale too. Only the major ones are left to manual scales.
    Change(axis, scale.minor_divisions, Held(minor_divisions, kRange), AxisChange::kScale);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetAxisCategoryScale(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                              PzChFlag* automatic, int16_t* label_spacing,
                                              int16_t* tick_spacing, PzChFlag* on_ticks) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    const PzAxisSettings& settings = axis.Settings();
    return AnswerAll(automatic, OneIf(!settings.manual_scale), label_spacing,
                     settings.scale.label_spacing, tick_spacing, settings.scale.tick_spacing,
                     on_ticks, settings.categories_on_ticks);
  });
}

// Refuses no value: spacings are held to kSpacingRange, and the call goes on.
PzChResult PZCH_CALL PzChSetAxisCategoryScale(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                              PzChFlag automatic, int16_t label_spacing,
                                              int16_t tick_spacing, PzChFlag on_ticks) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    constexpr PzStoredRange kRange = PzAxisSettings::kSpacingRange;
    PzAxisSettings& settings = axis.Settings();
    // Must come before the spacings, whose announcement depends on the new mode.
    SetAutomaticScale(axis, automatic);
    ChangeManualScale(axis, settings.scale.label_spacing, Held(label_spacing, kRange));
    ChangeManualScale(axis, settings.scale.tick_spacing, Held(tick_spacing, kRange));
    // Whether categories sit on the ticks is not part of the manual scale, so it is announced in
    // both modes.
    Change(axis, settings.categories_on_ticks, {on_ticks}, AxisChange::kScale);
  });
}

PzChResult PZCH_CALL PzChGetAxisDateScale(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                          PzChFlag* automatic, double* minimum, double* maximum,
                                          int16_t* major_unit, int16_t* major_count,
                                          int16_t* minor_unit, int16_t* minor_count,
                                          PzChFlag* skip_weekends) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    const PzAxisSettings& settings = axis.Settings();
    // The limits are the very fields that the value scale uses. A range set through
    // PzChSetAxisValueScale is therefore answered here as dates, and the other way round.
    const PzAxisSettings::Scale& scale = settings.scale;
    return AnswerAll(automatic, OneIf(!settings.manual_scale), minimum, scale.minimum, maximum,
                     scale.maximum, major_unit, scale.major_dates.unit, major_count,
                     scale.major_dates.frequency, minor_unit, scale.minor_dates.unit, minor_count,
                     scale.minor_dates.frequency, skip_weekends, settings.weekdays_only);
  });
}

PzChResult PZCH_CALL PzChSetAxisDateScale(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                          PzChFlag automatic, double minimum, double maximum,
                                          int16_t major_unit, int16_t major_count,
                                          int16_t minor_unit, int16_t minor_count,
                                          PzChFlag skip_weekends) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    constexpr PzStoredRange kRange = PzAxisSettings::kDateFrequencyRange;
    PzAxisSettings& settings = axis.Settings();
    PZ_TRY(SetRange(axis, automatic, minimum, maximum));
    // Unit and count are replaced as a pair. The count is held to kDateFrequencyRange, and the
    // unit's code is converted as it stands.
    settings.scale.major_dates = {DateUnit{major_unit}, Held(major_count, kRange)};
    settings.scale.minor_dates = {DateUnit{minor_unit}, Held(minor_count, kRange)};
    Change(axis, settings.weekdays_only, {skip_weekends}, AxisChange::kScale);
    return PzError::kOk;
  });
}

// Reading can run a layout, through CategoryBase. A stored 0 is answered as 1 when the crossed
// axis shows categories, since that is the host's first category.
PzChResult PZCH_CALL PzChGetAxisIntersection(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                             PzChFlag* automatic, double* value,
                                             PzChFlag* crossing_only) {
  return WithAxis(handle, id, [&](PzAxis& axis, PzChart& chart) {
    const PzAxisSettings& settings = axis.Settings();
    return AnswerAll(automatic, OneIf(!settings.manual_intersection), value,
                     settings.intersection_value + CategoryBase(axis, chart), crossing_only,
                     settings.crossing_only);
  });
}

PzChResult PZCH_CALL PzChSetAxisIntersection(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                             PzChFlag automatic, double value,
                                             PzChFlag crossing_only) {
  return WithAxis(handle, id, [&](PzAxis& axis, PzChart& chart) {
    if (!std::isfinite(value)) return PzError::kInvalidArgument;
    PzAxisSettings& settings = axis.Settings();
    // Worked out before the settings change, so that a layout run by CategoryBase still sees the
    // old crossing.
    const double stored = value - CategoryBase(axis, chart);
    SetAutomaticIntersection(axis, automatic);
    // The value is stored under an automatic crossing as well, and is answered again by the
    // getter.
    Change(axis, settings.intersection_value, stored, AxisChange::kLayout);
    Change(axis, settings.crossing_only, {crossing_only}, AxisChange::kLayout);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetIntersectAxisId(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                            int16_t* other_axis, int16_t* other_index) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    const PzAxis* other = axis.Role().intersecting_axis;
    // The other axis's index is always answered as 0. Without a crossing axis neither output is
    // written, and no layout is run to find one.
    return other ? AnswerAll(other_axis, other->GetId(), other_index, 0) : PzError::kNotPresent;
  });
}

// Answers one flag for three axes: automatic only if none of them has a manual crossing. The
// values are the stored ones without the category base, so a stored 2 is answered as 2 here even
// where PzChGetAxisIntersection answers 3.
PzChResult PZCH_CALL PzChGetXYZAxisIntersection(PzChHandle handle, int16_t /*axis_index*/,
                                                PzChFlag* automatic, double* x, double* y,
                                                double* z) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzAxisSettings& of_x = plot.GetAxis(AxisId::kX).Settings();
    const PzAxisSettings& of_y = plot.GetAxis(AxisId::kY).Settings();
    const PzAxisSettings& of_z = plot.GetAxis(AxisId::kZ).Settings();
    const bool manual =
        of_x.manual_intersection || of_y.manual_intersection || of_z.manual_intersection;
    return AnswerAll(automatic, HostTruth(!manual), x, of_x.intersection_value, y,
                     of_y.intersection_value, z, of_z.intersection_value);
  });
}

PzChResult PZCH_CALL PzChSetXYZAxisIntersection(PzChHandle handle, int16_t /*axis_index*/,
                                                PzChFlag automatic, double x, double y, double z) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // All three values are checked before the first axis is changed, so one bad number does not
    // leave the crossing half set.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
      return PzError::kInvalidArgument;
    }
    for (const auto& [id, value] : {std::pair{AxisId::kX, x}, {AxisId::kY, y}, {AxisId::kZ, z}}) {
      const PzRef<PzAxis> axis = &plot.GetAxis(id);
      // Set directly at first, so that a handler called for the value finds the right mode beside
      // it.
      axis->Settings().manual_intersection = !automatic;
      Change(*axis, axis->Settings().intersection_value, value, AxisChange::kLayout);
      // Stores the same flag again. What it adds is the announcement for an automatic crossing,
      // now that the value is in place.
      SetAutomaticIntersection(*axis, automatic);
    }
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetAxisPen(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                    PzPenRec* pen) {
  return WithAxis(handle, id,
                  [&](PzAxis& axis) { return Answer(pen, axis.Settings().axis_pen.GetRecord()); });
}

PzChResult PZCH_CALL PzChSetAxisPen(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                    const PzPenRec* pen) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // A pen is announced as a change of appearance, not of layout or scale.
    return ChangeFromRecord(axis, axis.Settings().axis_pen, pen, AxisChange::kAppearance);
  });
}

PzChResult PZCH_CALL PzChGetAxisGrid(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                     PzPenRec* major, PzPenRec* minor) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // Both pens come from the axis that GetGridOwner answers, not straight from the one that the
    // id names.
    const PzAxisSettings& owner = axis.GetGridOwner().Settings();
    return AnswerAll(major, owner.major_grid_pen.GetRecord(), minor,
                     owner.minor_grid_pen.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetAxisGrid(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                     const PzPenRec* major, const PzPenRec* minor) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // Null must be ruled out first, since the next check reads through both pointers. Both records
    // are checked before either pen changes, so a bad minor pen leaves the major one alone.
    PZ_TRY(Require(major, minor));
    PZ_TRY(RequireFinite(*major, *minor));
    PZ_TRY(ChangeFromRecord(axis, axis.Settings().major_grid_pen, major, AxisChange::kAppearance));
    return ChangeFromRecord(axis, axis.Settings().minor_grid_pen, minor, AxisChange::kAppearance);
  });
}

PzChResult PZCH_CALL PzChGetAxisTicks(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                      float* length, int16_t* style) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    const PzAxisSettings& settings = axis.Settings();
    // Lengths are stored in twips, 20 to the point: a stored 100 is answered as 5 points.
    return AnswerAll(length, TwipsToPoints(settings.tick_length), style, settings.tick_style);
  });
}

PzChResult PZCH_CALL PzChSetAxisTicks(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                      float length, int16_t style) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // NaN compares false with every bound, so it has to be refused before the length is held to a
    // range.
    PZ_TRY(RequireFinite(length));
    PzAxisSettings& settings = axis.Settings();
    // 5 points become 100 twips. 100 points would be 2000 and are held to 1440, and a negative
    // length becomes 0.
    Change(axis, settings.tick_length, Held(PointsToTwips(length), 0, kLongestTick),
           AxisChange::kAppearance);
    Change(axis, settings.tick_style, TickStyle{style}, AxisChange::kAppearance);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetAxisLabelLevelCount(PzChHandle handle, int16_t id,
                                                int16_t /*axis_index*/, int16_t* count) {
  return WithAxis(handle, id, [&](PzAxis& axis, PzChart& chart) {
    // The count is worked out from the chart's data source, so it can change with the data
    // although no axis setting did.
    return Answer(count, axis.GetLabelLevelCount(*chart.GetDataSource()));
  });
}

PzChResult PZCH_CALL PzChGetAxisLabelBackdrop(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                              int16_t level, PzBackdropRec* backdrop) {
  return WithAxis(handle, id, [&](PzAxis& axis, PzChart& chart) {
    // Looks the level up directly instead of through WithLabelLevel. A level without a block is
    // then answered like a block without a backdrop, not with an error.
    const PzAxisScaleBlock* block = FindLabelLevel(axis, chart, level).Get();
    return Answer(backdrop, RecordOf(block ? block->GetBackdrop() : nullptr));
  });
}

PzChResult PZCH_CALL PzChSetAxisLabelBackdrop(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                              int16_t level, const PzBackdropRec* backdrop) {
  return EditLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis&) {
    // The block receives a backdrop built from the record, never the host's record itself.
    return UseBackdrop(backdrop, [&](PzRef<PzBackdrop> made) { block.SetBackdrop(made); });
  });
}

PzChResult PZCH_CALL PzChGetAxisLabelFont(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                          int16_t level, PzFontRec* font) {
  return WithLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis&) {
    return Answer(font, block.GetFont().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetAxisLabelFont(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                          int16_t level, const PzFontRec* font) {
  return EditLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis&) {
    // Only the block of this level gets the font; other levels keep theirs.
    return Use<PzFont>(font, [&](const PzFont& made) { block.SetFont(made); });
  });
}

PzChResult PZCH_CALL PzChGetAxisLabelFormatString(PzChHandle handle, int16_t id,
                                                  int16_t /*axis_index*/, int16_t level,
                                                  char* buffer, int16_t size) {
  return WithLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis&) {
    return AnswerText(buffer, size, TextOf(block.GetFormatCode()));
  });
}

PzChResult PZCH_CALL PzChSetAxisLabelFormatString(PzChHandle handle, int16_t id,
                                                  int16_t /*axis_index*/, int16_t level,
                                                  const char* text) {
  return EditLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis&) {
    // The block judges the code itself. If it answers kInvalidArgument, EditLabelLevel does not
    // hand the block back to the axis.
    return block.SetFormatCode(TextOf(text));
  });
}

PzChResult PZCH_CALL PzChGetAxisLabelTextLayout(PzChHandle handle, int16_t id,
                                                int16_t /*axis_index*/, int16_t level,
                                                PzChFlag* automatic, PzChFlag* upright,
                                                PzTextLayoutRec* layout) {
  return WithLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis& axis) {
    // The automatic flag belongs to the whole axis, while the upright flag and the layout belong
    // to the level. Two levels of one axis therefore always report the same automatic flag.
    return AnswerAll(automatic, OneIf(!axis.Settings().manual_label_layout), upright,
                     block.GetUpright(), layout, block.GetTextLayout().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetAxisLabelTextLayout(PzChHandle handle, int16_t id,
                                                int16_t /*axis_index*/, int16_t level,
                                                PzChFlag automatic, PzChFlag upright,
                                                const PzTextLayoutRec* layout) {
  return EditLabelLevel(handle, id, level, [&](PzAxisScaleBlock& block, PzAxis& axis) {
    // The record is needed only for a manual layout, so a host may pass null with the automatic
    // flag. This check stands before the first change because a refused call must leave the axis
    // alone.
    if (!automatic) PZ_TRY(Require(layout));
    // Setting the flag through one level switches it for all levels of the axis.
    Change(axis, axis.Settings().manual_label_layout, !automatic, AxisChange::kLayout);
    // Under an automatic layout the level keeps its earlier record, which the getter goes on
    // answering.
    if (!automatic) block.SetTextLayout(FromRecord<PzTextLayout>(*layout));
    block.SetUpright({upright});
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetAxisTitle(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                      char* buffer, int16_t size) {
  return WithAxis(handle, id,
                  [&](PzAxis& axis) { return AnswerText(buffer, size, axis.Title().GetText()); });
}

PzChResult PZCH_CALL PzChSetAxisTitle(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                      const char* text) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // The text goes straight into the title, past Change, so the axis has to announce it on the
    // next line. It does so even when the text is the same as before.
    axis.Title().SetText(TextOf(text));
    axis.Changed(AxisChange::kLayout);
  });
}

PzChResult PZCH_CALL PzChGetAxisTitleBackdrop(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                              PzBackdropRec* backdrop) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    return Answer(backdrop, RecordOf(axis.Title().GetBackdrop()));
  });
}

PzChResult PZCH_CALL PzChSetAxisTitleBackdrop(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                              const PzBackdropRec* backdrop) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // The title is a block of its own, so ChangeBlock is given the axis's announcement as a
    // callback. It is a layout change because a frame or shadow can alter the room that the title
    // takes.
    return ChangeBlock(axis.Title(), backdrop, [&] { axis.Changed(AxisChange::kLayout); });
  });
}

PzChResult PZCH_CALL PzChGetAxisTitleFont(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                          PzFontRec* font) {
  return WithAxis(handle, id,
                  [&](PzAxis& axis) { return Answer(font, axis.Title().GetFont().GetRecord()); });
}

PzChResult PZCH_CALL PzChSetAxisTitleFont(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                          const PzFontRec* font) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // Another font changes the size of the text, hence a layout change and not one of appearance.
    return ChangeBlock(axis.Title(), font, [&] { axis.Changed(AxisChange::kLayout); });
  });
}

PzChResult PZCH_CALL PzChGetAxisTitleTextLayout(PzChHandle handle, int16_t id,
                                                int16_t /*axis_index*/, PzTextLayoutRec* layout) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    return Answer(layout, axis.Title().GetTextLayout().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetAxisTitleTextLayout(PzChHandle handle, int16_t id,
                                                int16_t /*axis_index*/,
                                                const PzTextLayoutRec* layout) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // Orientation and word wrap alter the title's shape, so the axis must be laid out again.
    return ChangeBlock(axis.Title(), layout, [&] { axis.Changed(AxisChange::kLayout); });
  });
}

PzChResult PZCH_CALL PzChGetAxisTitleVisible(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                             PzChFlag* visible) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // The setting says hidden and the host asks for visible, so the flag is reversed here and in
    // the setter.
    return Answer(visible, HostTruth(!axis.Settings().title_hidden));
  });
}

PzChResult PZCH_CALL PzChSetAxisTitleVisible(PzChHandle handle, int16_t id, int16_t /*axis_index*/,
                                             PzChFlag visible) {
  return WithAxis(handle, id, [&](PzAxis& axis) {
    // Only the flag changes. The title keeps its text, font and backdrop while hidden, and has
    // them when it is shown again.
    Change(axis, axis.Settings().title_hidden, !visible, AxisChange::kLayout);
  });
}
