/*
 * Exported C functions that read and change one series' label and the look, picture, offset and
 * label of its single points. Each call goes through WithSeries, which finds the series from the
 * handle and number and hands it to a lambda; what the lambda yields becomes the result code.
 * Getters copy model values into the host's records through Answer, AnswerAll or AnswerText.
 * Setters that take floating point records first check them, then turn them into model objects and
 * pass these to the series. Hosts count points from 1 and the series from 0, so point numbers lose
 * one on the way in.
 */
#include "pzchart/points.h"

#include "chart/api/export_values.h"

using namespace pz;

namespace {

// The model keeps label offsets in whole twips, while hosts see them in the user's unit.
// OffsetInTwips is the way back, so both must name the same LengthUnit.
PzFPointRec OffsetRecord(PzIPoint twips) {
  const PzFPoint offset = ToApi(ToFPoint(twips), LengthUnit::kLocale);
  return {offset.x, offset.y};
}

// Rounded, so that an offset does not creep each time it is read and set again.
PzIPoint OffsetInTwips(const PzFPointRec& offset) {
  // Where the unit is an inch, 100 twips are read as about 0.069444. Multiplied by 1440 again this
  // may land a hair under 100, which a plain cast to int would cut to 99.
  const PzFPoint twips = FromApi(PzFPoint{offset.x, offset.y}, LengthUnit::kLocale);
  return {RoundToInt(twips.x), RoundToInt(twips.y)};
}

// Shared by both setters of point attributes, which differ only in the marker record they accept.
// `index` already counts from 0, and the records must have been checked by then, since nothing
// here can fail.
void SetLook(PzSeries& series, int index, const PzBrushRec& brush, const PzPenRec& pen,
             const PzMarker& marker) {
  series.SetPointBrush(index, FromRecord<PzBrush>(brush));
  series.SetPointPen(index, FromRecord<PzPen>(pen));
  series.SetPointMarker(index, marker);
}

// A format without a code counts as success and leaves the host's buffer as it was, so the result
// alone does not tell whether a code was written.
PzError AnswerCode(char* buffer, int16_t size, const PzTextFormat& format) {
  return format.GetCode() ? AnswerText(buffer, size, TextOf(format.GetCode())) : PzError::kOk;
}

// SetCode also reports where in the code it failed. That position ends here, and the host learns
// only the kind of error.
PzError Compile(const char* code, PzTextFormat& format) {
  int error_position = 0;
  return format.SetCode(MakeRef<PzString>(TextOf(code)), error_position);
}

}  // namespace

PzChResult PZCH_CALL PzChGetSeriesLabel(PzChHandle handle, int16_t number, char* buffer,
                                        int16_t size) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return AnswerText(buffer, size, series.Label().GetText());
  });
}

// The body returns nothing, which WithSeries accepts as well as a body that yields a PzError.
PzChResult PZCH_CALL PzChSetSeriesLabel(PzChHandle handle, int16_t number, const char* text) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    series.Label().SetText(TextOf(text));
    // The text is changed through the label block, so the series is told separately, and only once
    // the new text is in place.
    series.Changed(SeriesChange::kContent);
  });
}

PzChResult PZCH_CALL PzChGetSeriesLabelAttributes(PzChHandle handle, int16_t number,
                                                  int16_t* location, int16_t* leader,
                                                  PzFPointRec* offset) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesSettings& settings = series.Settings();
    // AnswerAll takes pairs: where to write, then the value to write there.
    return AnswerAll(location, settings.label_location, leader, settings.label_line, offset,
                     OffsetRecord(settings.label_offset));
  });
}

PzChResult PZCH_CALL PzChSetSeriesLabelAttributes(PzChHandle handle, int16_t number,
                                                  int16_t location, int16_t leader,
                                                  const PzFPointRec* offset) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // The pointer is tested before it is dereferenced, and both tests come before the first
    // change, so a refused call leaves location, leader and offset as they were.
    PZ_TRY(Require(offset));
    PZ_TRY(RequireFinite(*offset));
    PzSeriesSettings& settings = series.Settings();
    if (settings.label_location != LabelLocation{location}) {
      // The old offset belongs to the old location. It is cleared before the location moves, so
      // the new location is never paired with it, not even while Change is at work.
      settings.label_offset = {};
      Change(series, settings.label_location, LabelLocation{location}, SeriesChange::kAppearance);
    }
    Change(series, settings.label_line, LeaderLine{leader}, SeriesChange::kAppearance);
    // This has to follow the block above, which would otherwise wipe out the offset the host has
    // just given. When the location stays the same, this is the only step that touches the offset.
    series.SetLabelOffset(OffsetInTwips(*offset));
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSeriesLabelBackdrop(PzChHandle handle, int16_t number,
                                                PzBackdropRec* backdrop) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(backdrop, RecordOf(series.Label().GetBackdrop()));
  });
}

PzChResult PZCH_CALL PzChSetSeriesLabelBackdrop(PzChHandle handle, int16_t number,
                                                const PzBackdropRec* backdrop) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // A backdrop lies behind the text without altering it, so it is reported as a change of
    // appearance. The setters for font and text layout below report a change of content, as the
    // text itself does.
    return ChangeBlock(series.Label(), backdrop,
                       [&] { series.Changed(SeriesChange::kAppearance); });
  });
}

PzChResult PZCH_CALL PzChGetSeriesLabelFont(PzChHandle handle, int16_t number, PzFontRec* font) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(font, series.Label().GetFont().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetSeriesLabelFont(PzChHandle handle, int16_t number,
                                            const PzFontRec* font) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return ChangeBlock(series.Label(), font, [&] { series.Changed(SeriesChange::kContent); });
  });
}

PzChResult PZCH_CALL PzChGetSeriesLabelTextLayout(PzChHandle handle, int16_t number,
                                                  PzTextLayoutRec* layout) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(layout, series.Label().GetTextLayout().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetSeriesLabelTextLayout(PzChHandle handle, int16_t number,
                                                  const PzTextLayoutRec* layout) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return ChangeBlock(series.Label(), layout, [&] { series.Changed(SeriesChange::kContent); });
  });
}

PzChResult PZCH_CALL PzChGetPointAttributes(PzChHandle handle, int16_t number, int16_t point,
                                            PzBrushRec* brush, PzPenRec* pen, PzMarkerRec* marker) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Point 3 of the host is index 2 here. The series supplies the element, so this code needs no
    // case for a point without a look of its own.
    const PzSeriesPointElement& look = series.GetPointElement(point - 1);
    return AnswerAll(brush, look.brush.GetRecord(), pen, look.pen.GetRecord(), marker,
                     look.marker.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetPointAttributes(PzChHandle handle, int16_t number, int16_t point,
                                            const PzBrushRec* brush, const PzPenRec* pen,
                                            const PzMarkerRec* marker) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // All three records are needed, as there is no way to set the pen alone. A host that wants to
    // change one part reads all three, edits that one and sets them together.
    PZ_TRY(Require(brush, pen, marker));
    // The brush is missing from this test because only the pen and the marker are checked for
    // finite numbers.
    PZ_TRY(RequireFinite(*pen, *marker));
    SetLook(series, point - 1, *brush, *pen, FromRecord<PzMarker>(*marker));
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPointAttributesEx(PzChHandle handle, int16_t number, int16_t point,
                                              PzBrushRec* brush, PzPenRec* pen,
                                              PzMarkerRecEx* marker) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesPointElement& look = series.GetPointElement(point - 1);
    // Differs from PzChGetPointAttributes only in the larger marker record, so the two can be used
    // on the same point.
    return AnswerAll(brush, look.brush.GetRecord(), pen, look.pen.GetRecord(), marker,
                     look.marker.GetRecordEx());
  });
}

PzChResult PZCH_CALL PzChSetPointAttributesEx(PzChHandle handle, int16_t number, int16_t point,
                                              const PzBrushRec* brush, const PzPenRec* pen,
                                              const PzMarkerRecEx* marker) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    PZ_TRY(Require(brush, pen, marker));
    PZ_TRY(RequireFinite(*pen, *marker));
    PzMarker made;
    // A marker record that SetRecordEx refuses does not fail the call. Brush and pen are still
    // set, together with whatever `made` holds by then.
    IgnoreError(made.SetRecordEx(*marker));
    SetLook(series, point - 1, *brush, *pen, made);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPointPicture(PzChHandle handle, int16_t number, int16_t point,
                                         PzPictureRec* picture) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // The record is filled by hand below and not through Answer, so the null test has to be made
    // here.
    PZ_TRY(Require(picture));
    if (const PzPicture* own = series.GetPointPicture(point - 1)) {
      *picture = own->GetRecord();
    } else {
      // Only `kind` is written for a point without its own picture. The other fields keep what the
      // host had in them, so it must look at `kind` first.
      picture->kind = PZCH_PICTURE_NONE;
    }
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChSetPointPicture(PzChHandle handle, int16_t number, int16_t point,
                                         const PzPictureRec* picture) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    PZ_TRY(Require(picture));
    // Stays null for PZCH_PICTURE_NONE, and the null reference is then handed to the series as "no
    // picture". That makes a record read from a point without a picture valid input for this
    // setter.
    PzRef<PzPicture> made;
    if (picture->kind != PZCH_PICTURE_NONE) {
      made = MakeRef<PzPicture>();
      // Leaves before the series is touched, so a picture that cannot be made does not cost the
      // point the one it has.
      PZ_TRY(made->SetRecord(*picture));
    }
    series.SetPointPicture(point - 1, made);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPointOffset(PzChHandle handle, int16_t number, int16_t point,
                                        float* offset) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(offset, series.GetPointOffset(point - 1));
  });
}

PzChResult PZCH_CALL PzChSetPointOffset(PzChHandle handle, int16_t number, int16_t point,
                                        float offset) {
  // The series judges the offset itself and its answer is passed on, which is why no test stands
  // here.
  return WithSeries(handle, number,
                    [&](PzSeries& series) { return series.SetPointOffset(point - 1, offset); });
}

PzChResult PZCH_CALL PzChResetCustomPoint(PzChHandle handle, int16_t number, int16_t point) {
  return WithSeries(handle, number, [&](PzSeries& series) { series.ResetCustomPoint(point - 1); });
}

PzChResult PZCH_CALL PzChResetCustomPointLabel(PzChHandle handle, int16_t number, int16_t point) {
  return WithSeries(handle, number,
                    [&](PzSeries& series) { series.ResetCustomPointLabel(point - 1); });
}

PzChResult PZCH_CALL PzChGetPointLabel(PzChHandle handle, int16_t number, int16_t point,
                                       char* buffer, int16_t size) {
  // Refused before the handle is looked at, so a bad point number gives this code even with a bad
  // handle. The other point functions here have no such test: they pass point 0 on to the series
  // as index -1.
  if (point < 1) return PZCH_E_NOT_ALLOWED;
  return WithSeries(handle, number, [&](PzSeries& series) {
    return AnswerText(buffer, size, TextOf(series.GetPointLabelText(point - 1)));
  });
}

PzChResult PZCH_CALL PzChSetPointLabel(PzChHandle handle, int16_t number, int16_t point,
                                       const char* text) {
  // The same lower bound as in PzChGetPointLabel, so a number that cannot be read cannot be set
  // either.
  if (point < 1) return PZCH_E_NOT_ALLOWED;
  return WithSeries(handle, number, [&](PzSeries& series) {
    return series.SetPointLabelText(point - 1, TextOf(text));
  });
}

PzChResult PZCH_CALL PzChGetPointLabelAttributes(PzChHandle handle, int16_t number, int16_t point,
                                                 int16_t* location, PzChFlag* custom_text,
                                                 int16_t* components, int16_t* leader) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesPointLabel& label = series.GetPointLabelSettings(point - 1);
    return AnswerAll(location, label.location, custom_text, label.custom_text, components,
                     label.components, leader, label.line);
  });
}

PzChResult PZCH_CALL PzChSetPointLabelAttributes(PzChHandle handle, int16_t number, int16_t point,
                                                 int16_t location, PzChFlag custom_text,
                                                 int16_t components, int16_t leader) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    series.SetPointLabelPlacement(point - 1, LabelLocation{location});
    // The braces build the flag type that the series expects from the host's plain PzChFlag. Text
    // flag and components travel in one call, placement and line style each in their own.
    series.SetPointLabelComponents(point - 1, {custom_text}, components);
    series.SetPointLabelLineStyle(point - 1, LeaderLine{leader});
  });
}

PzChResult PZCH_CALL PzChGetPointLabelOffset(PzChHandle handle, int16_t number, int16_t point,
                                             PzFPointRec* offset) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // The settings hold twips, as for the series label, so both kinds of offset reach the host in
    // the same unit.
    return Answer(offset, OffsetRecord(series.GetPointLabelSettings(point - 1).offset));
  });
}

PzChResult PZCH_CALL PzChSetPointLabelOffset(PzChHandle handle, int16_t number, int16_t point,
                                             const PzFPointRec* offset) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    PZ_TRY(Require(offset));
    PZ_TRY(RequireFinite(*offset));
    // Unlike SetLabelOffset in PzChSetSeriesLabelAttributes, this setter can refuse, and its
    // answer becomes the result.
    return series.SetPointLabelOffset(point - 1, OffsetInTwips(*offset));
  });
}

PzChResult PZCH_CALL PzChGetPointLabelFormatStrings(PzChHandle handle, int16_t number,
                                                    int16_t point, char* value_buffer,
                                                    int16_t value_size, char* percent_buffer,
                                                    int16_t percent_size) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    const PzSeriesPointLabel& label = series.GetPointLabelSettings(point - 1);
    // Both calls run before FirstError compares their results, so a value buffer that is too small
    // does not keep the percent code from being written. Both formats are dereferenced untested:
    // label settings must always carry them.
    return FirstError(AnswerCode(value_buffer, value_size, *label.value_format),
                      AnswerCode(percent_buffer, percent_size, *label.percent_format));
  });
}

PzChResult PZCH_CALL PzChSetPointLabelFormatStrings(PzChHandle handle, int16_t number,
                                                    int16_t point, const char* value_format,
                                                    const char* percent_format) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // One object serves for both codes. This holds only as long as SetPointLabelValueFormat keeps
    // no reference to it, because the second Compile overwrites the first code.
    const auto format = MakeRef<PzTextFormat>();
    PZ_TRY(Compile(value_format, *format));
    series.SetPointLabelValueFormat(point - 1, *format);
    // Compiled only after the value format has been set, so that one stays in force when the
    // percent code is refused.
    PZ_TRY(Compile(percent_format, *format));
    series.SetPointLabelPercentFormat(point - 1, *format);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPointLabelBackdrop(PzChHandle handle, int16_t number, int16_t point,
                                               PzBackdropRec* backdrop) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Null when the point has no backdrop of its own. The one kept under kAllPoints is then
    // reported, so the host gets the backdrop in effect and cannot tell from the record which of
    // the two it was.
    const PzBackdrop* own = series.GetPointLabelSettings(point - 1).backdrop.Get();
    return Answer(backdrop,
                  RecordOf(own ? own : series.GetPointLabelSettings(kAllPoints).backdrop.Get()));
  });
}

PzChResult PZCH_CALL PzChSetPointLabelBackdrop(PzChHandle handle, int16_t number, int16_t point,
                                               const PzBackdropRec* backdrop) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return UseBackdrop(
        backdrop, [&](PzRef<PzBackdrop> made) { series.SetPointLabelBackdrop(point - 1, made); });
  });
}

PzChResult PZCH_CALL PzChGetPointLabelFont(PzChHandle handle, int16_t number, int16_t point,
                                           PzFontRec* font) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // The font is dereferenced without a fallback, unlike the backdrop above, so the settings must
    // hold a font for whatever index they are asked for.
    return Answer(font, series.GetPointLabelSettings(point - 1).font->GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetPointLabelFont(PzChHandle handle, int16_t number, int16_t point,
                                           const PzFontRec* font) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Use makes a PzFont from the record and calls the lambda with it, so the series deals in
    // model objects and does not see the host's record.
    return Use<PzFont>(font,
                       [&](const PzFont& made) { series.SetPointLabelFont(point - 1, made); });
  });
}

PzChResult PZCH_CALL PzChGetPointLabelTextLayout(PzChHandle handle, int16_t number, int16_t point,
                                                 PzTextLayoutRec* layout) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    return Answer(layout, series.GetPointLabelSettings(point - 1).text_layout.GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetPointLabelTextLayout(PzChHandle handle, int16_t number, int16_t point,
                                                 const PzTextLayoutRec* layout) {
  return WithSeries(handle, number, [&](PzSeries& series) {
    // Works as for the font, with the layout built from the record before the series is called.
    return Use<PzTextLayout>(
        layout, [&](const PzTextLayout& made) { series.SetPointLabelTextLayout(point - 1, made); });
  });
}
