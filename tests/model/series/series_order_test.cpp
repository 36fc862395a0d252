/*
 * Checks how the columns of a chart become ordered series, and how these are gathered into groups,
 * clusters and stacks. The helpers read one number from each series in the chart's order, so a
 * test can compare whole lists. Settings changed directly on a series are followed by Reorder,
 * which works out the grouping again. The last test drives the running sums of a stack by
 * themselves.
 */
#include <gtest/gtest.h>

#include "support/model/fake_chart.h"

namespace pz::test {
namespace {

using Numbers = std::vector<int>;

template <class Get>
Numbers OfOrder(FakeChart& chart, Get get) {
  Numbers numbers;
  for (const PzRef<PzSeries>& series : chart.GetSeriesOrder()) numbers.push_back(get(*series));
  return numbers;
}
Numbers Columns(FakeChart& chart) {
  return OfOrder(chart, [](PzSeries& series) { return series.GetDataColumn(); });
}
Numbers Groups(FakeChart& chart) {
  return OfOrder(chart, [](PzSeries& series) { return series.Group().index; });
}
Numbers Clusters(FakeChart& chart) {
  return OfOrder(chart, [](PzSeries& series) { return series.Group().cluster; });
}

// Positions are given by column, not by the current order of the series.
void SetPositions(FakeChart& chart, const Numbers& positions) {
  for (int column = 0; const int position : positions) {
    chart.Series(column++).Settings().position = position;
  }
  chart.Reorder();
}

// Columns 1 and 2 share position 3 and so form group 0, ahead of column 0 at position 7. Reorder
// writes the positions back without gaps, which turns 7 into 1. A 3D bar chart keeps the two
// groups but has no clusters, and the cluster number of every series is then 0.
TEST(SeriesOrder, StacksSeriesOfOnePositionAndClustersFlatBars) {
  FakeChart chart;
  SetPositions(chart, {7, 3, 3});
  EXPECT_EQ(Columns(chart), (Numbers{1, 2, 0}));
  EXPECT_EQ(chart.plot->GetColumnTable(), (Numbers{1, 2, 0}));
  EXPECT_EQ(Groups(chart), (Numbers{0, 0, 1}));
  EXPECT_EQ(Clusters(chart), (Numbers{0, 0, 1}));
  EXPECT_EQ(chart.GetSeriesOrder().GetClusterCount(), 2);
  EXPECT_EQ(chart.Series(1).Group().stack, chart.Series(2).Group().stack);
  EXPECT_NE(chart.Series(1).Group().stack, chart.Series(0).Group().stack);
  EXPECT_EQ(chart.Series(0).Settings().position, 1);
  EXPECT_EQ(chart.Series(2).Settings().order, 1);

  chart.chart_type = ChartType::kBar3d;
  chart.Reorder();
  EXPECT_EQ(Clusters(chart), (Numbers{0, 0, 0}));
  EXPECT_EQ(chart.GetSeriesOrder().GetGroupCount(), 2);
  EXPECT_EQ(chart.GetSeriesOrder().GetClusterCount(), 0);
}

// Columns 0, 1 and 2 share a position, but column 1 belongs to the second axis and cannot be
// stacked with the others. It gets a group of its own after theirs, which moves column 3 on to
// group 2.
TEST(SeriesOrder, SplitsAStackBetweenTheValueAxes) {
  FakeChart chart({{1, 2, 3, 4}});
  chart.Series(1).Settings().secondary_axis = {1};
  SetPositions(chart, {0, 0, 0, 1});
  EXPECT_EQ(Columns(chart), (Numbers{0, 2, 1, 3}));
  EXPECT_EQ(Groups(chart), (Numbers{0, 0, 1, 2}));

  chart.chart_type = ChartType::kHorizontalBar2d;  // It has no second axis.
  // The positions are set again because the Reorder before this has renumbered them.
  SetPositions(chart, {0, 0, 0, 1});
  EXPECT_EQ(Groups(chart), (Numbers{0, 0, 0, 1}));
}

TEST(SeriesOrder, ASeriesOfSeveralValuesUsesUpTheFollowingColumns) {
  FakeChart chart({{1, 2, 3, 4, 5}}, ChartType::kXy);
  EXPECT_EQ(Columns(chart), (Numbers{0, 2}));  // The fifth column has no partner.
  // The table keeps one entry for each column; those beyond the last series are 0, which here does
  // not mean column 0.
  EXPECT_EQ(chart.plot->GetColumnTable(), (Numbers{0, 2, 0, 0, 0}));

  // An excluded series still uses up its partner column: column 1 does not become a series in its
  // place.
  chart.Series(0).SetExcluded({1});
  chart.Reorder();
  EXPECT_EQ(Columns(chart), (Numbers{2}));
}

TEST(SeriesOrder, ASeriesOfDatesIsNeverDrawn) {
  FakeChart chart({{1, 2, 3}}, ChartType::kHiLo);
  chart.Series(0).SetSeriesType(SeriesType::kDates);
  EXPECT_EQ(Columns(chart), (Numbers{1}));
  EXPECT_EQ(chart.plot->GetDateColumn(), 0);

  // A series of dates ignores the request to exclude it, and listeners hear nothing, since nothing
  // has changed.
  const ChangeLog log(chart.Series(0));
  chart.Series(0).SetExcluded({1});
  EXPECT_FALSE(chart.Series(0).Settings().excluded);
  EXPECT_TRUE(log.codes.empty());

  chart.chart_type = ChartType::kLine2d;
  chart.Reorder();
  EXPECT_EQ(chart.plot->GetDateColumn(), -1);
}

// The first two series share a group, and one that cannot stack signed values is enough to deny it
// to both. The third stands alone and keeps both abilities.
TEST(SeriesOrder, AStackKeepsSignsAndGapsOnlyWhenAllItsSeriesCan) {
  FakeChart chart({{1, 2, 3}}, ChartType::kCombination3d);
  chart.Series(1).SetSeriesType(SeriesType::kLine3d);
  chart.Series(2).SetSeriesType(SeriesType::kStep3d);
  SetPositions(chart, {0, 0, 1});
  EXPECT_FALSE(chart.Series(0).Group().stacks_signed_values);
  EXPECT_TRUE(chart.Series(0).Group().breaks_at_empty_cells);
  EXPECT_TRUE(chart.Series(2).Group().stacks_signed_values);
  EXPECT_TRUE(chart.Series(2).Group().breaks_at_empty_cells);
}

// AddValue keeps separate sums for the two signs: after 5 and -3, the value 2 spans 5 to 7 and -1
// spans -4 to -3. Accumulate has one sum, so 5 and then -3 give 2.
TEST(SeriesStack, BarsGrowBothWaysAndLinesKeepOneSum) {
  PzSeriesStack stack;
  const struct {
    double value, low, high;
  } kBars[] = {{5, 0, 5}, {-3, -3, 0}, {2, 5, 7}, {-1, -4, -3}};
  for (const auto& [value, low, high] : kBars) {
    const PzSeriesStack::Span span = stack.AddValue(4, value);
    EXPECT_EQ(span.low, low) << value;
    EXPECT_EQ(span.high, high) << value;
  }
  // Without the reset, the sums left by the bars could leak into the next ones. Each index has a
  // sum of its own, so index 3 starts from zero.
  stack.ResetStack(5);
  EXPECT_EQ(stack.Accumulate(4, 5), 5);
  EXPECT_EQ(stack.Accumulate(4, -3), 2);
  EXPECT_EQ(stack.Accumulate(3, 1), 1);
}

}  // namespace
}  // namespace pz::test
