// Charts of thousands of rows of the data that is the hardest to draw, dressed, turned, drawn and
// clicked as a user might, each from the dice alone.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "api/logged_chart.h"
#include "support/dice.h"

namespace pz::test {

// A fraction from 0 to 1.
inline double Fraction(Dice& dice) { return dice.Below(1'000'001) / 1e6; }

// Fractions of a span of values, one for each row: the shapes that are the hardest to draw, the
// worst of them the most often, and noise.
inline std::vector<double> ShapeOfData(Dice& dice, int rows, std::string& name) {
  enum class Shape { kNoise, kExtremesByTurns, kSquareWave, kPlateaus, kRareSpikes };
  std::vector<double> shape(rows);
  switch (
      dice.Pick({Shape::kNoise, Shape::kExtremesByTurns, Shape::kExtremesByTurns,
                 Shape::kSquareWave, Shape::kSquareWave, Shape::kPlateaus, Shape::kRareSpikes})) {
    case Shape::kNoise:
      name = "noise";
      for (double& fraction : shape) fraction = Fraction(dice);
      break;
    case Shape::kExtremesByTurns:
      name = "extremes by turns";
      for (int row = 0; row < rows; ++row) shape[row] = row % 2;
      break;
    case Shape::kSquareWave: {
      const int half = dice.Pick({1, 2, 3, 5, 25});
      name = "a square wave of period " + std::to_string(2 * half);
      for (int row = 0; row < rows; ++row) shape[row] = row / half % 2;
      break;
    }
    case Shape::kPlateaus: {
      const int length = dice.Pick({10, 100, 1000}) * (1 + dice.Below(4));
      name = "plateaus of " + std::to_string(length) + " rows";
      const bool extremes = dice.OneIn(2);
      for (int row = 0; row < rows; row += length) {
        const double level = extremes ? dice.Below(2) : Fraction(dice);
        std::fill(shape.begin() + row, shape.begin() + std::min(rows, row + length), level);
      }
      break;
    }
    case Shape::kRareSpikes: {
      const int rarity = dice.Pick({100, 500, 3000});
      const double base = dice.Pick({0.0, 0.5, 1.0});
      name = "spikes from " + Text(base) + " in 1 of " + std::to_string(rarity) + " rows";
      for (double& fraction : shape) fraction = dice.OneIn(rarity) ? 1 - std::round(base) : base;
    }
  }
  return shape;
}

// Where the values of a chart's data lie.
struct Span {
  const char* name;
  double low, high;
};

// Fills the chart's grid with rows of one shape, shifted in each column, between a low and a high
// value, and with holes. Answers those values.
inline Span FillWithAwkwardData(LoggedChart& chart, Dice& dice, int16_t rows, int16_t columns) {
  const double ulps_over_1e14 =
      std::nextafter(std::nextafter(std::nextafter(1e14, 2e14), 2e14), 2e14);
  const Span span =
      dice.Pick<Span>({{"0 and 100", 0, 100},
                       {"0 and 100", 0, 100},
                       {"-100 and 100", -100, 100},
                       {"0 and 1e300", 0, 1e300},
                       {"-1e300 and 1e300", -1e300, 1e300},
                       {"1e300 and 1.000000000000001e300", 1e300, 1.000000000000001e300},
                       {"1e14 and 3 ulps above it", 1e14, ulps_over_1e14},
                       {"-1e14 and 3 ulps below it", -ulps_over_1e14, -1e14}});
  std::string shape_name;
  const std::vector<double> shape = ShapeOfData(dice, rows, shape_name);
  const int shift = dice.Pick({0, 1, 3});
  const int hole_rarity = dice.Pick({0, 0, 3, 50, 1000});
  const bool empty_holes = dice.OneIn(4);
  const double hole = dice.Pick<double>({NAN, NAN, INFINITY, -INFINITY});
  const int gap_start = dice.OneIn(4) ? dice.Below(rows) : rows;
  const int gap_end = std::min<int>(rows, gap_start + dice.Pick({1, 10, 500, 3000}));
  chart.Call("PzChSetSize", PzChSetSize, int16_t{1}, int16_t{1}, rows, columns);
  std::string holes = hole_rarity ? "1 in " + std::to_string(hole_rarity) + " cells" : "none";
  if (gap_start < rows) {
    holes += ", and rows " + std::to_string(gap_start + 1) + " to " + std::to_string(gap_end);
  }
  chart.Note("PzChSetData for rows 1 to " + std::to_string(rows) + " and columns 1 to " +
             std::to_string(columns) + ": " + shape_name + ", shifted by " + std::to_string(shift) +
             " rows in each column, between " + span.name + "; holes, " +
             (empty_holes ? "empty" : Text(hole)) + ": " + holes);
  for (int16_t row = 1; row <= rows; ++row) {
    for (int16_t column = 1; column <= columns; ++column) {
      const double fraction = shape[(row - 1 + column * shift) % rows];
      const bool in_hole =
          (hole_rarity && dice.OneIn(hole_rarity)) || (row > gap_start && row <= gap_end);
      const double value = in_hole ? hole : span.low + (span.high - span.low) * fraction;
      PzChSetData(chart, row, column, value, in_hole && empty_holes);
    }
  }
  return span;
}

// Widths up to 1000 points, and every style, join and cap.
inline PzPenRec AnyPen(Dice& dice) {
  PzPenRec pen{};
  pen.style =
      static_cast<int16_t>(dice.OneIn(3) ? PZCH_PEN_SOLID : dice.Below(PZCH_PEN_DASH_DIT_DIT + 1));
  pen.join = static_cast<int16_t>(dice.Below(PZCH_JOIN_BEVEL + 1));
  pen.cap = static_cast<int16_t>(dice.Below(PZCH_CAP_SQUARE + 1));
  pen.color = {static_cast<uint16_t>(dice.Below(256)), static_cast<uint16_t>(dice.Below(256)),
               static_cast<uint16_t>(dice.Below(256)), 0};
  if (pen.style > PZCH_PEN_SOLID && dice.OneIn(2)) {
    // Dots and dashes of up to 20 points, where each dot is a figure of its own.
    pen.width =
        dice.OneIn(2) ? dice.Pick<float>({2, 20}) : 1 + 19 * static_cast<float>(Fraction(dice));
  } else {
    pen.width = dice.OneIn(3) ? dice.Pick<float>({0, 0.5f, 1, 1000})
                              : static_cast<float>(std::pow(1000.0, Fraction(dice)));
  }
  pen.limit = dice.Pick<float>({1, 2, 10, 1000});
  return pen;
}

inline PzBrushRec AnyBrush(Dice& dice) {
  PzBrushRec brush{};
  brush.style = static_cast<int16_t>(dice.Below(PZCH_BRUSH_HATCH + 1));
  brush.foreground = {static_cast<uint16_t>(dice.Below(256)), 0, 0x80, 0};
  brush.background = {0xff, static_cast<uint16_t>(dice.Below(256)), 0, 0};
  brush.pattern = static_cast<int16_t>(dice.Below(6));
  return brush;
}

// Sides of round solids, as many as a chart may ask for.
inline int16_t AnySides(Dice& dice) {
  return static_cast<int16_t>(dice.OneIn(2) ? dice.Pick({1, 3, 4, 360}) : 1 + dice.Below(360));
}

// Up to 1,000 levels, spread over the data or crowded into a sliver of it, in bands or lines.
inline void AddContourLevels(LoggedChart& chart, Dice& dice, const Span& span) {
  const int count = dice.OneIn(2) ? dice.Pick({100, 583, 1000}) : 1 + dice.Below(1000);
  const double start = Fraction(dice), width = dice.OneIn(2) ? 1 - start : 0.015 * Fraction(dice);
  const PzBrushRec brush = AnyBrush(dice);
  const PzPenRec pen = AnyPen(dice);
  const auto level = [&](int i) {
    return span.low + (span.high - span.low) * (start + width * (i + 1) / count);
  };
  chart.Note("PzChAddContourAttributes(chart, value, " + Text(&brush) + ", " + Text(&pen) +
             ", nullptr) for " + Text(count) + " values from " + Text(level(0)) + " to " +
             Text(level(count - 1)) + ", evenly");
  for (int i = 0; i < count; ++i) {
    PzChAddContourAttributes(chart, level(i), &brush, &pen, nullptr);
  }
  const int16_t options[] = {static_cast<int16_t>(dice.Below(PZCH_CONTOUR_LINES + 1)),
                             static_cast<int16_t>(dice.Below(PZCH_CONTOUR_COLORS_MANUAL + 1))};
  chart.Call("PzChSetContourOptions", PzChSetContourOptions, options[0], options[1],
             PzChFlag{PZCH_FALSE});
}

// A label on every point of a series, made of any of its parts, placed and turned in any way.
inline void LabelEveryPoint(LoggedChart& chart, Dice& dice, int16_t series) {
  const int16_t label[] = {static_cast<int16_t>(1 + dice.Below(PZCH_LABEL_RIGHT)),
                           static_cast<int16_t>(1 + dice.Below(15)),
                           static_cast<int16_t>(dice.Below(PZCH_LEADER_ELBOW + 1))};
  chart.Call("PzChSetPointLabelAttributes", PzChSetPointLabelAttributes, series, int16_t{0},
             label[0], PzChFlag{PZCH_FALSE}, label[1], label[2]);
  if (dice.OneIn(2)) {
    const PzTextLayoutRec layout{static_cast<int16_t>(dice.Below(PZCH_ALIGN_CENTER + 1)),
                                 static_cast<int16_t>(dice.Below(PZCH_ALIGN_MIDDLE + 1)),
                                 static_cast<int16_t>(dice.Below(PZCH_TEXT_DOWN + 1)),
                                 static_cast<int16_t>(dice.Below(2))};
    chart.Call("PzChSetPointLabelTextLayout", PzChSetPointLabelTextLayout, series, int16_t{0},
               &layout);
  }
}

// A manual scale of up to 4,000 major divisions, each of up to 4,000 minor ones, over the data or
// a part of it.
inline void DivideAxis(LoggedChart& chart, Dice& dice, int16_t axis, const Span& span) {
  const auto divisions = [&] {
    return static_cast<int16_t>(dice.OneIn(2) ? dice.Pick({100, 1000, 4000})
                                              : 1 + dice.Below(4000));
  };
  const int16_t counts[] = {divisions(), divisions()};
  const double high = dice.OneIn(2) ? span.high : span.low + (span.high - span.low) * 0.1;
  chart.Call("PzChSetAxisValueScale", PzChSetAxisValueScale, axis, int16_t{0}, PzChFlag{PZCH_FALSE},
             span.low, high, counts[0], counts[1]);
}

// The pens of each part that has one, markers, smoothing and the other looks of series and plots,
// and the settings that a user turns up: labels on every point, sides, contour levels, divisions.
inline void Dress(LoggedChart& chart, Dice& dice, int16_t series_count, const Span& span) {
  if (dice.OneIn(3)) chart.Call("PzChSetStacking", PzChSetStacking, PzChFlag{PZCH_TRUE});
  for (int16_t series = 1; series <= series_count; ++series) {
    if (dice.OneIn(2)) {
      const PzPenRec pen = AnyPen(dice);
      chart.Call("PzChSetSeriesPen", PzChSetSeriesPen, series, &pen);
    }
    if (dice.OneIn(3)) {
      const auto kind = static_cast<int16_t>(dice.Below(PZCH_SMOOTHING_CUBIC + 1));
      const auto factor = static_cast<int16_t>(dice.OneIn(2) ? 50 : 2 + dice.Below(49));
      chart.Call("PzChSetSeriesSmoothing", PzChSetSeriesSmoothing, series, kind, factor);
    }
    if (dice.OneIn(4)) {
      // Braces make the dice roll in order.
      const PzChFlag flags[] = {dice.Pick<PzChFlag>({PZCH_FALSE, PZCH_TRUE}),
                                dice.Pick<PzChFlag>({PZCH_FALSE, PZCH_TRUE}),
                                dice.Pick<PzChFlag>({PZCH_FALSE, PZCH_TRUE})};
      chart.Call("PzChSetSeriesMarkersAndLines", PzChSetSeriesMarkersAndLines, series, flags[0],
                 flags[1], flags[2]);
    }
    if (dice.OneIn(4)) {
      const PzBrushRec brush = AnyBrush(dice);
      PzPenRec pen = AnyPen(dice);
      pen.style = static_cast<int16_t>(dice.Below(PZCH_PEN_SOLID + 1));
      const PzMarkerRec marker{PZCH_TRUE, static_cast<int16_t>(dice.Below(PZCH_MARKER_NONE + 1)),
                               AnyPen(dice), dice.Pick<float>({1, 6, 20, 100})};
      chart.Call("PzChSetPointAttributes", PzChSetPointAttributes, series, int16_t{0}, &brush, &pen,
                 &marker);
    }
    if (dice.OneIn(6)) {
      const PzPenRec pen = AnyPen(dice);
      chart.Call("PzChSetSeriesGuideLinePen", PzChSetSeriesGuideLinePen, series, &pen);
      chart.Call("PzChSetSeriesGuideLines", PzChSetSeriesGuideLines, series,
                 static_cast<int16_t>(dice.Below(3)), PzChFlag{PZCH_TRUE});
    }
    if (dice.OneIn(8)) {
      const PzColorRec color{0, 0x80, 0, 0};
      chart.Call("PzChSetSeriesStatLines", PzChSetSeriesStatLines, series,
                 static_cast<int16_t>(1 + dice.Below(31)));
      chart.Call("PzChSetSeriesStatLinesAttributes", PzChSetSeriesStatLinesAttributes, series,
                 &color, AnyPen(dice).width);
    }
    if (dice.OneIn(6)) {
      const int16_t sides = AnySides(dice);
      chart.Call("PzChSetSeriesBarAttributes", PzChSetSeriesBarAttributes, series, sides,
                 dice.Pick<float>({0, 1, 100}));
    }
    if (dice.OneIn(6)) LabelEveryPoint(chart, dice, series);
  }
  for (const int16_t axis : {PZCH_AXIS_X, PZCH_AXIS_Y, PZCH_AXIS_Z}) {
    if (dice.OneIn(3)) {
      const PzPenRec pen = AnyPen(dice);
      chart.Call("PzChSetAxisPen", PzChSetAxisPen, axis, int16_t{0}, &pen);
    }
    if (dice.OneIn(3)) {
      const PzPenRec major = AnyPen(dice), minor = AnyPen(dice);
      chart.Call("PzChSetAxisGrid", PzChSetAxisGrid, axis, int16_t{0}, &major, &minor);
    }
    if (dice.OneIn(6)) DivideAxis(chart, dice, axis, span);
  }
  if (dice.OneIn(6)) {
    const float hole = dice.Pick<float>({0, 0.5f, 0.67f, 1});
    const int16_t sides = AnySides(dice);
    chart.Call("PzChSetDoughnutAttributes", PzChSetDoughnutAttributes, hole, sides);
  }
  if (dice.OneIn(4)) AddContourLevels(chart, dice, span);
  for (const auto& [name, set] : {std::pair{"PzChSetBaseAttributes", &PzChSetBaseAttributes},
                                  {"PzChSetWallAttributes", &PzChSetWallAttributes}}) {
    if (!dice.OneIn(4)) continue;
    const PzBrushRec brush = AnyBrush(dice);
    PzPenRec pen = AnyPen(dice);
    pen.style = static_cast<int16_t>(dice.Below(PZCH_PEN_SOLID + 1));
    chart.Call(name, set, dice.Pick<float>({0, 10, 720}), &brush, &pen);
  }
  if (dice.OneIn(2)) {
    const int16_t options[] = {static_cast<int16_t>(dice.Below(PZCH_SURFACE_BASE_LINES + 1)),
                               static_cast<int16_t>(dice.Below(PZCH_SURFACE_TOP_LINES + 1)),
                               static_cast<int16_t>(dice.Below(PZCH_SURFACE_SOLID_WITH_LINES + 1)),
                               static_cast<int16_t>(dice.Below(PZCH_MESH_SMOOTHED_LINES + 1)),
                               static_cast<int16_t>(dice.Below(PZCH_MESH_SMOOTHED_LINES + 1))};
    chart.Call("PzChSetSurfaceOptions", PzChSetSurfaceOptions, options[0], options[1], options[2],
               options[3], options[4]);
  }
  if (dice.OneIn(3)) {
    const PzBrushRec brush = AnyBrush(dice);
    const PzPenRec pen = AnyPen(dice);
    chart.Call("PzChSetSurfaceAttributes", PzChSetSurfaceAttributes, &brush, &pen);
  }
  if (dice.OneIn(4)) {
    const auto step = [&] {
      return static_cast<int16_t>(dice.OneIn(2) ? dice.Pick({0, 1, 4, 16, 32}) : dice.Below(33));
    };
    const int16_t steps[] = {step(), step()};
    chart.Call("PzChSetElevationOptions", PzChSetElevationOptions, PzChFlag{PZCH_FALSE}, steps[0],
               steps[1]);
  }
  if (dice.OneIn(4)) {
    const float gaps[] = {dice.Pick<float>({-1, 0, 100}), dice.Pick<float>({0, 100}),
                          dice.Pick<float>({0, 100})};
    chart.Call("PzChSetPlotGaps", PzChSetPlotGaps, gaps[0], gaps[1], gaps[2]);
  }
  if (dice.OneIn(4)) {
    chart.Call("PzChSetEdgeLight", PzChSetEdgeLight, PzChFlag{PZCH_TRUE}, float{1});
  }
}

// Turns and narrows the plot as a user might with the mouse and the property sheets: any view,
// projection, eye and plot ratios, each of them at its ends as often as between.
inline void Turn(LoggedChart& chart, Dice& dice) {
  const auto any = [&](float low, float high, std::initializer_list<float> ends) {
    return dice.OneIn(2) ? dice.Pick(ends)
                         : low + (high - low) * static_cast<float>(Fraction(dice));
  };
  chart.Call("PzChSetProjection", PzChSetProjection,
             static_cast<int16_t>(dice.Below(PZCH_PROJECTION_TOP + 1)));
  const float view[] = {any(0, 360, {0, 45, 90, 180, 270, 359}), any(0, 90, {0, 10, 30, 45, 90})};
  chart.Call("PzChSet3DView", PzChSet3DView, view[0], view[1]);
  const PzFPoint3Rec eye{any(0, 1, {0, 0.5f, 1}), any(0, 1, {0, 0.5f, 1}),
                         any(0.5f, 10, {0.5f, 0.6f, 100})};
  chart.Call("PzChSetPerspective", PzChSetPerspective, &eye);
  // Evenly in the logarithm of each ratio.
  const auto ratio = [&] {
    return dice.OneIn(2) ? dice.Pick<float>({0.05f, 1, 20})
                         : static_cast<float>(0.05 * std::pow(400.0, Fraction(dice)));
  };
  const float ratios[] = {ratio(), ratio()};
  chart.Call("PzChSetPlotRatios", PzChSetPlotRatios, ratios[0], ratios[1]);
}

// The device context that a host hands over: a bitmap as it comes, or in the advanced graphics mode
// with the identity, a zoom, a turn, a shear or a mirror, or in a mirrored layout; or the chart's
// own window in a host window of a right-to-left language, which mirrors the windows inside it.
// The log names it, so that a seed repeats it.
class HostContext {
 public:
  HostContext(CallLog& log, Dice& dice, const HostBitmap& bitmap, PzIPointRec size) {
    enum class Kind { kPlain, kTransform, kMirroredLayout, kRightToLeftHost };
    const float cx = size.x / 2.0f, cy = size.y / 2.0f;
    const float cos20 = std::cos(0.349066f), sin20 = std::sin(0.349066f);
    struct Choice {
      Kind kind;
      XFORM transform;
    };
    const Choice choice = dice.Pick<Choice>({
        {Kind::kPlain, {}},
        {Kind::kPlain, {}},
        {Kind::kTransform, {1, 0, 0, 1, 0, 0}},
        {Kind::kTransform, {0.5f, 0, 0, 0.5f, cx / 2, cy / 2}},
        {Kind::kTransform, {2, 0, 0, 2, -cx, -cy}},
        {Kind::kTransform,
         {cos20, sin20, -sin20, cos20, cx - cx * cos20 + cy * sin20, cy - cx * sin20 - cy * cos20}},
        {Kind::kTransform, {1, 0, 0.3f, 1, -0.3f * cy, 0}},
        {Kind::kTransform, {-1, 0, 0, 1, static_cast<float>(size.x), 0}},
        {Kind::kTransform, {1, 0, 0, -1, 0, static_cast<float>(size.y)}},
        {Kind::kMirroredLayout, {}},
        {Kind::kRightToLeftHost, {}},
    });
    const HDC dc = bitmap.Dc();
    switch (choice.kind) {
      case Kind::kPlain: break;
      case Kind::kTransform:
        log.Add("SetGraphicsMode(dc, GM_ADVANCED)");
        log.Add("SetWorldTransform(dc, &" + Text(choice.transform) + ")");
        EXPECT_TRUE(SetGraphicsMode(dc, GM_ADVANCED) && SetWorldTransform(dc, &choice.transform));
        break;
      case Kind::kMirroredLayout:
        log.Add("SetLayout(dc, LAYOUT_RTL)");
        EXPECT_NE(SetLayout(dc, LAYOUT_RTL), GDI_ERROR);
        break;
      case Kind::kRightToLeftHost:
        log.Add(
            "host = CreateWindowExA(WS_EX_LAYOUTRTL, \"STATIC\", \"\", WS_POPUP | WS_VISIBLE, 0, "
            "0, " +
            Text(size.x) + ", " + Text(size.y) + ", nullptr, nullptr, nullptr, nullptr)");
        host_ = CreateWindowExA(WS_EX_LAYOUTRTL, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, size.x,
                                size.y, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(host_);
    }
  }
  HostContext(const HostContext&) = delete;
  ~HostContext() {
    if (host_) DestroyWindow(host_);
  }

  // The window that the chart's own must be a child of, or none.
  HWND Host() const { return host_; }

 private:
  HWND host_ = nullptr;
};

// Draws the chart into a bitmap of `size`, and paints its window if it has one, then clicks on
// it, with a part selected now and then. The watchdog times each of these calls.
inline void Look(LoggedChart& chart, Dice& dice, Watchdog& watchdog, const HostBitmap& bitmap,
                 PzIPointRec size, int16_t series_count) {
  if (dice.OneIn(3)) {
    const auto kind = dice.Pick<int16_t>({PZCH_PART_SERIES, PZCH_PART_POINT, PZCH_PART_PLOT});
    const auto series = static_cast<int16_t>(1 + dice.Below(series_count));
    chart.Call("PzChSelectPart", PzChSelectPart, kind, series, int16_t{2}, int16_t{0}, int16_t{0});
  }
  const PzIRectRec rect{{0, 0}, size};
  const auto device =
      dice.Pick<int16_t>({PZCH_DEVICE_SCREEN, PZCH_DEVICE_SCREEN, PZCH_DEVICE_OTHER});
  // Every chart here can be drawn: an error code is a fault that the round must not pass over.
  watchdog.Time([&] {
    EXPECT_EQ(chart.Call("PzChDraw", PzChDraw, bitmap.Dc(), device, &rect, PzChFlag{PZCH_TRUE},
                         PzChFlag{PZCH_FALSE}),
              PZCH_OK);
  });
  if (chart.Window()) {
    watchdog.Time([&] {
      chart.Note(
          "RedrawWindow(PzChGetHWND(chart), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW)");
      RedrawWindow(chart.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    });
  }
  int16_t kind, index1, index2, index3, index4;
  for (int click = 0; click < 3; ++click) {
    const PzIPointRec point{dice.Below(size.x), dice.Below(size.y)};
    watchdog.Time([&] {
      chart.Note("PzChPointToChartPart(chart, " + Text(&point) +
                 ", &kind, &index1, &index2, &index3, &index4)");
      PzChPointToChartPart(chart, &point, &kind, &index1, &index2, &index3, &index4);
    });
    // The pointer passing over the window finds the part under it too.
    if (!chart.Window()) continue;
    watchdog.Time([&] {
      chart.Note("SendMessageA(PzChGetHWND(chart), WM_MOUSEMOVE, 0, MAKELPARAM(" + Text(point.x) +
                 ", " + Text(point.y) + "))");
      SendMessageA(chart.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    });
  }
  constexpr int kTwipsInPixel = 15;
  const PzIPointRec twips{dice.Below(size.x * kTwipsInPixel), dice.Below(size.y * kTwipsInPixel)};
  watchdog.Time([&] {
    chart.Note("PzChTwipsToChartPart(chart, " + Text(twips.x) + ", " + Text(twips.y) +
               ", &kind, &index1, &index2, &index3, &index4)");
    PzChTwipsToChartPart(chart, twips.x, twips.y, &kind, &index1, &index2, &index3, &index4);
  });
}

}  // namespace pz::test
