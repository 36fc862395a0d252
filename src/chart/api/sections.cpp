/*
 * Exported C functions for a chart's title, footnote and legend, and for measuring texts. Most of
 * them only name the section, by a pointer to the chart's accessor such as &PzChart::GetTitle, and
 * leave the work to the shared templates above them. These go through WithSection, which finds the
 * chart, calls the accessor and runs a lambda on the section. The text length functions work apart
 * from that: FindText fetches a text from the chart, a series or an axis, and PzChGetTextLength
 * turns it into a buffer size.
 */
#include "pzchart/sections.h"

#include <algorithm>

#include "chart/api/export_values.h"
#include "chart/api/label_levels.h"
#include "chart/api/section_location.h"

using namespace pz;

namespace {

// `find` is the chart's accessor of a section.
template <class Find, class Body>
PzChResult WithSection(PzChHandle handle, Find find, const Body& body) {
  // The section is passed on with its concrete type, so a body may ask for PzChartText,
  // PzChartLegend or just their common base PzChartSection. A body that asks for more than the
  // accessor returns does not compile.
  return WithChart(handle, [&](PzChart& chart) {
    auto& section = (chart.*find)();
    // Keeps the section alive until the body has returned, even if something the body sets off
    // makes the chart let go of it.
    const PzRef<PzChartSection> held = &section;
    return body(section, chart);
  });
}

PzChResult GetText(PzChHandle handle, auto find, char* buffer, int16_t size) {
  return WithSection(handle, find, [&](PzChartText& section, PzChart&) {
    const PzString* text = section.TextBlock().GetTextSource();
    // A section that never got a text source answers kNotPresent, which a host can tell apart from
    // a text that is merely empty.
    return text ? AnswerText(buffer, size, TextOf(text)) : PzError::kNotPresent;
  });
}

PzChResult SetText(PzChHandle handle, auto find, const char* text) {
  return WithSection(handle, find, [&](PzChartText& section, PzChart&) {
    section.TextBlock().SetText(TextOf(text));
    // Visibility follows the text: setting "Sales" shows the section and setting "" hides it. A
    // host that wants a hidden section with text has to hide it through the location setter after
    // setting the text.
    section.SetVisible({OneIf(!TextOf(text).empty())});
  });
}

// `record` is a font or a text layout.
PzChResult SetStyle(PzChHandle handle, auto find, const auto* record) {
  return WithSection(handle, find, [&](PzChartText& section, PzChart&) {
    // The text block does not stand for the section, so the section is told by the callback that
    // its content changed. One template covers both record types, because ChangeBlock picks its
    // work by the type of `record`.
    return ChangeBlock(section.TextBlock(), record, [&] { section.ContentChanged(); });
  });
}

PzChResult SetBackdrop(PzChHandle handle, auto find, const PzBackdropRec* backdrop) {
  return WithSection(handle, find, [&](PzChartSection& section, PzChart&) {
    // Needs nothing beyond the base class, so the legend shares it with the two text sections.
    return UseBackdrop(backdrop, [&](PzRef<PzBackdrop> made) { section.SetBackdrop(*made); });
  });
}

PzChResult GetLocation(PzChHandle handle, auto find, PzChFlag* visible, int16_t* type,
                       PzFRectRec* rect) {
  return WithSection(handle, find, [&](PzChartSection& section, PzChart& chart) {
    // The section needs the chart to work out its place. RecordOf then turns the rectangle into
    // the user's unit, the same one that SetLocation expects.
    const PzSectionLocation location = section.GetLocation(chart);
    return AnswerAll(visible, location.visible, type, location.type, rect, RecordOf(location));
  });
}

PzChResult SetLocation(PzChHandle handle, auto find, PzChFlag visible, int16_t type,
                       const PzFRectRec* rect) {
  return WithSection(handle, find, [&](PzChartSection& section, PzChart& chart) {
    // All tests of the rectangle are made in SetSectionLocation. The plain number from the host
    // becomes a Location here.
    return SetSectionLocation(section, chart, visible, Location{type}, rect);
  });
}

// Leaves `text` as it is for a kind that names none.
PzChResult FindText(PzChHandle handle, int16_t kind, int16_t first, int16_t second, int16_t third,
                    std::string& text) {
  // For the kinds that belong to a series, `first` is the series number. The getter's result lands
  // in `text` only if the series is found, otherwise the lookup error is returned.
  const auto of_series = [&](auto get) {
    return WithSeries(handle, first,
                      [&](PzSeries& series, PzChart& chart) { text = get(series, chart); });
  };
  // Hosts count from 1, so a `second` of 0 gives -1 and is caught by the point kinds below. The
  // other kinds ignore it.
  const int point = second - 1;
  switch (kind) {
    case PZCH_LENGTH_OF_TITLE:
      return WithChart(handle,
                       [&](PzChart& chart) { text = chart.GetTitle().TextBlock().GetText(); });
    case PZCH_LENGTH_OF_FOOTNOTE:
      return WithChart(handle,
                       [&](PzChart& chart) { text = chart.GetFootnote().TextBlock().GetText(); });
    case PZCH_LENGTH_OF_LEGEND_TEXT:
      return of_series([](PzSeries& series, PzChart&) { return series.LegendText().GetText(); });
    case PZCH_LENGTH_OF_SERIES_LABEL:
      return of_series([](PzSeries& series, PzChart&) { return series.Label().GetText(); });
    case PZCH_LENGTH_OF_SERIES_NAME:
      return of_series([](PzSeries& series, PzChart&) { return series.GetName(); });
    case PZCH_LENGTH_OF_POINT_LABEL:
      // No such point means no text, not an error: `text` stays empty and the caller reports a
      // length of 1.
      if (point < 0) return PZCH_OK;
      return of_series(
          [&](PzSeries& series, PzChart&) { return TextOf(series.GetPointLabelText(point)); });
    case PZCH_LENGTH_OF_POINT_NAME:
      if (point < 0) return PZCH_OK;
      return of_series([&](PzSeries&, PzChart& chart) {
        // The name comes from the data source and not from the series, yet `first` must still name
        // an existing series for the call to get this far.
        return PzSeries::GetPointName(*chart.GetDataSource(), point);
      });
    case PZCH_LENGTH_OF_AXIS_FORMAT:
      // The only kind that uses `third`. `first` is passed on here just as it is for the axis
      // title.
      return WithLabelLevel(handle, first, third, [&](PzAxisScaleBlock& block, PzAxis&) {
        text = TextOf(block.GetFormatCode());
        return PzError::kOk;
      });
    case PZCH_LENGTH_OF_AXIS_TITLE:
      return WithAxis(handle, first, [&](PzAxis& axis) { text = axis.Title().GetText(); });
    // An unknown kind succeeds with an empty text, so it too is reported as length 1.
    default: return PZCH_OK;
  }
}

}  // namespace

PzChResult PZCH_CALL PzChGetTitle(PzChHandle handle, char* buffer, int16_t size) {
  return GetText(handle, &PzChart::GetTitle, buffer, size);
}

PzChResult PZCH_CALL PzChSetTitle(PzChHandle handle, const char* text) {
  // An empty title also hides the section, as SetText ties the two together.
  return SetText(handle, &PzChart::GetTitle, text);
}

PzChResult PZCH_CALL PzChGetTitleLocation(PzChHandle handle, PzChFlag* visible, int16_t* location,
                                          PzFRectRec* rect) {
  return GetLocation(handle, &PzChart::GetTitle, visible, location, rect);
}

PzChResult PZCH_CALL PzChSetTitleLocation(PzChHandle handle, PzChFlag visible, int16_t location,
                                          const PzFRectRec* rect) {
  return SetLocation(handle, &PzChart::GetTitle, visible, location, rect);
}

PzChResult PZCH_CALL PzChGetTitleBackdrop(PzChHandle handle, PzBackdropRec* backdrop) {
  // Reads straight from the chart, without WithSection, since nothing is changed that could make
  // the chart drop the section.
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(backdrop, chart.GetTitle().GetBackdrop().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetTitleBackdrop(PzChHandle handle, const PzBackdropRec* backdrop) {
  return SetBackdrop(handle, &PzChart::GetTitle, backdrop);
}

PzChResult PZCH_CALL PzChGetTitleFont(PzChHandle handle, PzFontRec* font) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(font, chart.GetTitle().TextBlock().GetFont().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetTitleFont(PzChHandle handle, const PzFontRec* font) {
  return SetStyle(handle, &PzChart::GetTitle, font);
}

PzChResult PZCH_CALL PzChGetTitleTextLayout(PzChHandle handle, PzTextLayoutRec* layout) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(layout, chart.GetTitle().TextBlock().GetTextLayout().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetTitleTextLayout(PzChHandle handle, const PzTextLayoutRec* layout) {
  return SetStyle(handle, &PzChart::GetTitle, layout);
}

PzChResult PZCH_CALL PzChGetFootnote(PzChHandle handle, char* buffer, int16_t size) {
  return GetText(handle, &PzChart::GetFootnote, buffer, size);
}

PzChResult PZCH_CALL PzChSetFootnote(PzChHandle handle, const char* text) {
  // Shows or hides the footnote along with its text, just as for the title.
  return SetText(handle, &PzChart::GetFootnote, text);
}

PzChResult PZCH_CALL PzChGetFootnoteLocation(PzChHandle handle, PzChFlag* visible,
                                             int16_t* location, PzFRectRec* rect) {
  return GetLocation(handle, &PzChart::GetFootnote, visible, location, rect);
}

PzChResult PZCH_CALL PzChSetFootnoteLocation(PzChHandle handle, PzChFlag visible, int16_t location,
                                             const PzFRectRec* rect) {
  return SetLocation(handle, &PzChart::GetFootnote, visible, location, rect);
}

PzChResult PZCH_CALL PzChGetFootnoteBackdrop(PzChHandle handle, PzBackdropRec* backdrop) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(backdrop, chart.GetFootnote().GetBackdrop().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetFootnoteBackdrop(PzChHandle handle, const PzBackdropRec* backdrop) {
  return SetBackdrop(handle, &PzChart::GetFootnote, backdrop);
}

PzChResult PZCH_CALL PzChGetFootnoteFont(PzChHandle handle, PzFontRec* font) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(font, chart.GetFootnote().TextBlock().GetFont().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetFootnoteFont(PzChHandle handle, const PzFontRec* font) {
  return SetStyle(handle, &PzChart::GetFootnote, font);
}

PzChResult PZCH_CALL PzChGetFootnoteTextLayout(PzChHandle handle, PzTextLayoutRec* layout) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(layout, chart.GetFootnote().TextBlock().GetTextLayout().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetFootnoteTextLayout(PzChHandle handle, const PzTextLayoutRec* layout) {
  return SetStyle(handle, &PzChart::GetFootnote, layout);
}

PzChResult PZCH_CALL PzChGetLegendLocation(PzChHandle handle, PzChFlag* visible, int16_t* location,
                                           PzFRectRec* rect) {
  // The legend has no text block, but its place is handled by the base class like that of the
  // other sections.
  return GetLocation(handle, &PzChart::GetLegend, visible, location, rect);
}

PzChResult PZCH_CALL PzChSetLegendLocation(PzChHandle handle, PzChFlag visible, int16_t location,
                                           const PzFRectRec* rect) {
  return SetLocation(handle, &PzChart::GetLegend, visible, location, rect);
}

PzChResult PZCH_CALL PzChGetLegendBackdrop(PzChHandle handle, PzBackdropRec* backdrop) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(backdrop, chart.GetLegend().GetBackdrop().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetLegendBackdrop(PzChHandle handle, const PzBackdropRec* backdrop) {
  return SetBackdrop(handle, &PzChart::GetLegend, backdrop);
}

PzChResult PZCH_CALL PzChGetLegendFont(PzChHandle handle, PzFontRec* font) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(font, chart.GetLegend().GetFont().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetLegendFont(PzChHandle handle, const PzFontRec* font) {
  return WithSection(handle, &PzChart::GetLegend, [&](PzChartLegend& legend, PzChart&) {
    // The legend owns its font directly, so SetStyle, which works on a text block, cannot serve
    // here. The font is built from the record and given to the legend's own setter.
    return Use<PzFont>(font, [&](const PzFont& made) { legend.SetFont(made); });
  });
}

PzChResult PZCH_CALL PzChGetLegendTextLayout(PzChHandle handle, PzTextLayoutRec* layout) {
  return WithChart(handle, [&](PzChart& chart) {
    return Answer(layout, chart.GetLegend().GetTextLayout().GetRecord());
  });
}

PzChResult PZCH_CALL PzChSetLegendTextLayout(PzChHandle handle, const PzTextLayoutRec* layout) {
  return WithSection(handle, &PzChart::GetLegend, [&](PzChartLegend& legend, PzChart&) {
    // Goes the same way as the legend's font, for the same reason.
    return Use<PzTextLayout>(layout, [&](const PzTextLayout& made) { legend.SetTextLayout(made); });
  });
}

PzChResult PZCH_CALL PzChGetTextLengthType(PzChHandle handle, int16_t* type) {
  return WithChart(handle, [&](PzChart& chart) { return Answer(type, chart.GetTextLengthType()); });
}

PzChResult PZCH_CALL PzChSetTextLengthType(PzChHandle handle, int16_t type) {
  return WithChart(handle, [&](PzChart& chart) {
    // The option is changed in place, so the chart has to be told what it affects: both the places
    // of things and the plot.
    Change(chart, chart.Options().text_length_type, TextLengthType{type},
           ChartChange::kPlaces | ChartChange::kPlot);
  });
}

PzChResult PZCH_CALL PzChGetTextLength(PzChHandle handle, int16_t kind, int16_t first,
                                       int16_t second, int16_t third, int32_t /*reserved*/,
                                       uint16_t* length) {
  std::string text;
  const PzChResult result = FindText(handle, kind, first, second, third, text);
  // The lookup runs first, so its error wins over the missing pointer. A null `length` is reported
  // as such only when the text itself was found.
  if (!length) return result == PZCH_OK ? PZCH_E_INVALID_ARGUMENT : result;
  *length = static_cast<uint16_t>(std::min<size_t>(text.size() + 1, UINT16_MAX));
  // By now `length` has been written even if the lookup failed. It counts the closing null:
  // "Sales" gives 6, an empty or unfound text 1, and a text of 70000 bytes is held at 65535
  // instead of wrapping round to a small number.
  return result;
}
