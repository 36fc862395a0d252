/*
 * Checks where bars, floating bars and Gantt bars lie, where their labels stand and where they can
 * be hit. Most tests draw a PlotChart, take the shapes recorded by its device and turn their
 * corners back into axis values, so that the expectations are written in the units of the data.
 * The tests of solid bars compare handles, element counts or the bounds of facets instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

using Spans = std::vector<std::pair<double, double>>;

// What the bars of a series cover of an axis, to two decimals.
Spans SpansOf(PlotChart& chart, int column, AxisId axis = AxisId::kY) {
  Spans spans;
  for (const Drawn& bar : chart.Filled(Shape::kRectangle, column)) {
    const auto at = [&](PzFPoint p) { return std::round(chart.ValueAt(p, axis) * 100) / 100; };
    // The smaller device coordinate may hold the larger value, depending on the direction of the
    // axis, so the two are put in order. Sorting the spans afterwards makes the order of drawing
    // irrelevant.
    spans.push_back(std::minmax({at(bar.Bounds().min), at(bar.Bounds().max)}));
  }
  std::ranges::sort(spans);
  return spans;
}

TEST(Bars, StackAwayFromZeroByTheirSign) {
  PlotChart chart({{3, -2, 4, NAN, {}, -1}});
  chart.Stack();
  chart.Draw();
  // Positive and negative values pile up separately: 4 stands on 3 and reaches 7, while -1 hangs
  // from -2 and reaches -3. NAN and the empty cell draw no bar.
  const Spans kExpected[] = {{{0, 3}}, {{-2, 0}}, {{3, 7}}, {}, {}, {{-3, -2}}};
  for (int column = 0; column < 6; ++column) EXPECT_EQ(SpansOf(chart, column), kExpected[column]);
}

TEST(Bars, ArePinnedToTheEndsOfTheAxis) {
  PlotChart chart({{50}, {4}, {INFINITY}});
  chart.SetManualScale(AxisId::kY, 2, 10);
  chart.Draw();
  // Zero lies below the axis, so the bars start at its minimum of 2. Both 50 and infinity stop at
  // 10.
  EXPECT_EQ(SpansOf(chart, 0), (Spans{{2, 4}, {2, 10}, {2, 10}}));
}

TEST(Bars, ShareACategoryByTheGaps) {
  const struct {
    ChartType type;
    float bar_gap;
    float x_gap;
    Spans first, last;
  } kCases[] = {
      {ChartType::kBar2d, 0, 1, {{-0.4, -0.2}}, {{0.2, 0.4}}},
      {ChartType::kBar2d, 1, 3, {{-0.35, -0.25}}, {{0.25, 0.35}}},
      {ChartType::kBar2d, -1, 1, {{-0.25, 0.25}}, {{-0.25, 0.25}}},
      {ChartType::kHorizontalBar2d, 0, 1, {{-0.4, -0.2}}, {{0.2, 0.4}}},
  };
  // The gaps count in bar widths, and a category is one unit wide. With four series, gaps of 1 and
  // 3 make 4 + 3 * 1 + 3 = 10 widths, so a bar is 0.1 wide and the first starts at -0.35. A bar
  // gap of -1 makes 4 - 3 + 1 = 2 widths, so all bars lie on each other, 0.5 wide.
  for (const auto& c : kCases) {
    PlotChart chart({{1, 2, 3, 4}, {{}, {}, {}, {}}}, c.type);
    chart.plot->Settings().bar_gap = c.bar_gap;
    chart.plot->Settings().x_gap = c.x_gap;
    chart.Draw();
    EXPECT_EQ(SpansOf(chart, 0, AxisId::kX), c.first) << &c - kCases;
    EXPECT_EQ(SpansOf(chart, 3, AxisId::kX), c.last) << &c - kCases;
  }
}

TEST(Bars, FloatBetweenTwoValuesOrLastForADuration) {
  PlotChart chart({{10, -5}, {12, {}}, {{}, 3}, {11, 13}});
  chart.SetSeriesType(SeriesType::kFloatingBar2d);
  chart.Draw();
  EXPECT_EQ(SpansOf(chart, 0), (Spans{{-5, 10}, {11, 13}}));

  chart.SetChartType(ChartType::kGantt2d);
  chart.Draw();
  // The second value is now a duration and counts by its size: 10 with -5 ends at 15, and 11 with
  // 13 ends at 24. The rows with an empty cell still draw nothing.
  EXPECT_EQ(SpansOf(chart, 0), (Spans{{10, 15}, {11, 24}}));
}

TEST(Gantt, PassOverATextStartAsOverAnEmptyOne) {
  for (const auto& [type, series_type] : {std::pair{ChartType::kGantt2d, SeriesType::kGantt2d},
                                          {ChartType::kGantt3d, SeriesType::kGantt3d}}) {
    std::vector<size_t> elements;
    for (const bool text : {false, true}) {
      PlotChart chart({{{}, 3}, {45003, 2}, {45010, 5}}, type);
      if (text) chart.SetText(0, 0, "n/a");
      chart.SetSeriesType(series_type);
      chart.Draw();
      // The range starts at the first real date and ends where the last bar does, 45010 + 5. A
      // start read as zero would pull the minimum down.
      EXPECT_EQ(chart.Axis(AxisId::kY).GetRange(), (PzValueRange{45003, 45015})) << text;
      if (type == ChartType::kGantt2d) {
        EXPECT_EQ(SpansOf(chart, 0), (Spans{{45003, 45005}, {45010, 45015}})) << text;
      }
      elements.push_back(chart.tree.GetElements().size());
    }
    EXPECT_EQ(elements[0], elements[1]) << int(type);
  }
}

TEST(Bars, LabelsStandWhereTheyAreAskedTo) {
  const struct {
    LabelLocation location;
    double from, to;  // Of the bar's value.
  } kCases[] = {{LabelLocation::kAbove, 1, 1.3},
                {LabelLocation::kInside, 0.7, 1},
                {LabelLocation::kCentre, 0.49, 0.51},
                {LabelLocation::kBase, 0, 0.3}};
  for (const ChartType type : {ChartType::kBar2d, ChartType::kHorizontalBar2d}) {
    for (const auto& [location, from, to] : kCases) {
      PlotChart chart({{7}, {-7}}, type);
      chart.SetManualScale(AxisId::kY, -10, 10);
      chart.LabelPoints(location);
      chart.Draw();
      for (const int point : {0, 1}) {
        PzPointList outline;
        chart.Series(0).GetLabelOutline(point, outline);
        ASSERT_EQ(outline.First().size(), 4u);
        const PzFPoint middle = (outline.First()[0] + outline.First()[2]) * 0.5f;
        // Dividing by the bar's own value gives the same share for 7 and -7, so a label above a
        // negative bar lies beyond its lower end. The scale to 10 leaves room for shares up to
        // 1.3, which is 9.1.
        const double share = chart.ValueAt(middle) / (point == 0 ? 7 : -7);
        EXPECT_TRUE(share > from && share < to) << int(location) << ": " << share;
        EXPECT_NEAR(chart.ValueAt(middle, AxisId::kX), point, 0.01);
      }
    }
  }
}

TEST(Bars, ALabelsPercentIsOfTheLargerBoundOfTheAxis) {
  PlotChart chart({{10}, {3}});
  chart.SetManualScale(AxisId::kY, -40, 20);
  chart.LabelPoints(LabelLocation::kAbove);
  chart.Series(0).SetPointLabelComponents(kAllPoints, {}, int16_t(LabelComponent::kPercent));
  chart.Layout();
  // The larger bound by size is -40, and 10 is 25 percent of 40.
  EXPECT_TRUE(std::string_view(chart.Series(0).GetPointLabelText(0)->Text()).starts_with("25"));
}

TEST(Bars, AreHitAtTheirHandlesAndNotBetween) {
  for (const ChartType type : {ChartType::kBar2d, ChartType::kHorizontalBar2d, ChartType::kBar3d,
                               ChartType::kHorizontalBar3d}) {
    PlotChart chart({{1, 2}, {3, 4}}, type);
    chart.Draw();
    EXPECT_EQ(chart.Handles(1).size(), 4u);
    const auto ends = chart.Handles(1, 1);
    ASSERT_EQ(ends.size(), 2u);
    const auto hit = [&](int column, PzFPoint where) {
      return chart.Painter().HitTestSeriesElements(chart.surface, chart, chart.Series(column),
                                                   ToIPoint(where), 3);
    };
    EXPECT_EQ(hit(1, ends[0]), 1) << int(type);
    // An offset of 2 each way is within the reach of 3 passed to the hit test, and the 5 on the
    // next line is beyond it.
    EXPECT_EQ(hit(1, ends[1] + PzFPoint{2, -2}), 1) << int(type);
    EXPECT_EQ(hit(1, ends[1] + PzFPoint{5, 0}), std::nullopt);
    EXPECT_EQ(hit(1, (ends[0] + ends[1]) * 0.5f), std::nullopt);
    EXPECT_EQ(hit(0, ends[1]), std::nullopt);
  }
}

TEST(Bars, ASquareColumnFillsTheBoxOfAPlainBar) {
  const auto bounds = [](ChartType type, Projection projection, float top_ratio) {
    PlotChart chart({{5}, {-3}}, type);
    chart.plot->Settings().projection = projection;
    chart.Series(0).Settings().bar_top_ratio = top_ratio;
    chart.Draw();
    std::optional<PzFRect> all;
    for (const Drawn& facet : chart.device.drawn) {
      // Picks the facets of the bars by colour; white, black and grey have as much green as red
      // and are passed over.
      if (facet.brush.foreground.red <= facet.brush.foreground.green) continue;
      if (!all) all = facet.Bounds();
      for (const PzFPoint corner : facet.points) all->Include(corner);
    }
    // Throws if no facet matched, so a chart without bars cannot pass as an empty box.
    return all.value();
  };
  for (const ChartType type : {ChartType::kBar3d, ChartType::kHorizontalBar3d}) {
    for (const Projection projection : {Projection::kParallel, Projection::kOblique}) {
      const PzFRect box = bounds(type, projection, 1);
      // A ratio just below 1 is no longer a plain bar, yet its shape differs too little to move
      // the bounds by more than the 3 units allowed.
      const PzFRect column = bounds(type, projection, 0.9999f);
      EXPECT_TRUE(PzPointsWithin(box.min, column.min, {3, 3})) << box << column;
      EXPECT_TRUE(PzPointsWithin(box.max, column.max, {3, 3})) << box << column;
    }
  }
}

}  // namespace
}  // namespace pz::test
