/*
 * Reads and changes the settings of one series, which the host picks by chart handle and series
 * number. The exported calls hand a lambda to WithSeries, which supplies the series and, where the
 * lambda asks for it, the chart. Readers copy values out through Answer, AnswerAll or AnswerText.
 * Writers mostly go through Change, which takes the setting, its new value and a SeriesChange
 * naming the kind of change. Points, positions and orders count from 1 for the host and from 0 in
 * the model, so the shift by one is made here.
 */
#include "pzchart/series.h"

#include <cmath>
#include <utility>

#include "chart/api/export_values.h"
#include "graphics/style/enum_code.h"

using namespace pz;

namespace {

// Lower and upper bound for the number of sides, handed to Held when the host sets it.
constexpr PzStoredRange kBarSides{1, 360};
constexpr float kLargestTopRatio = 100;
constexpr PzStoredRange kSmoothingFactors{2, 50};
// Shared by the setters that alter only how a series looks; position, visibility, axis and
// smoothing changes name their own kind instead.
constexpr SeriesChange kLook = SeriesChange::kAppearance;

// Null for an axis that has none.
PzHostFlag* FindGuideLines(PzSeries& series, int16_t axis) {
  // The result points into the series' own settings, so the setter can write through it, and it
  // must not be kept beyond the call that holds the series.
  PzGuideLines& lines = series.Settings().guide_lines;
  switch (AxisId{axis}) {
    case AxisId::kX: return &lines.x;
    case AxisId::kY: return &lines.y;
    case AxisId::kZ: return &lines.z;
    // Any other axis code from the host ends here, and both callers turn the null into
    // kNoSuchAxis.
    default: return nullptr;
  }
}

}  // namespace

PzChResult PZCH_CALL PzChGetSeriesType(PzChHandle handle, int16_t number, int16_t* type) {
  return WithSeries(handle, number, [&](PzSeries& series, PzChart& chart) {
    // The answer depends on the chart's current type as well as on the series, so the same series
    // can answer differently after the chart type changes.
    return Answer(type, series.GetSeriesType(chart.GetChartType()));
  });
}

PzChResult PZCH_CALL PzChSetSeriesType(PzChHandle handle, int16_t number, int16_t type) {
  return WithSeries(handle, number, [&](PzSeries& series, PzChart& chart) {
    series.SetSeriesType(SeriesType{type});
    // The method is brought up to date after the new type is stored, because it has to follow that
    // type within the current chart type.
    series.UpdateChartMethod(chart.GetChartType());
  });
}

PzChResult PZCH_CALL PzChGetSeriesTypeByChartType(PzChHandle handle, int16_t number,
                                                  int16_t chart_type, int16_t* type) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // The code comes straight from the host, so it is checked before it is used. The chart itself
    // keeps its type; this asks what the series would be under another one.
    if (!IsValid(ChartType{chart_type})) return PzError::kInvalidArgument;
    return Answer(type, series.GetSeriesType(ChartType{chart_type}));
  });
}

PzChResult PZCH_CALL PzChGetSeriesName(PzChHandle handle, int16_t number, char* buffer,
                                       int16_t size) {
  return WithSeries(handle, number,
                    [&](PzSeries& series) { return AnswerText(buffer, size, series.GetName()); });
}

PzChResult PZCH_CALL PzChGetPointName(PzChHandle handle, int16_t number, int16_t point,
                                      char* buffer, int16_t size) {
  // Tested before the handle is looked at, so point 0 gives this result even with a bad handle.
  // Without the test, point 0 would become index -1 below.
  if (point < 1) return PZCH_E_NOT_ALLOWED;
  return WithSeries(handle, number, [&](PzSeries&, PzChart& chart) {
    // Point names belong to the data source and are shared by all series. The series number still
    // has to pass WithSeries, though the series is not used. Host point 1 is index 0.
    return AnswerText(buffer, size, PzSeries::GetPointName(*chart.GetDataSource(), point - 1));
  });
}

PzChResult PZCH_CALL PzChGetSeriesLegendText(PzChHandle handle, int16_t number, char* buffer,
                                             int16_t size) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return AnswerText(buffer, size, series.LegendText().GetText());
  });
}

PzChResult PZCH_CALL PzChSetSeriesLegendText(PzChHandle handle, int16_t number, const char* text) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    series.LegendText().SetText(TextOf(text));
    // The text is stored directly rather than through Change, so the series has to be told of it
    // here.
    series.Changed(SeriesChange::kContent);
  });
}

PzChResult PZCH_CALL PzChGetSeriesPen(PzChHandle handle, int16_t number, PzPenRec* pen) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(pen, series.Settings().line_pen.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetSeriesPen(PzChHandle handle, int16_t number, const PzPenRec* pen) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Use makes a PzPen from the host's record and passes it to the lambda; the series' own setter
    // then stores it in place of a plain Change.
    return Use<PzPen>(pen, [&](const PzPen& made) { series.SetLinePen(made); });
  });
}

PzChResult PZCH_CALL PzChGetSeriesPosition(PzChHandle handle, int16_t number, PzChFlag* excluded,
                                           PzChFlag* hidden, int16_t* position, int16_t* order) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesSettings& settings = series.Settings();
    // Stored position 0 is reported as 1. Excluded is a computed state and goes through OneIf,
    // while hidden is a stored flag and is passed as it is.
    return AnswerAll(excluded, OneIf(series.IsExcluded()), hidden, settings.hidden, position,
                     settings.position + 1, order, settings.order + 1);
  });
}

PzChResult PZCH_CALL PzChSetSeriesPosition(PzChHandle handle, int16_t number, PzChFlag excluded,
                                           PzChFlag hidden, int16_t position, int16_t order) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Both numbers are checked before anything is stored, so a refused call leaves all four
    // settings as they were. A position of 0 would otherwise be stored as -1, the value
    // SyncSeriesWithData in the chart uses for no position yet.
    if (position < 1 || order < 1) return PzError::kInvalidArgument;
    PzSeriesSettings& settings = series.Settings();
    series.SetExcluded({excluded});
    Change(series, settings.hidden, {hidden}, SeriesChange::kVisibility);
    // A host position of 3 is stored as 2. Position and order report the same kind of change,
    // since together they place the series.
    Change(series, settings.position, position - 1, SeriesChange::kPosition);
    Change(series, settings.order, order - 1, SeriesChange::kPosition);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSeriesSecondaryAxis(PzChHandle handle, int16_t number,
                                                PzChFlag* secondary) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(secondary, series.Settings().secondary_axis);
  });
}

PzChResult PZCH_CALL PzChSetSeriesSecondaryAxis(PzChHandle handle, int16_t number,
                                                PzChFlag secondary) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    Change(series, series.Settings().secondary_axis, {secondary}, SeriesChange::kSecondaryAxis);
  });
}

PzChResult PZCH_CALL PzChGetSeriesBarAttributes(PzChHandle handle, int16_t number, int16_t* sides,
                                                float* top_ratio) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return AnswerAll(sides, series.Settings().bar_sides, top_ratio,
                     series.Settings().bar_top_ratio);
  });
}

PzChResult PZCH_CALL PzChSetSeriesBarAttributes(PzChHandle handle, int16_t number, int16_t sides,
                                                float top_ratio) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // A NaN compares false with every bound, so it has to be refused before Held compares the
    // ratio with 0 and 100.
    PZ_TRY(RequireFinite(top_ratio));
    Change(series, series.Settings().bar_top_ratio, Held(top_ratio, 0, kLargestTopRatio), kLook);
    // A number of sides outside the bounds is no error here: Held deals with it and the call still
    // answers kOk.
    Change(series, series.Settings().bar_sides, Held(sides, kBarSides), kLook);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSeriesMarkersAndLines(PzChHandle handle, int16_t number,
                                                  PzChFlag* automatic_markers,
                                                  PzChFlag* show_markers, PzChFlag* show_lines) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesSettings& settings = series.Settings();
    // Marker visibility is kept with the point markers, not beside the other two flags, so it is
    // read from the entry that stands for all points.
    return AnswerAll(automatic_markers, settings.automatic_marker, show_markers,
                     series.GetPointMarker(kAllPoints).shown, show_lines, settings.show_lines);
  });
}

PzChResult PZCH_CALL PzChSetSeriesMarkersAndLines(PzChHandle handle, int16_t number,
                                                  PzChFlag automatic_markers, PzChFlag show_markers,
                                                  PzChFlag show_lines) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    Change(series, series.Settings().automatic_marker, {automatic_markers}, kLook);
    // Takes the marker flag alone. The line flag is stored by the next statement, so the host's
    // value for it is the last one written.
    series.SetMarkersAndLines(kAllPoints, {show_markers});
    Change(series, series.Settings().show_lines, {show_lines}, kLook);
  });
}

PzChResult PZCH_CALL PzChGetSeriesSmoothing(PzChHandle handle, int16_t number, int16_t* kind,
                                            int16_t* factor) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return AnswerAll(kind, series.Settings().smoothing, factor, series.Settings().smoothing_factor);
  });
}

PzChResult PZCH_CALL PzChSetSeriesSmoothing(PzChHandle handle, int16_t number, int16_t kind,
                                            int16_t factor) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    PzSeriesSettings& settings = series.Settings();
    // The kind goes straight into the settings; the Change call for the factor below is the one
    // that names kSmoothing.
    settings.smoothing = EnumFromCode(kind, Smoothing::kCubic);
    Change(series, settings.smoothing_factor, Held(factor, kSmoothingFactors),
           SeriesChange::kSmoothing);
  });
}

PzChResult PZCH_CALL PzChGetSeriesGuideLines(PzChHandle handle, int16_t number, int16_t axis,
                                             PzChFlag* shown) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzHostFlag* lines = FindGuideLines(series, axis);
    // The pointer is tested before it is read, so an unknown axis leaves the host's flag unwritten
    // by this lambda.
    return lines ? Answer(shown, *lines) : PzError::kNoSuchAxis;
  });
}

PzChResult PZCH_CALL PzChSetSeriesGuideLines(PzChHandle handle, int16_t number, int16_t axis,
                                             PzChFlag shown) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    PzHostFlag* lines = FindGuideLines(series, axis);
    if (!lines) return PzError::kNoSuchAxis;
    Change(series, *lines, {shown}, kLook);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSeriesGuideLinePen(PzChHandle handle, int16_t number, PzPenRec* pen) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(pen, series.Settings().guide_lines.pen.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetSeriesGuideLinePen(PzChHandle handle, int16_t number,
                                               const PzPenRec* pen) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // The pen is changed in place from the host's record, and the result of that conversion is
    // what the host gets back.
    return ChangeFromRecord(series, series.Settings().guide_lines.pen, pen, kLook);
  });
}

PzChResult PZCH_CALL PzChGetSeriesHiLoAttributes(PzChHandle handle, int16_t number,
                                                 PzColorRec* rising, PzColorRec* falling) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesSettings& settings = series.Settings();
    return AnswerAll(rising, settings.rising_color.GetRecord(), falling,
                     settings.falling_color.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetSeriesHiLoAttributes(PzChHandle handle, int16_t number,
                                                 const PzColorRec* rising,
                                                 const PzColorRec* falling) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Both pointers are checked before either is dereferenced, so a missing color leaves the pair
    // unchanged.
    PZ_TRY(Require(rising, falling));
    // The two colors go in together, so the series is not left with one new and one old color
    // between two calls.
    series.SetHiLoColors(FromRecord<PzColor>(*rising), FromRecord<PzColor>(*falling));
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSeriesStatLines(PzChHandle handle, int16_t number, int16_t* lines) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(lines, series.Settings().stat_lines.shown);
  });
}

PzChResult PZCH_CALL PzChSetSeriesStatLines(PzChHandle handle, int16_t number, int16_t lines) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    Change(series, series.Settings().stat_lines.shown, lines, kLook);
  });
}

PzChResult PZCH_CALL PzChGetSeriesStatLinesStyle(PzChHandle handle, int16_t number, int16_t line,
                                                 int16_t* style) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(style, series.Settings().stat_lines.Style(StatLine{line}));
  });
}

PzChResult PZCH_CALL PzChSetSeriesStatLinesStyle(PzChHandle handle, int16_t number, int16_t line,
                                                 int16_t style) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // A native pen style is replaced by a solid one before it is stored, so this call cannot put
    // kNative into the settings. The getter then reports kSolid to a host that passed kNative.
    const PenStyle stored =
        PenStyle{style} == PenStyle::kNative ? PenStyle::kSolid : PenStyle{style};
    Change(series, series.Settings().stat_lines.Style(StatLine{line}), stored, kLook);
  });
}

PzChResult PZCH_CALL PzChGetSeriesStatLinesAttributes(PzChHandle handle, int16_t number,
                                                      PzColorRec* color, float* width) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzPen& pen = series.Settings().stat_lines.pen;
    // The pen keeps its width in twips, 20 to the point, while the host works in points: a stored
    // 30 is reported as 1.5.
    return AnswerAll(color, pen.color.GetRecord(), width, TwipsToPoints(pen.width));
  });
}

PzChResult PZCH_CALL PzChSetSeriesStatLinesAttributes(PzChHandle handle, int16_t number,
                                                      const PzColorRec* color, float width) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    PZ_TRY(Require(color));
    const float twips = PointsToTwips(width);
    // Tested after the conversion so that one check covers both a width that came in as NaN or
    // infinity and a finite one that overflows. A width of 1e38 points is a valid float, but 20
    // times that is not.
    if (!std::isfinite(twips)) return PzError::kInvalidArgument;
    PzPen& pen = series.Settings().stat_lines.pen;
    PzColor own = FromRecord<PzColor>(*color);
    // Whatever flag the host's record carries, the pen's color is stored with 0. This is done on a
    // copy, as the record is const.
    own.flag = 0;
    Change(series, pen.color, own, kLook);
    Change(series, pen.width, twips, kLook);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSeriesShadow(PzChHandle handle, int16_t number, int32_t* shadow) {
  return WithSeries(handle, number,
                    [&](PzSeries& series) { return Answer(shadow, series.Settings().shadow); });
}

PzChResult PZCH_CALL PzChSetSeriesShadow(PzChHandle handle, int32_t number, int32_t shadow) {
  // The number arrives here as 32 bits, unlike in the other calls. Cutting it to 16 bits would
  // turn 65537 into 1 and change the wrong series, so a number that does not fit is passed on as
  // 0.
  return WithSeries(handle, std::in_range<int16_t>(number) ? number : 0, [&](PzSeries& series) {
    Change(series, series.Settings().shadow, shadow, kLook);
  });
}
