/*
 * Pins down the chart library's rules call by call: error codes for parts that do not exist,
 * ranges that numbers are held to, and refusals that must leave the chart as it was. Most tests
 * use the Rules fixture's chart, change it through a setter and compare a getter's outputs, saved
 * bytes, pixels or event counts. Get unpacks getters whose outputs share one type, while Reads
 * turns mixed outputs into bytes. FiniteCases lists setters by name for the test that feeds them
 * NaN and infinities, and its rows run in order on one chart.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "support/api/property_table.h"
#include "support/hosted_chart.h"

namespace pz::test {
namespace {

constexpr PzBrushRec kBrush = SolidBrush(1);
constexpr PzPenRec kPen = PenOf(2);

// What a getter with that many outputs of one type gives.
template <class T, size_t kCount>
std::array<T, kCount> Get(auto get, auto... where) {
  // The arguments in `where` go first and the addresses of the array's elements follow: Get<float,
  // 3>(PzChGetPlotGaps, chart) calls PzChGetPlotGaps(chart, &a, &b, &c). A failing getter is
  // recorded as a test failure, but the array is still returned, holding zeros where nothing was
  // written.
  std::array<T, kCount> values{};
  EXPECT_EQ(std::apply([&](auto&... value) { return get(where..., &value...); }, values), PZCH_OK);
  return values;
}
using Floats2 = std::array<float, 2>;
using Floats3 = std::array<float, 3>;
using Words2 = std::array<int16_t, 2>;
using Words3 = std::array<int16_t, 3>;
using Words4 = std::array<int16_t, 4>;

class Rules : public testing::Test {
 protected:
  // Must stay above `chart`: members are initialised in the order they are declared, and the
  // handle is taken from this object.
  HostedChart hosted;
  const PzChHandle chart = hosted;
};

TEST_F(Rules, PartsThatDoNotExistHaveTheirOwnCodes) {
  // A marker value. The refused getters below must leave it alone, which the later comparison with
  // 99 confirms.
  int16_t word = 99;
  PzFontRec font;
  PzBackdropRec backdrop;
  char text[8];
  EXPECT_EQ(PzChGetAxisTitleVisible(chart, 4, 0, &word), PZCH_E_NO_SUCH_AXIS);
  EXPECT_EQ(PzChGetSeriesGuideLines(chart, 1, PZCH_AXIS_Y2, &word), PZCH_E_NO_SUCH_AXIS);
  EXPECT_EQ(PzChGetSeriesType(chart, 0, &word), PZCH_E_NO_SUCH_SERIES);
  // The low 16 bits of 0x10001 are 1, so an index cut to 16 bits would reach series 1, which
  // exists, instead of being refused.
  EXPECT_EQ(PzChSetSeriesShadow(chart, 0x10001, 1), PZCH_E_NO_SUCH_SERIES);
  EXPECT_EQ(PzChGetSeriesTypeByChartType(chart, 1, 27, &word), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(word, 99);
  // Label 2 of this axis does not exist for the font getter, which answers PZCH_E_OUT_OF_MEMORY,
  // while the backdrop getter accepts the same place. Hosts see these codes, so the difference is
  // held as it is.
  EXPECT_EQ(PzChGetAxisLabelFont(chart, PZCH_AXIS_Y, 0, 2, &font), PZCH_E_OUT_OF_MEMORY);
  EXPECT_EQ(PzChGetAxisLabelBackdrop(chart, PZCH_AXIS_Y, 0, 2, &backdrop), PZCH_OK);
  EXPECT_EQ(PzChGetPointName(0, 1, 0, text, sizeof text), PZCH_E_NOT_ALLOWED);
  EXPECT_EQ(PzChSetPointLabel(0, 1, 0, "a"), PZCH_E_NOT_ALLOWED);
  // Point 0 is refused an offset, whereas FiniteCases gives one to point 3 of series 2.
  EXPECT_EQ(PzChSetPointOffset(chart, 1, 0, 1), PZCH_E_NOT_ALLOWED);
}

TEST_F(Rules, NumbersAreHeldToTheirRanges) {
  // Numbers out of range are moved to the nearest bound and not refused: -3 becomes -1 and 500
  // becomes 100. The lower bound of the first gap depends on the chart type, as the same getter
  // shows after the switch to 3D bars, where -0.5 becomes 0.
  PzChSetPlotGaps(chart, -3, 0.5, 500);
  EXPECT_EQ((Get<float, 3>(PzChGetPlotGaps, chart)), (Floats3{-1, 0.5, 100}));
  PzChSetChartType(chart, PZCH_TYPE_BAR_3D);
  PzChSetPlotGaps(chart, -0.5, 1, 1);
  EXPECT_EQ((Get<float, 3>(PzChGetPlotGaps, chart)), (Floats3{0, 1, 1}));
  PzChSetPlotRatios(chart, 0, 50);
  EXPECT_EQ((Get<float, 2>(PzChGetPlotRatios, chart)), (Floats2{0.05f, 20}));
  // The two angles are treated differently. The first wraps round the circle, so 400 becomes 400 -
  // 360 = 40, while the second stops at its limit, so 120 becomes 90.
  PzChSet3DView(chart, 400, 120);
  EXPECT_EQ((Get<float, 2>(PzChGet3DView, chart)), (Floats2{40, 90}));
  // The value 3 is no known kind of smoothing and falls back to 0, and 80 is held to 50.
  PzChSetSeriesSmoothing(chart, 1, 3, 80);
  EXPECT_EQ((Get<int16_t, 2>(PzChGetSeriesSmoothing, chart, 1)), (Words2{0, 50}));
  // A flag of 5 reads back as -1. Other getters report a set flag as 1, as the category scale does
  // below, so the number that stands for true belongs to the single getter.
  PzChSetElevationOptions(chart, 5, 40, -3);
  EXPECT_EQ((Get<int16_t, 3>(PzChGetElevationOptions, chart)), (Words3{-1, 32, 0}));
  PzChSetAxisCategoryScale(chart, PZCH_AXIS_X, 0, PZCH_TRUE, 0, -4, 0);
  EXPECT_EQ((Get<int16_t, 4>(PzChGetAxisCategoryScale, chart, PZCH_AXIS_X, 0)),
            (Words4{1, 1, 1, 0}));

  float size;
  int16_t word;
  PzChSetAxisTicks(chart, PZCH_AXIS_X, 0, 100, 1);
  PzChGetAxisTicks(chart, PZCH_AXIS_X, 0, &size, &word);
  EXPECT_FLOAT_EQ(size, 72);
  // 1000 is held to 360 and -5 to 0. The getter hands its word and its float to the variables used
  // for the ticks, so their order in the call matters.
  PzChSetSeriesBarAttributes(chart, 1, 1000, -5);
  PzChGetSeriesBarAttributes(chart, 1, &word, &size);
  EXPECT_EQ(std::pair(word, size), std::pair(int16_t{360}, 0.f));
  PzBrushRec brush;
  // The pen goes in dotted and the same variable takes the getter's answer, so a solid style at
  // the end can only have come from the chart: walls do not keep the dotted style.
  PzPenRec pen = PenOf(1, PZCH_PEN_DOT);
  PzChSetWallAttributes(chart, -2, &kBrush, &pen);
  PzChGetWallAttributes(chart, &size, &brush, &pen);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(int{pen.style}, PZCH_PEN_SOLID);

  // Values beyond either end go to the nearest unit: 3 reads back as grads and -1 as degrees.
  // Radians, which is in range, stays as given.
  for (const auto& [given, held] : {std::pair<int16_t, int16_t>{3, PZCH_ANGLE_GRADS},
                                    {-1, PZCH_ANGLE_DEGREES},
                                    {PZCH_ANGLE_RADIANS, PZCH_ANGLE_RADIANS}}) {
    PzChSetAngleUnits(chart, given);
    EXPECT_EQ((Get<int16_t, 1>(PzChGetAngleUnits, chart)[0]), held) << given;
  }
}

TEST_F(Rules, WhatIsRefusedChangesNothing) {
  PzChLayout(chart);
  // Gives the label format a known, valid value. The unclosed quote in the list below is aimed at
  // the same label, so a refused call that cleared or replaced the format would show in the saved
  // bytes.
  PzChSetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, "0");
  const std::string before = SavedBytes(chart);
  // Drops the events of the preparation, so the count at the end covers the refused calls alone.
  hosted.TakeEvents();
  // One rectangle reaches 40 across, one has its first corner to the right of its second, and one
  // has a NaN coordinate. They go to the title, legend and plot in that order.
  const PzFRectRec outside{{1, 1}, {40, 2}}, reversed{{2, 1}, {1, 2}}, unknown{{1, 1}, {NAN, 2}};
  // Each eye breaks one limit: 0.4 is too near in the third coordinate, and 1.5 is too far out in
  // the first. FiniteCases shows that {0.5, 0.5, 2} is accepted.
  const PzFPoint3Rec near_eye{0.5, 0.5, 0.4f}, wide_eye{1.5, 0.5, 2};
  // A light needs some intensity and a finite direction, and each of these lacks one of the two.
  const PzLightRec dark{0, 0, 1, 0}, lost{NAN, 0, 1, 1};
  const PzColorRec teal{0, 128, 128, 0};
  // The calls run in the order written while the array is being filled, all on the same chart. The
  // snapshot taken above is therefore compared after the last one, and a change made by any of
  // them would still be seen unless a later call undid it.
  const PzChResult results[] = {
      PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, 0, 5, 5, 1, 1),
      PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, 0, NAN, 5, 1, 1),
      PzChSetAxisDateScale(chart, PZCH_AXIS_X, 0, 0, 1, INFINITY, 1, 1, 1, 1, 0),
      PzChSetAxisIntersection(chart, PZCH_AXIS_Y, 0, 0, NAN, 1),
      PzChSetAxisIntersection(chart, PZCH_AXIS_X, 0, 0, -INFINITY, 1),
      PzChSetXYZAxisIntersection(chart, 0, 0, 1, 2, NAN),
      PzChSetXYZAxisIntersection(chart, 0, 0, INFINITY, 2, 3),
      PzChSetSeriesStatLinesAttributes(chart, 1, &teal, NAN),
      PzChSetSeriesStatLinesAttributes(chart, 1, &teal, -INFINITY),
      PzChSetSeriesStatLinesAttributes(chart, 1, &teal, 1e38f),  // Too wide to be had in twips.
      PzChSetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, "\"open"),
      PzChSetAxisPen(chart, PZCH_AXIS_Y, 0, nullptr),
      PzChSet3DView(chart, INFINITY, 10),
      PzChSetPerspective(chart, &near_eye),
      PzChSetPerspective(chart, &wide_eye),
      PzChSetTitleLocation(chart, 1, PZCH_LOCATION_CUSTOM, &outside),
      PzChSetLegendLocation(chart, 1, PZCH_LOCATION_CUSTOM, &reversed),
      PzChSetPlotLocation(chart, 1, &unknown),
      PzChSetSeriesPosition(chart, 1, 1, 1, 2, 0),
      PzChSetPointOffset(chart, 1, 1, -0.5),
      PzChAddLight(chart, &dark),
      PzChAddLight(chart, &lost),
      PzChAddContourAttributes(chart, NAN, &kBrush, &kPen, ""),
      PzChRemoveContourAttributes(chart, 0),
  };
  // The number printed on failure is the position in the list, counted from 0.
  for (const PzChResult& result : results)
    EXPECT_EQ(result, PZCH_E_INVALID_ARGUMENT) << &result - results;
  EXPECT_TRUE(SavedBytes(chart) == before);
  EXPECT_EQ(hosted.CountEvents(), 0);
}

// A setter called with `value` in one of its numbers, and the bytes of what the getter reads.
struct Finite {
  // Shown through SCOPED_TRACE, so a failure inside the shared loops names the setter that caused
  // it.
  const char* name;
  // The caller varies one number and the function fills in the others with fixed, valid values. A
  // refusal can then be traced to that number alone.
  std::function<PzChResult(PzChHandle, float)> set;
  // Gives bytes and not values, because two readings that both held NaN would compare as unequal
  // floats although nothing had changed.
  std::function<std::string(PzChHandle)> read;
};

// What the getter writes to outputs of these types.
template <class... Outputs>
std::function<std::string(PzChHandle)> Reads(auto get, auto... where) {
  return [=](PzChHandle chart) {
    // Value-initialised, so an output that the getter leaves alone does not bring stray stack
    // contents into the comparison.
    std::tuple<Outputs...> outputs{};
    const PzChResult result =
        std::apply([&](auto&... output) { return get(chart, where..., &output...); }, outputs);
    // The result code comes first, so a getter that starts to fail gives a different string even
    // if its outputs stay the same. For two floats the string is the code, a colon and eight
    // bytes.
    std::string bytes = std::to_string(result) + ':';
    std::apply(
        [&](const auto&... output) {
          (bytes.append(reinterpret_cast<const char*>(&output), sizeof output), ...);
        },
        outputs);
    return bytes;
  };
}

// Starts from kPen and changes just the width and the limit, the two numbers of a pen that the
// tests vary. With the default limit of 4, PenWith(v) tries the width, while PenWith(1, v) tries
// the limit.
PzPenRec PenWith(float width, float limit = 4) {
  PzPenRec pen = kPen;
  pen.width = width;
  pen.limit = limit;
  return pen;
}

PzFontRec FontOf(float size) { return {"Arial", size, PZCH_FONT_BOLD, 0, 10, 20, 30}; }

// The shadow offset and the frame width can each carry the number under test, with the other kept
// valid. Both parts are given a style, so the number belongs to a shadow or frame that is in use.
// The fill stays zeroed by the braces.
PzBackdropRec BackdropWith(float shadow_x, float frame_width) {
  PzBackdropRec backdrop{};
  backdrop.shadow = {PZCH_SHADOW_DROP, kBrush, 0, shadow_x, 2};
  backdrop.frame = {PZCH_FRAME_SINGLE, {1, 2, 3, 0}, {4, 5, 6, 0}, 0, frame_width};
  return backdrop;
}

// A marker has a pen of its own, apart from the point's pen, so its width can be tried separately
// from the marker's size.
PzMarkerRec MarkerWith(float size, float pen_width = 1) {
  return {PZCH_TRUE, PZCH_MARKER_FILLED_SQUARE, PenWith(pen_width), size};
}

// The left and bottom margins vary, and the other two stay at 1.
PzChPrintInformationRec PageWith(float left, float bottom) {
  return {PZCH_PRINT_BEST_FIT, PZCH_LANDSCAPE, left, 1, 1, bottom, 0, 0, 0, 0};
}

// A row's setter must accept 1, because the test first calls it with that to set up a known state.
// The arithmetic in the rows serves this: 1 becomes a font size of 6 through v + 5, or an
// intensity of 0.25 through v / 4. NaN and the infinities pass through such sums unchanged in
// kind, so the setter still receives a number that is not finite.
std::vector<Finite> FiniteCases() {
  // With v = 1 the corners are (0.5, 0.5) and (2, 2), which are in order. An infinite or NaN v
  // reaches just the second corner's first coordinate.
  const auto custom = [](float v) { return PzFRectRec{{0.5f, 0.5f}, {v + 1, 2}}; };
  const auto light = [](float x, float intensity) { return PzLightRec{x, 1, 1, intensity}; };
  // The pens arrive by value, which lets callers build them in place while the setter still gets
  // addresses that last for the whole call. Rows that use this helper capture it by copy, since
  // the rows outlive the function that builds them.
  const auto axis_grid = [](PzChHandle chart, PzPenRec major, PzPenRec minor) {
    return PzChSetAxisGrid(chart, PZCH_AXIS_Y, 0, &major, &minor);
  };
  // Joins the light count and the record of each light, numbered from 1. A refused call that
  // added, removed or altered a light therefore changes the string.
  const auto lights = [](PzChHandle chart) {
    std::string all = Reads<int16_t>(PzChGetLightCount)(chart);
    for (int number = 1; number <= WordOf(PzChGetLightCount, chart); ++number) {
      all += Reads<PzLightRec>(PzChGetLight, number)(chart);
    }
    return all;
  };
  // Reads the number of levels and nothing else. For a refused addition that is enough to show
  // here, and the saved bytes cover the contents.
  const auto levels = Reads<int16_t>(PzChGetContourAttributesCount);
  const auto slab = Reads<float, PzBrushRec, PzPenRec>(PzChGetBaseAttributes);
  // Reads point 3 of series 2, the point that the rows using it write to. If one of the two places
  // changes, the other has to follow.
  const auto marker = Reads<PzBrushRec, PzPenRec, PzMarkerRec>(PzChGetPointAttributes, 2, 3);
  return {
      {"PlotRatios width", [](auto c, float v) { return PzChSetPlotRatios(c, v, 2); },
       Reads<float, float>(PzChGetPlotRatios)},
      {"PlotRatios depth", [](auto c, float v) { return PzChSetPlotRatios(c, 2, v); },
       Reads<float, float>(PzChGetPlotRatios)},
      {"PlotGaps bar", [](auto c, float v) { return PzChSetPlotGaps(c, v, 1, 1); },
       Reads<float, float, float>(PzChGetPlotGaps)},
      {"PlotGaps x", [](auto c, float v) { return PzChSetPlotGaps(c, 1, v, 1); },
       Reads<float, float, float>(PzChGetPlotGaps)},
      {"PlotGaps z", [](auto c, float v) { return PzChSetPlotGaps(c, 1, 1, v); },
       Reads<float, float, float>(PzChGetPlotGaps)},
      {"3DView", [](auto c, float v) { return PzChSet3DView(c, 10, v); },
       Reads<float, float>(PzChGet3DView)},
      {"Perspective",
       [](auto c, float v) {
         // v = 1 puts the eye at 2 in the third coordinate, away from the near limit that the test
         // above runs into with 0.4.
         const PzFPoint3Rec eye{0.5, 0.5, v + 1};
         return PzChSetPerspective(c, &eye);
       },
       Reads<PzFPoint3Rec>(PzChGetPerspective)},
      {"BaseAttributes thickness",
       [](auto c, float v) {
         const PzPenRec pen = PenWith(1);
         return PzChSetBaseAttributes(c, v, &kBrush, &pen);
       },
       slab},
      {"BaseAttributes pen",
       [](auto c, float v) {
         const PzPenRec pen = PenWith(v);
         return PzChSetBaseAttributes(c, 3, &kBrush, &pen);
       },
       slab},
      {"WallAttributes pen limit",
       [](auto c, float v) {
         // The width stays valid at 1 and the limit takes the value, so the limit is shown to be
         // checked too.
         const PzPenRec pen = PenWith(1, v);
         return PzChSetWallAttributes(c, 3, &kBrush, &pen);
       },
       Reads<float, PzBrushRec, PzPenRec>(PzChGetWallAttributes)},
      {"StartingAngle", [](auto c, float v) { return PzChSetStartingAngle(c, v); },
       Reads<float>(PzChGetStartingAngle)},
      {"ScaleAngle", [](auto c, float v) { return PzChSetScaleAngle(c, v); },
       Reads<float>(PzChGetScaleAngle)},
      {"PieAttributes", [](auto c, float v) { return PzChSetPieAttributes(c, 0.5, v / 4); },
       Reads<float, float>(PzChGetPieAttributes)},
      {"DoughnutAttributes", [](auto c, float v) { return PzChSetDoughnutAttributes(c, v / 4, 5); },
       Reads<float, int16_t>(PzChGetDoughnutAttributes)},
      {"BubbleAttributes", [](auto c, float v) { return PzChSetBubbleAttributes(c, v / 8); },
       Reads<float>(PzChGetBubbleAttributes)},
      {"PlotLocation",
       [=](auto c, float v) {
         const PzFRectRec rect = custom(v);
         return PzChSetPlotLocation(c, PZCH_TRUE, &rect);
       },
       Reads<PzChFlag, PzFRectRec>(PzChGetPlotLocation)},
      {"PlotBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(v, 1);
         return PzChSetPlotBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetPlotBackdrop)},
      {"AmbientLight", [](auto c, float v) { return PzChSetAmbientLight(c, v / 4); },
       Reads<float>(PzChGetAmbientLight)},
      {"EdgeLight", [](auto c, float v) { return PzChSetEdgeLight(c, PZCH_TRUE, v / 4); },
       Reads<PzChFlag, float>(PzChGetEdgeLight)},
      {"AddLight direction",
       [=](auto c, float v) {
         const PzLightRec added = light(v, 1);
         return PzChAddLight(c, &added);
       },
       lights},
      {"AddLight intensity",
       [=](auto c, float v) {
         const PzLightRec added = light(1, v / 4);
         return PzChAddLight(c, &added);
       },
       lights},
      {"RemoveLight",
       [=](auto c, float v) {
         // With v = 1 this removes the light of direction (1, 1, 1) and intensity 1 that the
         // "AddLight direction" row added. That row must stay ahead of this one, and both must run
         // on the same chart, or the first call here finds nothing to remove.
         const PzLightRec removed = light(v, 1);
         return PzChRemoveLight(c, &removed);
       },
       lights},
      // The first call adds the light that the others look for.
      {"UpdateLight replacement",
       [=](auto c, float v) {
         // `found` stays valid, so the refusal has to come from the replacement's intensity. NaN
         // and the infinities all compare unequal to 1 and so go to the update.
         PzLightRec found = light(3, 1);
         const PzLightRec replacement = light(3, v / 4);
         return v == 1 ? PzChAddLight(c, &found) : PqChUpdateLight(c, &found, &replacement);
       },
       lights},
      {"UpdateLight found",
       [=](auto c, float v) {
         // Now the light to look for carries the bad number: v = 1 adds direction 4, and later
         // values make the direction not finite. The expected answer is an invalid argument and
         // not PZCH_E_NOT_PRESENT, so the numbers are checked before the search result counts.
         PzLightRec found = light(v + 3, 1);
         const PzLightRec replacement = light(5, 1);
         return v == 1 ? PzChAddLight(c, &found) : PqChUpdateLight(c, &found, &replacement);
       },
       lights},
      {"AxisValueScale",
       [](auto c, float v) {
         // v = 1 gives a range from -5 to 10. A factor was chosen over a bare v so that the upper
         // end stays clearly above the lower one, as an empty range is refused for its own reason.
         return PzChSetAxisValueScale(c, PZCH_AXIS_Y, 0, 0, -5, v * 10, 2, 1);
       },
       Reads<PzChFlag, double, double, int16_t, int16_t>(PzChGetAxisValueScale, PZCH_AXIS_Y, 0)},
      {"AxisIntersection",
       [](auto c, float v) { return PzChSetAxisIntersection(c, PZCH_AXIS_Y, 0, 0, v, 0); },
       Reads<PzChFlag, double, PzChFlag>(PzChGetAxisIntersection, PZCH_AXIS_Y, 0)},
      {"XYZAxisIntersection",
       [](auto c, float v) { return PzChSetXYZAxisIntersection(c, 0, 0, 1, v, 2); },
       Reads<PzChFlag, double, double, double>(PzChGetXYZAxisIntersection, 0)},
      {"AxisPen",
       [](auto c, float v) {
         // The setter takes a pointer to the pen, so each such row keeps its record in a local
         // variable until the call is over.
         const PzPenRec pen = PenWith(v);
         return PzChSetAxisPen(c, PZCH_AXIS_Y, 0, &pen);
       },
       Reads<PzPenRec>(PzChGetAxisPen, PZCH_AXIS_Y, 0)},
      {"AxisGrid major", [=](auto c, float v) { return axis_grid(c, PenWith(v), PenWith(1)); },
       Reads<PzPenRec, PzPenRec>(PzChGetAxisGrid, PZCH_AXIS_Y, 0)},
      {"AxisGrid minor", [=](auto c, float v) { return axis_grid(c, PenWith(2), PenWith(1, v)); },
       Reads<PzPenRec, PzPenRec>(PzChGetAxisGrid, PZCH_AXIS_Y, 0)},
      {"AxisTicks", [](auto c, float v) { return PzChSetAxisTicks(c, PZCH_AXIS_X, 0, v, 1); },
       Reads<float, int16_t>(PzChGetAxisTicks, PZCH_AXIS_X, 0)},
      {"AxisLabelBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(1, v);
         return PzChSetAxisLabelBackdrop(c, PZCH_AXIS_Y, 0, 1, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetAxisLabelBackdrop, PZCH_AXIS_Y, 0, 1)},
      {"AxisLabelFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetAxisLabelFont(c, PZCH_AXIS_Y, 0, 1, &font);
       },
       Reads<PzFontRec>(PzChGetAxisLabelFont, PZCH_AXIS_Y, 0, 1)},
      {"AxisTitleBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(v, 1);
         return PzChSetAxisTitleBackdrop(c, PZCH_AXIS_X, 0, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetAxisTitleBackdrop, PZCH_AXIS_X, 0)},
      {"AxisTitleFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetAxisTitleFont(c, PZCH_AXIS_X, 0, &font);
       },
       Reads<PzFontRec>(PzChGetAxisTitleFont, PZCH_AXIS_X, 0)},
      {"ChartBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(1, v);
         return PzChSetChartBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetChartBackdrop)},
      {"TitleLocation",
       [=](auto c, float v) {
         const PzFRectRec rect = custom(v);
         return PzChSetTitleLocation(c, PZCH_TRUE, PZCH_LOCATION_CUSTOM, &rect);
       },
       Reads<PzChFlag, int16_t, PzFRectRec>(PzChGetTitleLocation)},
      {"TitleBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(v, 1);
         return PzChSetTitleBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetTitleBackdrop)},
      {"TitleFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetTitleFont(c, &font);
       },
       Reads<PzFontRec>(PzChGetTitleFont)},
      {"FootnoteBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(1, v);
         return PzChSetFootnoteBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetFootnoteBackdrop)},
      {"FootnoteFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetFootnoteFont(c, &font);
       },
       Reads<PzFontRec>(PzChGetFootnoteFont)},
      {"LegendLocation",
       [=](auto c, float v) {
         const PzFRectRec rect = custom(v);
         return PzChSetLegendLocation(c, PZCH_TRUE, PZCH_LOCATION_CUSTOM, &rect);
       },
       Reads<PzChFlag, int16_t, PzFRectRec>(PzChGetLegendLocation)},
      {"LegendBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(v, 1);
         return PzChSetLegendBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetLegendBackdrop)},
      {"LegendFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetLegendFont(c, &font);
       },
       Reads<PzFontRec>(PzChGetLegendFont)},
      {"SeriesPen",
       [](auto c, float v) {
         const PzPenRec pen = PenWith(v);
         return PzChSetSeriesPen(c, 2, &pen);
       },
       Reads<PzPenRec>(PzChGetSeriesPen, 2)},
      {"SeriesBarAttributes",
       [](auto c, float v) { return PzChSetSeriesBarAttributes(c, 2, 6, v / 4); },
       Reads<int16_t, float>(PzChGetSeriesBarAttributes, 2)},
      {"SeriesGuideLinePen",
       [](auto c, float v) {
         const PzPenRec pen = PenWith(1, v);
         return PzChSetSeriesGuideLinePen(c, 2, &pen);
       },
       Reads<PzPenRec>(PzChGetSeriesGuideLinePen, 2)},
      {"SeriesStatLinesAttributes",
       [](auto c, float v) {
         const PzColorRec teal{0, 128, 128, 0};
         return PzChSetSeriesStatLinesAttributes(c, 2, &teal, v);
       },
       Reads<PzColorRec, float>(PzChGetSeriesStatLinesAttributes, 2)},
      {"SeriesLabelAttributes",
       [](auto c, float v) {
         // Only the first coordinate of the offset varies. The "PointLabelOffset" row varies the
         // second, so between them both coordinates are tried.
         const PzFPointRec offset{v / 4, 0.25f};
         return PzChSetSeriesLabelAttributes(c, 2, PZCH_LABEL_ABOVE, 0, &offset);
       },
       Reads<int16_t, int16_t, PzFPointRec>(PzChGetSeriesLabelAttributes, 2)},
      {"SeriesLabelBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(1, v);
         return PzChSetSeriesLabelBackdrop(c, 2, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetSeriesLabelBackdrop, 2)},
      {"SeriesLabelFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetSeriesLabelFont(c, 2, &font);
       },
       Reads<PzFontRec>(PzChGetSeriesLabelFont, 2)},
      {"PointAttributes pen",
       [](auto c, float v) {
         // Three rows share one reader and divide the work: this one varies the point's pen, the
         // next the marker's size, and the third the marker's own pen.
         const PzPenRec pen = PenWith(v);
         const PzMarkerRec shape = MarkerWith(4);
         return PzChSetPointAttributes(c, 2, 3, &kBrush, &pen, &shape);
       },
       marker},
      {"PointAttributes marker",
       [](auto c, float v) {
         const PzMarkerRec shape = MarkerWith(v + 3);
         return PzChSetPointAttributes(c, 2, 3, &kBrush, &kPen, &shape);
       },
       marker},
      {"PointAttributesEx marker pen",
       [](auto c, float v) {
         // The extended record wraps an ordinary marker and adds to it. The plain getter is still
         // used for reading, which suits a test of the wrapped part.
         const PzMarkerRecEx shape{MarkerWith(4, v), {1, 2, 3, 0}, {}};
         return PzChSetPointAttributesEx(c, 2, 3, &kBrush, &kPen, &shape);
       },
       marker},
      {"PointOffset", [](auto c, float v) { return PzChSetPointOffset(c, 2, 3, v / 4); },
       Reads<float>(PzChGetPointOffset, 2, 3)},
      {"PointLabelOffset",
       [](auto c, float v) {
         const PzFPointRec offset{0.25f, v / 4};
         return PzChSetPointLabelOffset(c, 2, 3, &offset);
       },
       Reads<PzFPointRec>(PzChGetPointLabelOffset, 2, 3)},
      {"PointLabelBackdrop",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(v, 1);
         return PzChSetPointLabelBackdrop(c, 2, 3, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetPointLabelBackdrop, 2, 3)},
      {"PointLabelFont",
       [](auto c, float v) {
         const PzFontRec font = FontOf(v + 5);
         return PzChSetPointLabelFont(c, 2, 3, &font);
       },
       Reads<PzFontRec>(PzChGetPointLabelFont, 2, 3)},
      {"SurfaceAttributes",
       [](auto c, float v) {
         const PzPenRec pen = PenWith(v);
         return PzChSetSurfaceAttributes(c, &kBrush, &pen);
       },
       Reads<PzBrushRec, PzPenRec>(PzChGetSurfaceAttributes)},
      {"AddContourAttributes value",
       [](auto c, float v) { return PzChAddContourAttributes(c, v, &kBrush, &kPen, nullptr); },
       levels},
      {"AddContourAttributes pen",
       [](auto c, float v) {
         // The level's value is fixed at 5 here, so that the pen is the one thing that can be
         // refused.
         const PzPenRec pen = PenWith(v);
         return PzChAddContourAttributes(c, 5, &kBrush, &pen, nullptr);
       },
       levels},
      {"PrintInformation left",
       [](auto c, float v) {
         const PzChPrintInformationRec page = PageWith(v, 1);
         return PzChSetPrintInformation(c, &page);
       },
       Reads<PzChPrintInformationRec>(PzChGetPrintInformation)},
      {"PrintInformation bottom",
       [](auto c, float v) {
         const PzChPrintInformationRec page = PageWith(1, v);
         return PzChSetPrintInformation(c, &page);
       },
       Reads<PzChPrintInformationRec>(PzChGetPrintInformation)},
  };
}

TEST_F(Rules, NumbersThatAreNotFiniteAreRefusedAndChangeNothing) {
  // Lays the chart out before any snapshot, so that what the layout chooses is settled beforehand
  // and is not mistaken for the effect of a refused call.
  PzChLayout(chart);
  for (const Finite& setter : FiniteCases()) {
    SCOPED_TRACE(setter.name);
    // Proves that the setter works with its other arguments. Without it, a row that was refused
    // for some unrelated reason would pass all the checks below. The chart is not reset between
    // rows, so settings accumulate and some rows build on earlier ones.
    ASSERT_EQ(setter.set(chart, 1), PZCH_OK);
    const std::string read = setter.read(chart);
    const std::string before = SavedBytes(chart);
    // The successful call above may have raised events, and those must not be counted against the
    // refused ones.
    hosted.TakeEvents();
    for (const float value : {NAN, INFINITY, -INFINITY}) {
      EXPECT_EQ(setter.set(chart, value), PZCH_E_INVALID_ARGUMENT) << value;
      // Checked after each value, so a failure tells which of the three got through. The saved
      // bytes and the events are checked once for all three.
      EXPECT_TRUE(setter.read(chart) == read) << value;
    }
    EXPECT_TRUE(SavedBytes(chart) == before);
    EXPECT_EQ(hosted.CountEvents(), 0);
  }
}

// Lengths are kept in twips, 20 to the point: a length in points so large that its twips would pass
// the largest float is no more usable than an infinite one.
TEST_F(Rules, LengthsWhoseTwipsAreNotFiniteAreRefusedAndChangeNothing) {
  // Covers one setter for each kind of length: a pen width, a shadow offset, a frame width and a
  // marker size. Here v is passed on without any arithmetic, because adding to or dividing the
  // largest float would blur the limit being tried.
  const Finite kLengths[] = {
      {"SeriesPen width",
       [](auto c, float v) {
         const PzPenRec pen = PenWith(v);
         return PzChSetSeriesPen(c, 2, &pen);
       },
       Reads<PzPenRec>(PzChGetSeriesPen, 2)},
      {"ChartBackdrop shadow",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(v, 1);
         return PzChSetChartBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetChartBackdrop)},
      {"ChartBackdrop frame",
       [](auto c, float v) {
         const PzBackdropRec backdrop = BackdropWith(1, v);
         return PzChSetChartBackdrop(c, &backdrop);
       },
       Reads<PzBackdropRec>(PzChGetChartBackdrop)},
      {"PointAttributes marker",
       [](auto c, float v) {
         const PzMarkerRec shape = MarkerWith(v);
         return PzChSetPointAttributes(c, 2, 3, &kBrush, &kPen, &shape);
       },
       Reads<PzBrushRec, PzPenRec, PzMarkerRec>(PzChGetPointAttributes, 2, 3)},
  };
  constexpr float kLargest = std::numeric_limits<float>::max();
  // The names are bound by position, so they must follow the order of Finite's fields.
  for (const auto& [name, set, read] : kLengths) {
    SCOPED_TRACE(name);
    ASSERT_EQ(set(chart, 2), PZCH_OK);
    const std::string before = read(chart);
    // The largest float is about 3.4e38. A tenth of it, 3.4e37 points, is a perfectly finite
    // float, but times 20 it comes to 6.8e38 twips, which is past the limit. A check on the points
    // alone would let it through.
    for (const float value : {kLargest, -kLargest, kLargest / 10}) {
      EXPECT_EQ(set(chart, value), PZCH_E_INVALID_ARGUMENT) << value;
      EXPECT_TRUE(read(chart) == before) << value;
    }
  }
}

TEST_F(Rules, ALocationCanBeFixedWhereTheLayoutPutIt) {
  PzChLayout(chart);
  PzChFlag custom;
  PzFRectRec rect;
  // The rectangle is filled in even while the location is automatic, and then holds the place the
  // layout chose. Handing it back as a custom location must change the flag and not a single
  // pixel.
  ASSERT_EQ(PzChGetPlotLocation(chart, &custom, &rect), PZCH_OK);
  EXPECT_EQ(custom, 0);
  const std::vector<uint32_t> picture = hosted.ScreenPixels();
  EXPECT_EQ(PzChSetPlotLocation(chart, PZCH_TRUE, &rect), PZCH_OK);
  PzChGetPlotLocation(chart, &custom, &rect);
  EXPECT_EQ(custom, 1);
  EXPECT_TRUE(hosted.ScreenPixels() == picture);

  int16_t type;
  // Here `custom` is reused for the first flag of the title's location, which tells whether there
  // is a title to show and not whether its place was fixed by hand.
  for (const auto& [text, shown] : {std::pair{"a", 1}, {"", 0}}) {
    PzChSetTitle(chart, text);
    PzChGetTitleLocation(chart, &custom, &type, &rect);
    EXPECT_EQ(custom, shown);
  }
}

TEST_F(Rules, AxesTellTheScaleInForceAndCountCategoriesFromOne) {
  // The base of 500 is held to 100. The date scale asked for next does not take hold on this axis,
  // so the getter goes on reporting the logarithmic scale, the one in force.
  PzChSetAxisType(chart, PZCH_AXIS_Y, 0, 2, PZCH_SCALE_LOGARITHMIC, 500, 1);
  PzChSetAxisType(chart, PZCH_AXIS_Y, 0, 2, PZCH_SCALE_DATE, 500, 1);
  EXPECT_EQ((Get<int16_t, 4>(PzChGetAxisType, chart, PZCH_AXIS_Y, 0)),
            (Words4{2, PZCH_SCALE_LOGARITHMIC, 100, 1}));
  EXPECT_EQ((Get<int16_t, 4>(PzChGetAxisType, chart, PZCH_AXIS_X, 0))[1], PZCH_SCALE_CATEGORY);

  PzChFlag automatic;
  double x, y, z;
  // The same crossing has two numbers: the axis call counts categories from one and takes 3, while
  // the XYZ call counts from zero and reports 2. Code that carries a value from one call to the
  // other has to allow for the difference.
  PzChSetAxisIntersection(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, 3, 0);
  PzChGetXYZAxisIntersection(chart, 0, &automatic, &x, &y, &z);
  EXPECT_EQ(std::tuple(automatic, y), std::tuple(0, 2));
  // The coordinates are kept although the automatic flag is set, and the flag reads back as -1, so
  // it has to be compared with zero and not with 1.
  PzChSetXYZAxisIntersection(chart, 0, PZCH_TRUE, 4, 5, 6);
  PzChGetXYZAxisIntersection(chart, 0, &automatic, &x, &y, &z);
  EXPECT_EQ(std::tuple(automatic, x, y, z), std::tuple(-1, 4, 5, 6));
  EXPECT_EQ((Get<int16_t, 2>(PzChGetIntersectAxisId, chart, PZCH_AXIS_Y, 0)),
            (Words2{PZCH_AXIS_X, 0}));
}

TEST_F(Rules, TextsAreMeasuredAndCut) {
  PzChSetTitle(chart, "title");
  // The reported length has 16 bits and includes the terminating zero, so at most 65534 of these
  // 70000 characters can be kept: 65534 + 1 = 65535.
  PzChSetFootnote(chart, std::string(70000, 'a').c_str());
  PzChSetSeriesLegendText(chart, 2, "  ab");
  PzChSetSeriesLabel(chart, 2, "abc");
  PzChSetPointLabel(chart, 2, 3, "abcdef");
  PzChSetAxisTitle(chart, PZCH_AXIS_Y, 0, "abcdefg");
  PzChSetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, "0.000000");
  // Each length counts the terminating zero, so "title" gives 6 and "  ab" gives 5, leading spaces
  // included. Rows that leave out the result get the zero value of PzChResult. The last two rows
  // expect an error and a length of 1 together, so a host that allocates by the length alone still
  // gets room for the terminator.
  const struct {
    int16_t kind, first, second, third;
    int length;
    PzChResult result;
  } kCases[] = {{1, 0, 0, 0, 6},
                {2, 0, 0, 0, 65535},
                {3, 2, 0, 0, 5},
                {6, 2, 0, 0, 4},
                {8, 2, 3, 0, 7},
                {8, 9, 0, 0, 1},
                {10, 1, 0, 1, 9},
                {11, 1, 0, 0, 8},
                {12, 2, 0, 0, 3},
                {13, 2, 1, 0, 3},
                {14, 0, 0, 0, 1},
                {10, 1, 0, 2, 1, PZCH_E_OUT_OF_MEMORY},
                {12, 9, 0, 0, 1, PZCH_E_NO_SUCH_SERIES}};
  for (const auto& [kind, first, second, third, expected, result] : kCases) {
    // Set to 0 in every pass, so that the 1 expected from the failing rows must have been written
    // by the call itself.
    uint16_t length = 0;
    EXPECT_EQ(PzChGetTextLength(chart, kind, first, second, third, 0, &length), result) << kind;
    EXPECT_EQ(length, expected) << kind;
  }

  // Four bytes hold three characters and the terminator, which is less than the value format set
  // below needs, while the percent format fits its buffer.
  char value[4] = "?", percent[8] = "";
  // A buffer size of 0 leaves no room even for the terminator, so the call is refused and the
  // buffer keeps its "?".
  EXPECT_EQ(PzChGetSeriesName(chart, 2, value, 0), PZCH_E_INVALID_ARGUMENT);
  EXPECT_STREQ(value, "?");
  PzChSetPointLabelFormatStrings(chart, 1, 0, "0", "0%");
  // The two formats are taken one after the other. "0.000" is stored before the unclosed quote is
  // refused, so the getter finds the new value format, cut to "0.0", beside the old percent format
  // "0%". Unlike the calls in WhatIsRefusedChangesNothing, this refusal leaves a trace.
  EXPECT_EQ(PzChSetPointLabelFormatStrings(chart, 1, 0, "0.000", "\"open"),
            PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(
      PzChGetPointLabelFormatStrings(chart, 1, 0, value, sizeof value, percent, sizeof percent),
      PZCH_E_TEXT_CUT);
  EXPECT_STREQ(value, "0.0");
  EXPECT_STREQ(percent, "0%");
}

TEST_F(Rules, ASeriesTypeGoesToTheChartTypesThatCanShowIt) {
  PzChSetChartType(chart, PZCH_TYPE_COMBINATION_2D);
  // Drawn before the series changes type, to show at the end that the new type reaches the picture
  // and not just the getter.
  const std::vector<uint32_t> bars = PictureOf(chart);
  EXPECT_EQ(PzChSetSeriesType(chart, 2, PZCH_SERIES_LINE_2D), PZCH_OK);
  EXPECT_EQ((Get<int16_t, 1>(PzChGetSeriesType, chart, 2))[0], PZCH_SERIES_LINE_2D);
  // A 2D bar chart cannot show a line series, so its own record for series 2 still says bars.
  // Types are kept for each chart type, and a setting goes only where it can be shown.
  EXPECT_EQ((Get<int16_t, 1>(PzChGetSeriesTypeByChartType, chart, 2, PZCH_TYPE_BAR_2D))[0],
            PZCH_SERIES_BAR_2D);
  EXPECT_FALSE(PictureOf(chart) == bars);
}

TEST_F(Rules, OnlyAPointWithSettingsOfItsOwnIsCustom) {
  // The first word tells whether the point has attributes of its own, the second whether its label
  // has.
  const auto custom = [&] {
    return Words2{Get<int16_t, 1>(PqChIsCustomPoint, chart, 1, 2)[0],
                  Get<int16_t, 1>(PqChIsCustomPointLabel, chart, 1, 2)[0]};
  };
  // Point 0 stands for the whole series. Its settings must not make point 2 custom, and neither
  // must the drawing that follows, which has to work out how every point looks.
  PzChSetPointLabelAttributes(chart, 1, 0, PZCH_LABEL_ABOVE, 0, PZCH_COMPONENT_VALUE, 0);
  PictureOf(chart);
  EXPECT_EQ(custom(), (Words2{0, 0}));
  const PzMarkerRec marker{};
  PzChSetPointAttributes(chart, 1, 2, &kBrush, &kPen, &marker);
  EXPECT_EQ(custom(), (Words2{1, 0}));
  PzChSetPointLabel(chart, 1, 2, "a");
  // Reset through point 0, point 2 loses its own attributes as well. Its label is kept apart and
  // stays custom until the label has been reset by its own call.
  PzChResetCustomPoint(chart, 1, 0);
  EXPECT_EQ(custom(), (Words2{0, 1}));
  PzChResetCustomPointLabel(chart, 1, 2);
  EXPECT_EQ(custom(), (Words2{0, 0}));
}

TEST_F(Rules, LightsAreFoundAsTheyAreStored) {
  // An intensity of 3 is stored as 1. The search compares stored values, so looking for the light
  // as it was given finds nothing, and it has to be read back first.
  PzLightRec light{0, 0, 2, 3};
  const PzLightRec other{1, 0, 0, 3};
  EXPECT_EQ(PzChAddLight(chart, &light), PZCH_OK);
  EXPECT_EQ(PqChUpdateLight(chart, &light, &other), PZCH_E_NOT_PRESENT);
  // The added light is number 2, because a new chart already has one.
  EXPECT_EQ(PzChGetLight(chart, 2, &light), PZCH_OK);
  EXPECT_EQ((Floats2{light.z, light.intensity}), (Floats2{2, 1}));
  // On success the call also writes the replacement, as stored, into the first record: x becomes 1
  // and the intensity 1. The record can then be passed straight on to PzChRemoveLight.
  EXPECT_EQ(PqChUpdateLight(chart, &light, &other), PZCH_OK);
  EXPECT_EQ((Floats2{light.x, light.intensity}), (Floats2{1, 1}));
  EXPECT_EQ(PzChRemoveLight(chart, &light), PZCH_OK);
  // One light is left by now, so number 2 is past the end. The call still answers PZCH_OK and the
  // count stays at 1, whereas reading number 0 is refused.
  EXPECT_EQ(PzChRemoveLightByIndex(chart, 2), PZCH_OK);
  EXPECT_EQ(WordOf(PzChGetLightCount, chart), 1);
  EXPECT_EQ(PzChGetLight(chart, 0, &light), PZCH_E_INVALID_ARGUMENT);
}

// Holds the outputs that PzChGetContourAttributes and PqChGetContour have in common, so one Read
// serves the chart's levels and the editor's. The text buffer takes three characters and a
// terminator, short enough for the tests to see longer labels cut.
struct Level {
  double value = 0;
  PzBrushRec brush;
  PzPenRec pen;
  char text[4] = "?";

  PzChResult Read(auto get, PzChHandle chart, int16_t number) {
    return get(chart, number, &value, &brush, &pen, text, sizeof text);
  }
};

TEST_F(Rules, AutomaticContoursFollowTheValueAxis) {
  PzChSetChartType(chart, PZCH_TYPE_BAR_3D);
  // Three steps over 0 to 60 are 20 apart. The first automatic level lies one step up, at 20, so
  // level 2 is at 40.
  PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, 60, 3, 1);
  PzChLayout(chart);
  // Manual colours are asked for together with automatic levels. The automatic flag wins, and the
  // colours read back as a gradient.
  EXPECT_EQ(PzChSetContourOptions(chart, 0, PZCH_CONTOUR_COLORS_MANUAL, PZCH_TRUE), PZCH_OK);
  EXPECT_EQ((Get<int16_t, 3>(PzChGetContourOptions, chart)),
            (Words3{0, PZCH_CONTOUR_COLORS_GRADIENT, -1}));
  Level level;
  EXPECT_EQ(level.Read(PzChGetContourAttributes, chart, 2), PZCH_OK);
  EXPECT_EQ(level.value, 40);
  // Taking out one level means the levels no longer follow the axis, so the automatic flag goes
  // from -1 to 0.
  EXPECT_EQ(PzChRemoveContourAttributes(chart, 3), PZCH_OK);
  EXPECT_EQ((Get<int16_t, 3>(PzChGetContourOptions, chart))[2], 0);
}

TEST_F(Rules, ContourLevelsStayInOrder) {
  // Manual contouring needs at least one level to be there, and a new chart has none.
  EXPECT_EQ(PzChSetContourOptions(chart, 0, PZCH_CONTOUR_COLORS_MANUAL, 0),
            PZCH_E_NO_CONTOUR_LEVELS);
  // Added as 30, 10, 20 but kept as 10, 20, 30. Removing number 2 takes out 20, and the numbers
  // close up, so 30 moves from number 3 to number 2. A number held across a change may therefore
  // point at another level.
  PzChAddContourAttributes(chart, 30, &kBrush, &kPen, "thirty");
  PzChAddContourAttributes(chart, 10, &kBrush, &kPen, nullptr);
  PzChAddContourAttributes(chart, 20, &kBrush, &kPen, nullptr);
  EXPECT_EQ(PzChRemoveContourAttributes(chart, 2), PZCH_OK);
  EXPECT_EQ(WordOf(PzChGetContourAttributesCount, chart), 2);
  Level level;
  // The label "thirty" is cut to "thi" and the result is still PZCH_OK. The editor's getter
  // reports a cut label as PZCH_E_TEXT_CUT instead.
  EXPECT_EQ(level.Read(PzChGetContourAttributes, chart, 2), PZCH_OK);
  EXPECT_EQ(level.value, 30);
  EXPECT_STREQ(level.text, "thi");
  EXPECT_EQ(level.Read(PzChGetContourAttributes, chart, 3), PZCH_E_INVALID_ARGUMENT);
  // The pointer aims inside the buffer with a size of 0, so a stray terminator written there would
  // shorten "thi" to "t".
  EXPECT_EQ(
      PzChGetContourAttributes(chart, 2, &level.value, &level.brush, &level.pen, level.text + 1, 0),
      PZCH_E_INVALID_ARGUMENT);
  EXPECT_STREQ(level.text, "thi");
}

TEST_F(Rules, AnEditorsContoursReachTheChartOnlyWhenApplied) {
  PzChSetContourOptions(chart, 0, PZCH_CONTOUR_COLORS_MANUAL, 0);
  PzChAddContourAttributes(chart, 10, &kBrush, &kPen, nullptr);
  const std::string before = SavedBytes(chart);
  int16_t number = 0;
  // The editor's calls work only after PqChGetContouring has taken the chart's levels over into a
  // working list.
  EXPECT_EQ(PqChGetContourCount(chart, &number), PZCH_E_NOT_ALLOWED);
  EXPECT_EQ(WordOf(PqChGetContouring, chart), 1);
  // `number` comes back as the level's place in the sorted list: 5 goes in front of 10 and becomes
  // number 1.
  EXPECT_EQ(PqChAddContour(chart, &number, 5, &kBrush, &kPen, "five"), PZCH_OK);
  EXPECT_EQ(number, 1);
  // Changing the value can move the level. Number 1 goes from 5 to 15, which puts it behind 10, so
  // the call returns 2.
  EXPECT_EQ(PqChSetContour(chart, &number, 15, &kBrush, &kPen, "fifteen"), PZCH_OK);
  EXPECT_EQ(number, 2);
  // The list has two levels, so 3 is just past its end.
  number = 3;
  EXPECT_EQ(PqChSetContour(chart, &number, 1, &kBrush, &kPen, ""), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(PqChRemoveContour(chart, -1), PZCH_E_INVALID_ARGUMENT);
  Level level;
  // "fifteen" does not fit the four bytes, which also shows that the label arrived with the new
  // value. Number 0 is refused at this stage but is accepted once a gradient has been computed.
  EXPECT_EQ(level.Read(PqChGetContour, chart, 2), PZCH_E_TEXT_CUT);
  EXPECT_EQ(level.Read(PqChGetContour, chart, 0), PZCH_E_INVALID_ARGUMENT);
  EXPECT_TRUE(SavedBytes(chart) == before);

  EXPECT_EQ(PqChComputeContouring(chart, PZCH_CONTOUR_COLORS_GRADIENT, 0, &number), PZCH_OK);
  number = 0;
  EXPECT_EQ(PqChSetContour(chart, &number, -7, &kBrush, &kPen, ""), PZCH_OK);
  EXPECT_EQ(level.Read(PqChGetContour, chart, 0), PZCH_OK);
  EXPECT_EQ(level.value, -7);
  // Reads from the chart, not from the editor. Its first level still has kBrush, so the computed
  // gradient colours have not reached it yet.
  level.Read(PzChGetContourAttributes, chart, 1);
  EXPECT_EQ(std::memcmp(&level.brush, &kBrush, sizeof kBrush), 0);

  EXPECT_EQ(PqChApplyContouring(chart), PZCH_OK);
  // Removing number 0 empties the working list. The chart keeps the two levels it was given when
  // the list was applied, as the list and the chart share nothing.
  EXPECT_EQ(PqChRemoveContour(chart, 0), PZCH_OK);
  EXPECT_EQ(WordOf(PqChGetContourCount, chart), 0);
  EXPECT_EQ(WordOf(PzChGetContourAttributesCount, chart), 2);
  EXPECT_EQ(PqChReleaseContouring(chart), PZCH_OK);
  EXPECT_EQ(PqChApplyContouring(chart), PZCH_E_NOT_ALLOWED);

  // Opens a new working list and then deletes its chart. The list has to go with the chart, or the
  // next chart created could have another chart's contours applied to it.
  WordOf(PqChGetContouring, chart);
  PzChDelete(chart);
  EXPECT_EQ(PqChApplyContouring(HostedChart()), PZCH_E_NOT_ALLOWED);
}

TEST_F(Rules, PicturesAreSharedByName) {
  ASSERT_EQ(PzChWritePictureToFile(chart, "shared.tmp", PZCH_MAKE_BITMAP, 0), PZCH_OK);
  PzPictureRec picture{PZCH_PICTURE_BITMAP, PZCH_PLACE_STRETCH, -1, "shared.tmp"};
  const HostBitmap bitmap(50, 50);
  const std::vector<uint32_t> blank = bitmap.Pixels();
  const PzIRectRec rect{{0, 0}, {50, 50}};
  // A record with just a name refers to a picture that must already have been imported. As none
  // has, the draw fails and marks the record as holding no picture. Importing it then makes the
  // same record usable.
  EXPECT_EQ(PqChDrawPicture(bitmap.Dc(), &picture, &rect), PZCH_E_NOT_PRESENT);
  EXPECT_EQ(int{picture.kind}, PZCH_PICTURE_NONE);
  EXPECT_EQ(PqChImportPictureFromFile(&picture), PZCH_OK);
  // With the file gone, the draw that follows can only use the imported picture.
  DeleteFileA("shared.tmp");
  EXPECT_EQ(PqChDrawPicture(bitmap.Dc(), &picture, &rect), PZCH_OK);
  EXPECT_FALSE(bitmap.Pixels() == blank);
  // The chart takes its own hold on the picture, which is why it can still be read from the chart
  // after the record here has been released.
  EXPECT_EQ(PzChSetPointPicture(chart, 1, 0, &picture), PZCH_OK);
  EXPECT_EQ(PqChReleasePicture(&picture), PZCH_OK);

  PzPictureRec missing{PZCH_PICTURE_BITMAP, 0, 0, "missing.tmp"};
  // The refused name leaves the earlier picture in place. It was set through point 0, for the
  // whole series, so point 2 reports it.
  EXPECT_EQ(PzChSetPointPicture(chart, 1, 0, &missing), PZCH_E_NOT_PRESENT);
  PzChGetPointPicture(chart, 1, 2, &picture);
  EXPECT_EQ(int{picture.kind}, PZCH_PICTURE_BITMAP);
  // The getter's record counts as one more hold on the picture and has to be released like an
  // imported one.
  PqChReleasePicture(&picture);

  PzBackdropRec backdrop{};
  backdrop.frame.style = PZCH_FRAME_DOUBLE;
  backdrop.fill.picture = missing;
  // The call reports the missing picture but still takes over the rest of the backdrop, as the
  // double frame read back below shows.
  EXPECT_EQ(PzChSetLegendBackdrop(chart, &backdrop), PZCH_E_NOT_PRESENT);
  backdrop = {};
  PzChGetLegendBackdrop(chart, &backdrop);
  EXPECT_EQ(int{backdrop.frame.style}, PZCH_FRAME_DOUBLE);
  EXPECT_EQ(PqChImportPictureFromFile(&missing), PZCH_E_CANNOT_OPEN);

  // Puts the chart on the clipboard, replacing what was there. The clipboard belongs to the whole
  // session, so another program that uses it in between can disturb the paste.
  ASSERT_EQ(PzChEditCopy(chart), PZCH_OK);
  EXPECT_EQ(PqChPastePictureFromClipboard(nullptr, &picture), PZCH_OK);
  EXPECT_EQ(int{picture.kind}, PZCH_PICTURE_METAFILE);
  EXPECT_EQ(PqChReleasePicture(&picture), PZCH_OK);
}

TEST_F(Rules, ServicesDrawAtAScaleAndConvertColours) {
  const PzIRectRec rect{{0, 0}, {400, 300}};
  const HostBitmap whole(400, 300), half(400, 300);
  EXPECT_EQ(PqChDrawScaled(chart, whole.Dc(), &rect, 1), PZCH_OK);
  EXPECT_TRUE(whole.Pixels() == PictureOf(chart));
  EXPECT_EQ(PqChDrawScaled(chart, half.Dc(), &rect, 0.5), PZCH_OK);
  // At half the scale the drawing starts further to the left than at full scale, although both
  // calls are given the same rectangle.
  EXPECT_LT(half.BoundsOf(0).left, whole.BoundsOf(0).left);
  // Besides zero, negative numbers and NaN, a scale that is positive and finite is also refused
  // when it is as extreme as 1e-9 or 1e30.
  for (const double scale : {0.0, -1.0, 1e-9, 1e30, double{NAN}}) {
    EXPECT_EQ(PqChDrawScaled(chart, half.Dc(), &rect, scale), PZCH_E_INVALID_ARGUMENT) << scale;
  }

  PzColorRec color;
  // In a COLORREF the lowest byte is red: 0xff is 255, 0x80 is 128 and the next byte is 0. The top
  // byte, 0x02, is not part of the colour and does not come back.
  EXPECT_EQ(PqChGetPzcColor(0x020080ff, &color), PZCH_OK);
  EXPECT_EQ((Get<uint32_t, 1>(PqChGetColorRef, &color))[0], RGB(255, 128, 0));
  EXPECT_EQ(PqChGetInitColorRef(nullptr), 0u);
  EXPECT_NE((Get<PzChBitmap, 1>(PqChGetPatternBitmap, 17))[0], nullptr);
  // Asking for pattern -1 succeeds and gives a null bitmap, so the result code alone does not tell
  // whether there is one.
  EXPECT_EQ((Get<PzChBitmap, 1>(PqChGetPatternBitmap, -1))[0], nullptr);
  EXPECT_NE((Get<PzChWindowObject, 1>(PqChGetCWnd, chart))[0], nullptr);
  EXPECT_EQ(PqChApplyChanges(chart), PZCH_OK);
  EXPECT_EQ(hosted.CountEvents(PZCH_EVENT_CHANGES_APPLIED), 1);
}

}  // namespace
}  // namespace pz::test
