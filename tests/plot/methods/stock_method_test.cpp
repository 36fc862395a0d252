/*
 * Draws small price charts on a recording device and checks the strokes, fills, handles and legend
 * swatch that come out. The fixture fixes the value scale and gives plain, rising and falling
 * marks different colours, so a test can pick strokes by colour and read them back as categories
 * and values. Settings that a test changes must be in place before it calls Draw().
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

constexpr PzColor kPlain{10, 20, 30};
constexpr PzColor kGain{0, 200, 0};
constexpr PzColor kLoss{200, 0, 0};
constexpr PzColor kAutomatic{1, 2, 3, 1};

// From a category and a value to another.
using Stroke = std::array<double, 4>;

class StockChart : public PlotChart {
 public:
  StockChart(const std::vector<TableSource::Point>& points, SeriesType type)
      : PlotChart(points, ChartType::kHiLo) {
    SetSeriesType(type);
    // A fixed scale keeps the axis from adapting to the data, so strokes of different cases can be
    // read back on the same terms.
    SetManualScale(AxisId::kY, 0, 10);
    plot->Settings().bar_gap = 1;
    Series(0).SetPointBrush(kAllPoints, PzBrush(kPlain));
    Series(0).Settings().line_pen.width = 0;
    Series(0).SetHiLoColors(kGain, kLoss);
  }

  // To one decimal.
  std::vector<Stroke> Strokes(PzColor color) {
    const auto at = [&](PzFPoint p, AxisId id) { return std::round(ValueAt(p, id) * 10) / 10; };
    std::vector<Stroke> strokes;
    for (const Drawn& line : device.All(Shape::kPolyline)) {
      if (!line.pen.color.EqualsRgb(color)) continue;
      const PzFPoint from = line.points[0], to = line.points[1];
      strokes.push_back(
          {at(from, AxisId::kX), at(from, AxisId::kY), at(to, AxisId::kX), at(to, AxisId::kY)});
    }
    return strokes;
  }
};

// Stems come out from low to high whichever value is given first. In the case {1, 8, 2, 9} the
// open and the close lie outside the low and the high, so the stem stretches to 1 and 9. A candle
// that opens and closes at 4 has a body without height, which appears as a stroke.
TEST(Stocks, DrawTheMarksOfTheirType) {
  const struct {
    SeriesType type;
    TableSource::Point values;
    std::vector<Stroke> strokes;
    size_t handles;
  } kCases[] = {
      {SeriesType::kHiLo, {2, 8}, {{0, 2, 0, 8}}, 2},
      {SeriesType::kHiLoClose, {8, 2, 5}, {{0, 2, 0, 8}, {-0.2, 5, 0.2, 5}}, 3},
      {SeriesType::kHiLoCloseRight, {8, 2, 5}, {{-0.2, 2, -0.2, 8}, {-0.2, 5, 0.2, 5}}, 3},
      {SeriesType::kOpenHiLoClose,
       {1, 8, 2, 9},
       {{0, 1, 0, 9}, {-0.2, 1, 0, 1}, {0, 9, 0.2, 9}},
       4},
      {SeriesType::kOpenHiLoCloseBar, {4, 8, 2, 4}, {{0, 2, 0, 8}, {-0.2, 4, 0.2, 4}}, 2},
  };
  for (const auto& c : kCases) {
    StockChart chart({c.values}, c.type);
    // The marks take 1 / (1 + 1.5) = 0.4 of the category, hence the reach of 0.2 to each side.
    chart.plot->Settings().bar_gap = 1.5;
    chart.Draw();
    EXPECT_EQ(chart.Strokes(kPlain), c.strokes) << &c - kCases;
    const std::vector<PzFPoint> handles = chart.Handles(0);
    ASSERT_EQ(handles.size(), c.handles);
    EXPECT_EQ(chart.Painter().HitTestSeriesElements(chart.surface, chart, chart.Series(0),
                                                    ToIPoint(handles.back()), 3),
              0);
  }
}

// Points 0 and 3 lack a value, so they draw nothing and are no base for comparison. Point 1 has no
// predecessor and stays plain, and 6 after 5 is a gain. The 4 is a loss against the 6 of point 2;
// against the skipped 3 it would be a gain.
TEST(Stocks, AreColouredByTheChangeSinceTheLastCompletePoint) {
  StockChart chart({{8, {}, 1}, {8, 2, 5}, {8, 2, 6}, {{}, 2, 3}, {8, 2, 4}},
                   SeriesType::kHiLoClose);
  chart.Draw();
  for (const auto& [color, category] : {std::pair{kPlain, 1}, {kGain, 2}, {kLoss, 4}}) {
    const std::vector<Stroke> strokes = chart.Strokes(color);
    ASSERT_EQ(strokes.size(), 2u) << category;
    EXPECT_EQ(strokes[0][0], category);
  }
}

TEST(Stocks, FillAutomaticCandlesWhiteWhenRisingAndBlackWhenFalling) {
  StockChart chart({{3, 8, 2, 7}, {7, 8, 2, 3}}, SeriesType::kOpenHiLoCloseBar);
  chart.Series(0).Settings().rising_color = chart.Series(0).Settings().falling_color = kAutomatic;
  chart.Draw();
  std::vector<PzColor> fills;
  for (const Drawn& body : chart.device.All(Shape::kRectangle)) {
    if (body.pen.color.EqualsRgb(kPlain)) fills.push_back(body.brush.foreground);
  }
  // The first candle rises from 3 to 7 and the second falls from 7 to 3; the RGB of the automatic
  // colour itself must not show.
  EXPECT_EQ(fills, (std::vector{kWhite, kBlack}));
}

TEST(Stocks, FillTheCategoryWhenTheGapLeavesNoShare) {
  StockChart chart({{8, 2, 5}}, SeriesType::kHiLoClose);
  chart.plot->Settings().bar_gap = -1;
  chart.Draw();
  // A gap of -1 would make the divisor 1 + gap zero, so the mark spans the whole category from
  // -0.5 to 0.5.
  EXPECT_EQ(chart.Strokes(kPlain).back(), (Stroke{-0.5, 5, 0.5, 5}));
}

TEST(Stocks, StartAtTheirDateAndNeedOne) {
  for (const bool text : {false, true}) {  // A text is no date.
    PlotChart chart({{35000, 8, 2}, {{}, 8, 2}, {35003, 8, 2}}, ChartType::kHiLo);
    if (text) chart.SetText(1, 0, "n/a");
    chart.Series(0).SetSeriesType(SeriesType::kDates);
    chart.Series(1).SetSeriesType(SeriesType::kHiLo);
    chart.Reorder();
    chart.plot->Settings().bar_gap = 1;
    chart.Draw();
    const std::vector<PzFPoint> stem_ends = chart.Handles(1);
    ASSERT_EQ(stem_ends.size(), 4u) << text;
    // With a gap of 1 a mark takes half a day, starting at its date, so its stem stands 0.25 after
    // 35003. The point without a date adds no handles, which leaves two for each of the others.
    EXPECT_NEAR(chart.ValueAt(stem_ends.back(), AxisId::kX), 35003.25, 0.01) << text;
  }
}

TEST(Stocks, GiveAWidePenALargerSwatch) {
  StockChart chart({{8, 2}}, SeriesType::kHiLo);
  chart.Layout();
  PzSeries& series = chart.Series(0);
  series.Settings().line_pen.width = 150;
  EXPECT_EQ(series.GetMethod()->LegendEntry(chart.surface, series).swatch, (PzFPoint{500, 500}));
}

}  // namespace
}  // namespace pz::test
