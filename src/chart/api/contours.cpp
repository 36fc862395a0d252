/*
 * Exports the surface, elevation and contour settings of a plot in two sets. The PzCh calls act on
 * the plot's own surface description, and their setters report changes to the plot. The PqCh calls
 * edit a working copy kept in the chart record: PqChGetContouring must make it first,
 * PqChApplyContouring assigns it back to the plot, and PqChReleaseContouring drops it. Host
 * numbers for levels start at 1 while the surface counts from 0, and under the gradient method the
 * copy's calls also use numbers for the two gradient ends.
 */
#include "pzchart/contours.h"

#include "chart/api/export_values.h"
#include "chart/chart_record.h"
#include "model/contour/surface_desc.h"

using namespace pz;

namespace {

// Replaces value, brush and pen but leaves the label alone, which matters when it is used on a
// gradient end that already exists.
void SetLook(PzCLineItem& level, double value, const PzBrushRec& brush, const PzPenRec& pen) {
  level.value = value;
  level.brush = FromRecord<PzBrush>(brush);
  level.pen = FromRecord<PzPen>(pen);
}

// A value that is not finite has no place in the order.
PzError MakeLevel(double value, const PzBrushRec* brush, const PzPenRec* pen, const char* text,
                  PzRef<PzCLineItem>& level) {
  // Pointers are checked before RequireFinite, because the call below dereferences pen.
  PZ_TRY(Require(brush, pen));
  PZ_TRY(RequireFinite(value, *pen));
  level = MakeRef<PzCLineItem>();
  SetLook(*level, value, *brush, *pen);
  // Null or empty text leaves the label null, so an unlabelled level carries no string object.
  if (!TextOf(text).empty()) level->label = MakeRef<PzString>(text);
  return PzError::kOk;
}

// Takes a null level as a wrong number and answers kInvalidArgument, so callers can pass a lookup
// result straight in. The numbers and records are answered before the text, so a text result such
// as kTextCut comes back with the other values already written.
PzError AnswerLevel(const PzCLineItem* level, double* value, PzBrushRec* brush, PzPenRec* pen,
                    char* buffer, int16_t size) {
  if (!level) return PzError::kInvalidArgument;
  PZ_TRY(
      AnswerAll(value, level->value, brush, level->brush.GetRecord(), pen, level->pen.GetRecord()));
  return AnswerText(buffer, size, TextOf(level->label.Get()));
}

// Counts are 16 bits.
PzError CheckRoom(const PzSurfaceDesc& surface) {
  // Leaves room for one more level: with 32766 levels the next is accepted and makes 32767, which
  // still fits an int16_t, and with 32767 it is refused.
  return surface.GetContourCount() < INT16_MAX ? PzError::kOk : PzError::kOutOfMemory;
}

// A gradient runs from the lowest level to the highest.
void RefreshGradient(PzSurfaceDesc& surface, PzChart& chart) {
  // Other colour methods do not depend on where the outermost levels lie, so nothing is recomputed
  // for them here.
  if (surface.GetMethod() != ContourMethod::kGradient) return;
  surface.ComputeBandColours(chart);
  // The result is dropped on purpose: the level edit has already been made, and the caller reports
  // success for it.
  IgnoreError(surface.ComputeContouring());
}

// Null unless the number stands for an end of the gradient.
PzCLineItem* FindGradientEnd(PzSurfaceDesc& surface, int number) {
  if (surface.GetMethod() != ContourMethod::kGradient) return nullptr;
  // Number 0 is free for the low end because ordinary levels start at 1.
  if (number == 0) return &surface.GradientLow();
  // The high end takes the number of the last level. With 5 levels, 0 gives the low end, 5 the
  // high end, and 1 to 4 give null, which sends the caller to the ordinary levels.
  return number == surface.GetContourCount() ? &surface.GradientHigh() : nullptr;
}

// Runs body on the record's working copy and answers kNotAllowed while there is none. The local
// reference holds the copy for the length of the call.
PzChResult WithCopy(PzChHandle handle, PzExportBody<PzSurfaceDesc> body) {
  return WithRecord(handle, [&](PzChartDLL& record) {
    const PzRef<PzSurfaceDesc> copy = record.ContourCopy();
    return copy ? body(*copy, record.Chart()) : PzError::kNotAllowed;
  });
}

}  // namespace

PzChResult PZCH_CALL PzChGetSurfaceOptions(PzChHandle handle, int16_t* base, int16_t* top,
                                           int16_t* style, int16_t* point_mesh,
                                           int16_t* series_mesh) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzSurfaceOptions& options = plot.SurfaceDesc().Settings().options;
    return AnswerAll(base, options.base, top, options.projection, style, options.style, point_mesh,
                     options.point_mesh, series_mesh, options.series_mesh);
  });
}

PzChResult PZCH_CALL PzChSetSurfaceOptions(PzChHandle handle, int16_t base, int16_t top,
                                           int16_t style, int16_t point_mesh, int16_t series_mesh) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzSurfaceOptions given{SurfaceBase{base}, SurfaceProjection{top}, SurfaceStyle{style},
                                 SurfaceMesh{point_mesh}, SurfaceMesh{series_mesh}};
    PzSurfaceOptions& options = plot.SurfaceDesc().Settings().options;
    // Equal options return without a change, so setting the same values again does not mark the
    // contours as changed.
    if (options != given) Change(plot, options, given, PlotChange::kContours);
  });
}

PzChResult PZCH_CALL PzChGetSurfaceAttributes(PzChHandle handle, PzBrushRec* brush, PzPenRec* pen) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzSurfaceSettings& settings = plot.SurfaceDesc().Settings();
    return AnswerAll(brush, settings.brush.GetRecord(), pen, settings.pen.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetSurfaceAttributes(PzChHandle handle, const PzBrushRec* brush,
                                              const PzPenRec* pen) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // Both records are checked before either is stored, so a refused call leaves brush and pen as
    // they were.
    PZ_TRY(Require(brush, pen));
    PZ_TRY(RequireFinite(*pen));
    PzSurfaceSettings& settings = plot.SurfaceDesc().Settings();
    const PzBrush fill = FromRecord<PzBrush>(*brush);
    const PzPen mesh = FromRecord<PzPen>(*pen);
    if (settings.brush == fill && settings.pen == mesh) return PzError::kOk;
    // The brush is stored directly and the pen through Change, so one kSurfaceStyle change covers
    // both. The brush goes first so that it is already in place when the change is made.
    settings.brush = fill;
    Change(plot, settings.pen, mesh, PlotChange::kSurfaceStyle);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetElevationOptions(PzChHandle handle, PzChFlag* split_data,
                                             int16_t* point_smoothing, int16_t* series_smoothing) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzElevationOptions& options = plot.SurfaceDesc().Settings().elevation;
    return AnswerAll(split_data, options.split_data, point_smoothing, options.point_smoothing,
                     series_smoothing, options.series_smoothing);
  });
}

PzChResult PZCH_CALL PzChSetElevationOptions(PzChHandle handle, PzChFlag split_data,
                                             int16_t point_smoothing, int16_t series_smoothing) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    constexpr PzStoredRange kRange = PzElevationOptions::kSmoothingRange;
    // The host's flag is normalised first, so it can be compared with the stored flag below.
    const PzHostFlag split{HostTruth(split_data)};
    PzElevationOptions& options = plot.SurfaceDesc().Settings().elevation;
    if (options == PzElevationOptions{split, point_smoothing, series_smoothing}) return;
    // Both smoothing values pass through Held with the same range before they are stored, while
    // the comparison above uses them as the host gave them.
    Change(plot, options, {split, Held(point_smoothing, kRange), Held(series_smoothing, kRange)},
           PlotChange::kContours);
  });
}

PzChResult PZCH_CALL PzChGetContourOptions(PzChHandle handle, int16_t* display, int16_t* colors,
                                           PzChFlag* automatic_levels) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzSurfaceDesc& surface = plot.SurfaceDesc();
    return AnswerAll(display, surface.Settings().display, colors, surface.GetMethod(),
                     automatic_levels, surface.GetAutomaticLevels());
  });
}

PzChResult PZCH_CALL PzChSetContourOptions(PzChHandle handle, int16_t display, int16_t colors,
                                           PzChFlag automatic_levels) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    // Holds a reference to the surface description while its options and levels are being changed.
    const PzRef<PzSurfaceDesc> surface = &plot.SurfaceDesc();
    // Stores the new display and compares the old one in a single step; the surface is told only
    // if they differ.
    if (std::exchange(surface->Settings().display, ContourDisplay{display}) !=
        ContourDisplay{display})
      surface->Changed();
    // The error is kept rather than returned at once, because the display may already have changed
    // and the plot has to hear of that even when the method or the levels are refused.
    const PzError result =
        surface->SetContourOptions(chart, ContourMethod{colors}, {automatic_levels});
    plot.Changed(PlotChange::kContours);
    return result;
  });
}

PzChResult PZCH_CALL PzChGetContourGradientColors(PzChHandle handle, PzColorRec* low_band,
                                                  PzColorRec* low_line, PzColorRec* high_band,
                                                  PzColorRec* high_line) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzCLineItem& low = plot.SurfaceDesc().GradientLow();
    const PzCLineItem& high = plot.SurfaceDesc().GradientHigh();
    return AnswerAll(low_band, low.brush.foreground.GetRecord(), low_line,
                     low.pen.color.GetRecord(), high_band, high.brush.foreground.GetRecord(),
                     high_line, high.pen.color.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetContourGradientColors(PzChHandle handle, const PzColorRec* low_band,
                                                  const PzColorRec* low_line,
                                                  const PzColorRec* high_band,
                                                  const PzColorRec* high_line) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // All four colours are required up front, so one null pointer cannot leave the gradient half
    // recoloured.
    PZ_TRY(Require(low_band, low_line, high_band, high_line));
    PzSurfaceDesc& surface = plot.SurfaceDesc();
    surface.GradientLow().brush.foreground.SetRecord(*low_band);
    surface.GradientLow().pen.color.SetRecord(*low_line);
    surface.GradientHigh().brush.foreground.SetRecord(*high_band);
    surface.GradientHigh().pen.color.SetRecord(*high_line);
    plot.Changed(PlotChange::kContours);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChAddContourAttributes(PzChHandle handle, double value,
                                              const PzBrushRec* brush, const PzPenRec* pen,
                                              const char* text) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    const PzRef<PzSurfaceDesc> surface = &plot.SurfaceDesc();
    PzRef<PzCLineItem> level;
    // The level and the room for it are both checked before anything is altered, so a refused
    // level leaves the automatic levels and the list untouched.
    PZ_TRY(FirstError(MakeLevel(value, brush, pen, text, level), CheckRoom(*surface)));
    // A level added by hand ends automatic levels, and this comes before the add so that the new
    // level goes into the host's own list.
    surface->SetAutomaticLevels({});
    surface->AddContour(level);
    // The new level may lie below the lowest or above the highest, which moves the gradient's
    // range, so it is refreshed after each add.
    RefreshGradient(*surface, chart);
    plot.Changed(PlotChange::kContours);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChRemoveContourAttributes(PzChHandle handle, int16_t number) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    const PzRef<PzSurfaceDesc> surface = &plot.SurfaceDesc();
    // Checked first, so a wrong number does not switch off the automatic levels.
    if (!surface->FindContour(number - 1)) return PzError::kInvalidArgument;
    // Must be worked out before the removal, which lowers the count. With 5 levels, numbers 1 and
    // 5 are outermost; afterwards the count is 4 and number 5 would no longer match.
    const bool outermost = number == 1 || number == surface->GetContourCount();
    surface->SetAutomaticLevels({});
    surface->RemoveContour(number - 1);
    // Taking out an inner level leaves the gradient's range as it was, so only the outermost ones
    // need the refresh.
    if (outermost) RefreshGradient(*surface, chart);
    plot.Changed(PlotChange::kContours);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetContourAttributesCount(PzChHandle handle, int16_t* count) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return Answer(count, plot.SurfaceDesc().GetContourCount());
  });
}

PzChResult PZCH_CALL PzChGetContourAttributes(PzChHandle handle, int16_t number, double* value,
                                              PzBrushRec* brush, PzPenRec* pen, char* buffer,
                                              int16_t size) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzError result =
        AnswerLevel(plot.SurfaceDesc().GetContour(number - 1), value, brush, pen, buffer, size);
    // Cut text counts as success here, so the host gets no sign of it; PqChGetContour passes
    // kTextCut on.
    return result == PzError::kTextCut ? PzError::kOk : result;
  });
}

PzChResult PZCH_CALL PqChGetContouring(PzChHandle handle, int16_t* count) {
  return WithRecord(handle, [&](PzChartDLL& record) {
    // Checked before cloning, so a null count does not replace a working copy the host is already
    // editing.
    PZ_TRY(Require(count));
    const PzRef<PzSurfaceDesc> copy = CloneOf(&record.Chart().GetPlot().SurfaceDesc());
    if (!copy) return PzError::kOutOfMemory;
    // Run on the clone before its levels are counted, and the clone is stored only afterwards,
    // replacing any earlier copy together with its edits.
    copy->GetContouring();
    record.ContourCopy() = copy;
    return Answer(count, copy->GetContourCount());
  });
}

PzChResult PZCH_CALL PqChApplyContouring(PzChHandle handle) {
  return WithCopy(handle, [](PzSurfaceDesc& copy, PzChart& chart) {
    // The copy stays in the record, so the host can go on editing and apply it again until it
    // releases it.
    chart.GetPlot().SurfaceDesc().Assign(copy);
  });
}

PzChResult PZCH_CALL PqChReleaseContouring(PzChHandle handle) {
  // From here on the calls that go through WithCopy answer kNotAllowed until PqChGetContouring
  // makes another copy.
  return WithRecord(handle, [](PzChartDLL& record) { record.ContourCopy().Reset(); });
}

PzChResult PZCH_CALL PqChComputeContouring(PzChHandle handle, int16_t colors,
                                           PzChFlag automatic_levels, int16_t* count) {
  return WithCopy(handle, [&](PzSurfaceDesc& copy, PzChart& chart) {
    PZ_TRY(Require(count));
    // Only the copy takes the new options; the chart is passed along for the computation. On
    // failure the count is not written.
    PZ_TRY(copy.SetContourOptions(chart, ContourMethod{colors}, {automatic_levels}));
    return Answer(count, copy.GetContourCount());
  });
}

PzChResult PZCH_CALL PqChGetContourCount(PzChHandle handle, int16_t* count) {
  return WithCopy(handle,
                  [&](PzSurfaceDesc& copy) { return Answer(count, copy.GetContourCount()); });
}

PzChResult PZCH_CALL PqChGetContour(PzChHandle handle, int16_t number, double* value,
                                    PzBrushRec* brush, PzPenRec* pen, char* buffer, int16_t size) {
  return WithCopy(handle, [&](PzSurfaceDesc& copy) {
    const PzCLineItem* end = FindGradientEnd(copy, number);
    // A gradient end wins over an ordinary level of the same number, so with 5 levels number 5
    // reads the high end and not the level at index 4.
    return AnswerLevel(end ? end : copy.GetContour(number - 1), value, brush, pen, buffer, size);
  });
}

PzChResult PZCH_CALL PqChAddContour(PzChHandle handle, int16_t* number, double value,
                                    const PzBrushRec* brush, const PzPenRec* pen,
                                    const char* text) {
  return WithCopy(handle, [&](PzSurfaceDesc& copy) {
    PzRef<PzCLineItem> level;
    // Refuses a null number before anything is added, and leaves 0, which is no level's number, in
    // place if a later step fails.
    PZ_TRY(Answer(number, 0));
    PZ_TRY(FirstError(MakeLevel(value, brush, pen, text, level), CheckRoom(copy)));
    // The index where the level landed is turned into a host number: index 2 is answered as 3.
    return Answer(number, copy.AddContour(level) + 1);
  });
}

PzChResult PZCH_CALL PqChSetContour(PzChHandle handle, int16_t* number, double value,
                                    const PzBrushRec* brush, const PzPenRec* pen,
                                    const char* text) {
  return WithCopy(handle, [&](PzSurfaceDesc& copy) {
    PzRef<PzCLineItem> level;
    // The level is built even when the number turns out to name a gradient end, because building
    // it also checks the brush, the pen and the value. The number is read only after this line has
    // passed.
    PZ_TRY(FirstError(Require(number), MakeLevel(value, brush, pen, text, level)));
    if (PzCLineItem* end = FindGradientEnd(copy, *number)) {
      // An end takes value, brush and pen only; the text is not used and the number stays as
      // given.
      SetLook(*end, value, *brush, *pen);
      return PzError::kOk;
    }
    int index = *number - 1;
    PZ_TRY(copy.SetContour(index, level));
    // The number is answered from index as SetContour leaves it, so the host learns where the
    // level now stands.
    return Answer(number, index + 1);
  });
}

PzChResult PZCH_CALL PqChRemoveContour(PzChHandle handle, int16_t number) {
  return WithCopy(handle, [&](PzSurfaceDesc& copy) {
    // Number 0 stands for all levels here, even under the gradient method, where the get and set
    // calls use it for the low end.
    if (number != 0)
      return copy.RemoveContour(number - 1) ? PzError::kOk : PzError::kInvalidArgument;
    copy.RemoveAllContours();
    return PzError::kOk;
  });
}
