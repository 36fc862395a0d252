/*
 * Builds a list of chart settings, each with closures that set a sample value, read it back as
 * text and call the getter with null pointers. Pair serves numbers and records, Text serves
 * strings, and both pass the chart first, then the numbers that pick an axis, series or point,
 * then the values. Pair makes the expected text with the same Describe that formats what the
 * getter gives, so a caller can compare two strings.
 */
#include "support/api/property_table.h"

#include <cstdio>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace pz::test {
namespace {

// Numbers to two decimals, which is all that survives a change of unit; other records as bytes.
template <class T>
std::string Describe(const T& value) {
  char text[32];
  std::string all;
  if constexpr (std::is_arithmetic_v<T>) {
    // An int16_t 2 gives "2.00 ", and the closing space keeps it apart from the next value when
    // Pair joins several.
    std::snprintf(text, sizeof text, "%.2f ", static_cast<double>(value));
    all = text;
  } else if constexpr (std::is_same_v<T, PzFPointRec>) {
    all = Describe(float{value.x}) + Describe(float{value.y});
  } else if constexpr (std::is_same_v<T, PzFRectRec>) {
    all = Describe(value.min) + Describe(value.max);
  } else {
    // A byte 7 at offset 4 adds "4:7 ". Zero bytes add nothing, but the offsets still show where
    // the others stand; a record of zeros describes as an empty string.
    for (size_t i = 0; i < sizeof value; ++i) {
      const int byte = reinterpret_cast<const unsigned char*>(&value)[i];
      std::snprintf(text, sizeof text, "%zu:%d ", i, byte);
      if (byte != 0) all += text;
    }
  }
  return all;
}

// Records cross by address.
template <class T>
auto Pass(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else {
    return &value;
  }
}

// `where` holds the numbers that follow the handle.
template <class Where, class... Values>
Property Pair(const char* name, auto get, auto set, Where where, Values... values) {
  // Unpacks the tuple into separate arguments: where {2, 3} and one value v give function(chart,
  // 2, 3, v), and an empty tuple gives function(chart, v).
  const auto call = [where](auto function, PzChHandle chart, auto... rest) {
    return std::apply([&](auto... at) { return function(chart, at..., rest...); }, where);
  };
  return {name, [=](PzChHandle chart) { return call(set, chart, Pass(values)...); },
          [=](PzChHandle chart, std::string& text) {
            // The tuple supplies one zeroed object for each value type, and taking them by value
            // gives each a variable of its own for the getter to fill. Bytes that the getter
            // leaves alone stay zero and so drop out of a record's description.
            return std::apply(
                [&](Values... read) {
                  const PzChResult result = call(get, chart, &read...);
                  text = (Describe(read) + ...);
                  return result;
                },
                std::tuple<Values...>());
          },
          [=](PzChHandle chart) { return call(get, chart, static_cast<Values*>(nullptr)...); },
          (Describe(values) + ...)};
}

template <class Where>
Property Text(const char* name, auto get, auto set, Where where, const char* value) {
  const auto call = [where](auto function, PzChHandle chart, auto... rest) {
    return std::apply([&](auto... at) { return function(chart, at..., rest...); }, where);
  };
  // Only the pointer to the string is captured, so the string must outlive the property; the table
  // passes literals. The expected text is a copy.
  return {name, [=](PzChHandle chart) { return call(set, chart, value); },
          [=](PzChHandle chart, std::string& text) {
            char buffer[64] = "";
            // The size goes along as an int16_t, 64 here. The buffer starts as an empty string, so
            // a getter that writes nothing gives empty text and not stray characters.
            const PzChResult result = call(get, chart, buffer, int16_t{sizeof buffer});
            text = buffer;
            return result;
          },
          [=](PzChHandle chart) { return call(get, chart, nullptr, int16_t{64}); }, value};
}

Property NotInFiles(Property property) {
  property.in_files = false;
  return property;
}

// Each call gives a record that differs from all before it, so that no two settings can be mixed
// up.
class Samples {
 public:
  PzColorRec Color() { return {Next(), 120, 30, 0}; }
  PzBrushRec Brush() { return SolidBrush(Next()); }
  PzPenRec Pen(int16_t style = PZCH_PEN_SOLID) { return PenOf(Next(), style); }
  PzFontRec Font() { return {"Arial", 7, PZCH_FONT_ITALIC, 0, Next(), 0, 90}; }
  PzTextLayoutRec Layout() {
    return {PZCH_ALIGN_RIGHT, PZCH_ALIGN_TOP, PZCH_TEXT_HORIZONTAL, static_cast<int16_t>(Next())};
  }
  PzMarkerRec Marker() { return {3, PZCH_MARKER_FILLED_DIAMOND, Pen(), 8}; }
  PzPictureRec NoPicture() { return {PZCH_PICTURE_NONE, PZCH_PLACE_BEST_FIT, -1}; }
  PzBackdropRec Backdrop() {
    // The sum is an int, which the braces would refuse to narrow without the cast. This number is
    // taken before the three in the record below, so the first backdrop uses 1 here, giving 101,
    // then 2, 3 and 4.
    const PzColorRec pale{255, 255, static_cast<uint16_t>(Next() + 100), 0};
    return {{PZCH_SHADOW_DROP, Brush(), 0, 1, 2},
            {PZCH_FRAME_SINGLE, Color(), pale, 0, 1},
            {PZCH_FILL_GRADIENT, Brush(), {PZCH_GRADIENT_VERTICAL, pale, pale}, NoPicture()}};
  }

 private:
  // Counts before it returns, so the first number is 1, not a zero that Describe would leave out.
  uint16_t Next() { return ++count_; }
  uint16_t count_ = 0;
};

// Commas inside braces split a macro's arguments, but __VA_ARGS__ puts them back as they were. The
// name is pasted as written, so 3DView, no identifier by itself, still makes PzChGet3DView.
#define PAIR(name, ...) Pair(#name, PzChGet##name, PzChSet##name, __VA_ARGS__)
#define TEXT_PAIR(name, ...) Text(#name, PzChGet##name, PzChSet##name, __VA_ARGS__)

// Pair takes its types from the values and gives the getter pointers to them, so a plain 2 would
// hand over an int* where an int16_t* is wanted. A minus sign in front would turn the result back
// into an int.
constexpr int16_t operator""_w(unsigned long long word) { return static_cast<int16_t>(word); }
constexpr int16_t kTrue = PZCH_TRUE;

std::vector<Property> MakeProperties() {
  Samples a;
  // These tuples fill where. Their numbers are passed by value and convert to the parameter's
  // type, so plain ints do. With point, PointOffset is set through (chart, 2, 3, 0.25f).
  const std::tuple chart{};
  const std::tuple x{PZCH_AXIS_X, 0};
  const std::tuple y{PZCH_AXIS_Y, 0};
  const std::tuple y_labels{PZCH_AXIS_Y, 0, 1};
  const std::tuple series{2};
  const std::tuple point{2, 3};
  const std::tuple all_points{1, 0};
  // Braces evaluate the entries in order, so TitleBackdrop takes numbers 1 to 4, TitleFont 5 and
  // TitleTextLayout 6. Samples within one PAIR may be taken in another order, but the expected
  // text comes from the values passed and follows them.
  return {
      TEXT_PAIR(Title, chart, "Sales"),
      PAIR(TitleLocation, chart, 2_w, 8_w, PzFRectRec{{0.5, 0}, {3.5, 1}}),
      PAIR(TitleBackdrop, chart, a.Backdrop()),
      PAIR(TitleFont, chart, a.Font()),
      PAIR(TitleTextLayout, chart, a.Layout()),
      TEXT_PAIR(Footnote, chart, "Source"),
      PAIR(FootnoteLocation, chart, 3_w, 8_w, PzFRectRec{{0, 2}, {2, 3}}),
      PAIR(FootnoteBackdrop, chart, a.Backdrop()),
      PAIR(FootnoteFont, chart, a.Font()),
      PAIR(FootnoteTextLayout, chart, a.Layout()),
      PAIR(LegendLocation, chart, 4_w, 8_w, PzFRectRec{{0, 0.5}, {2, 3}}),
      PAIR(LegendBackdrop, chart, a.Backdrop()),
      PAIR(LegendFont, chart, a.Font()),
      PAIR(LegendTextLayout, chart, a.Layout()),
      PAIR(TextLengthType, chart, 1_w),
      PAIR(ChartBackdrop, chart, a.Backdrop()),

      PAIR(PlotBackdrop, chart, a.Backdrop()),
      PAIR(AngleUnits, chart, 2_w),
      PAIR(UniformAxes, chart, 0_w),
      PAIR(Projection, chart, 2_w),
      PAIR(3DView, chart, 50.f, 20.f),
      PAIR(Perspective, chart, PzFPoint3Rec{0.25, 1, 3}),
      PAIR(PlotRatios, chart, 1.5f, 0.75f),
      PAIR(PlotGaps, chart, 0.25f, 1.5f, 2.f),
      PAIR(BaseAttributes, chart, 4.f, a.Brush(), a.Pen()),
      PAIR(WallAttributes, chart, 2.f, a.Brush(), a.Pen()),
      PAIR(PlotClockwise, chart, 0_w),
      PAIR(StartingAngle, chart, 50.f),
      PAIR(ScaleAngle, chart, -150.f),
      PAIR(PieAttributes, chart, 0.5f, 0.75f),
      PAIR(DoughnutAttributes, chart, 0.25f, 6_w),
      PAIR(SubPlotLabelPosition, chart, 2_w),
      PAIR(PlotSort, chart, 2_w),
      PAIR(PlotWeighting, chart, 2_w, 0_w),
      PAIR(BubbleAttributes, chart, 0.25f),

      PAIR(AmbientLight, chart, 0.5f),
      PAIR(EdgeLight, chart, 5_w, 0.25f),
      PAIR(SurfaceOptions, chart, 3_w, 1_w, 4_w, 2_w, 0_w),
      PAIR(SurfaceAttributes, chart, a.Brush(), a.Pen()),
      PAIR(ElevationOptions, chart, kTrue, 2_w, 3_w),
      PAIR(ContourGradientColors, chart, a.Color(), a.Color(), a.Color(), a.Color()),
      PAIR(ContourOptions, chart, 1_w, 1_w, 7_w),

      PAIR(AxisType, y, 0_w, 0_w, 3_w, 1_w),
      PAIR(AxisValueScale, y, 0_w, -10.0, 70.0, 4_w, 2_w),
      PAIR(AxisCategoryScale, x, 0_w, 2_w, 3_w, 5_w),
      PAIR(AxisDateScale, std::tuple{PZCH_AXIS_Z, 0}, 0_w, 100.0, 200.0, 4_w, 2_w, 2_w, 3_w, 6_w),
      PAIR(AxisIntersection, y, 0_w, 2.0, 3_w),
      PAIR(AxisPen, y, a.Pen(PZCH_PEN_DOT)),
      PAIR(AxisGrid, x, a.Pen(PZCH_PEN_DASH), a.Pen()),
      PAIR(AxisTicks, y, 3.f, 2_w),
      PAIR(AxisLabelBackdrop, y_labels, a.Backdrop()),
      PAIR(AxisLabelFont, y_labels, a.Font()),
      TEXT_PAIR(AxisLabelFormatString, y_labels, "0.0"),
      PAIR(AxisLabelTextLayout, y_labels, 0_w, 9_w, a.Layout()),
      TEXT_PAIR(AxisTitle, x, "Month"),
      PAIR(AxisTitleBackdrop, x, a.Backdrop()),
      PAIR(AxisTitleFont, x, a.Font()),
      PAIR(AxisTitleTextLayout, x, a.Layout()),
      PAIR(AxisTitleVisible, x, kTrue),

      TEXT_PAIR(SeriesLegendText, series, "North"),
      PAIR(SeriesPen, series, a.Pen(PZCH_PEN_DASH_DOT)),
      PAIR(SeriesPosition, std::tuple{4}, 0_w, 2_w, 3_w, 2_w),
      PAIR(SeriesSecondaryAxis, std::tuple{1}, 2_w),
      PAIR(SeriesBarAttributes, series, 6_w, 0.5f),
      PAIR(SeriesMarkersAndLines, series, 0_w, 2_w, 3_w),
      PAIR(SeriesSmoothing, series, 2_w, 5_w),
      PAIR(SeriesGuideLines, std::tuple{2, PZCH_AXIS_X}, 2_w),
      PAIR(SeriesGuideLines, std::tuple{2, PZCH_AXIS_Y}, 3_w),
      PAIR(SeriesGuideLines, std::tuple{2, PZCH_AXIS_Z}, 4_w),
      PAIR(SeriesGuideLinePen, series, a.Pen(PZCH_PEN_DIT)),
      PAIR(SeriesHiLoAttributes, series, a.Color(), a.Color()),
      PAIR(SeriesStatLines, series, 21_w),
      PAIR(SeriesStatLinesStyle, std::tuple{2, PZCH_STAT_MEAN}, 5_w),
      NotInFiles(PAIR(SeriesStatLinesAttributes, std::tuple{3}, a.Color(), 2.f)),
      PAIR(SeriesShadow, series, int32_t{77}),
      TEXT_PAIR(SeriesLabel, series, "Best"),
      PAIR(SeriesLabelAttributes, series, 8_w, 2_w, PzFPointRec{0.25, -0.5}),
      PAIR(SeriesLabelBackdrop, series, a.Backdrop()),
      PAIR(SeriesLabelFont, series, a.Font()),
      PAIR(SeriesLabelTextLayout, series, a.Layout()),

      PAIR(SeriesMarkersAndLines, std::tuple{1}, 0_w, 3_w, kTrue),  // Or layouts choose the marker.
      PAIR(PointAttributes, all_points, a.Brush(), a.Pen(), a.Marker()),
      PAIR(PointAttributesEx, point, a.Brush(), a.Pen(),
           PzMarkerRecEx{a.Marker(), a.Color(), a.NoPicture()}),
      PAIR(PointOffset, point, 0.25f),
      PAIR(PointLabelAttributes, all_points, 3_w, 0_w, 5_w, 1_w),
      NotInFiles(PAIR(PointLabelFont, all_points, a.Font())),
      TEXT_PAIR(PointLabel, point, "Peak"),
      PAIR(PointLabelAttributes, point, 2_w, 6_w, 9_w, 2_w),
      PAIR(PointLabelOffset, point, PzFPointRec{-0.25, 0.5}),
      PAIR(PointLabelBackdrop, point, a.Backdrop()),
      PAIR(PointLabelFont, point, a.Font()),
      PAIR(PointLabelTextLayout, point, a.Layout()),
  };
}

}  // namespace

const std::vector<Property>& AllProperties() {
  // Built on the first call and kept until the program ends, so the reference stays valid and the
  // samples keep their numbers.
  static const std::vector<Property> properties = MakeProperties();
  return properties;
}

std::string Read(const Property& property, PzChHandle chart) {
  std::string text;
  const PzChResult result = property.get(chart, text);
  // On failure, whatever text the getter left is dropped for the code, as in "error 5".
  return result == PZCH_OK ? text : "error " + std::to_string(result);
}

}  // namespace pz::test
