#include <gtest/gtest.h>

#include "plot/elements/data_element.h"
#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

// Uniform axes and bubbles size the plot by dividing by a range and by the plot's extent.
TEST(XYPlot, SurvivesScalesWithoutExtentAndPlotsWithoutRoom) {
  const PzFRect kUsualFrame{{0, 0}, {10000, 8000}};
  const struct {
    AxisId axis;  // Given a manual scale from 5 to 5, unless none.
    PzFRect frame;
  } kCases[] = {
      {AxisId::kX, kUsualFrame},
      {AxisId::kY, kUsualFrame},
      {AxisId::kNone, {{0, 0}, {300, 300}}},
      {AxisId::kNone, {{0, 0}, {0, 0}}},
  };
  for (const ChartType type : {ChartType::kXy, ChartType::kBubble}) {
    for (const auto& [axis, frame] : kCases) {
      PlotChart chart({{5, 5, 2}, {5, 5, 1}}, type);
      chart.plot->Settings().uniform_axes = {1};
      if (axis != AxisId::kNone) chart.SetManualScale(axis, 5, 5);
      chart.frame = frame;
      chart.Draw();
      EXPECT_TRUE(chart.DrewOnlyFinitePoints()) << int(type) << " " << int(axis);
    }
  }
}

// A bubble chart whose first series draws a line, as a file's series type may ask.
class BubblesAndLine : public PlotChart {
 public:
  explicit BubblesAndLine(const std::vector<TableSource::Point>& points)
      : PlotChart(points, ChartType::kBar2d) {
    SetChartType(ChartType::kBubble);
  }

  PzRef<PzChartMethod> CreateChartMethod(SeriesType type) override {
    const bool first = type == SeriesType::kBubble && !line_made_;
    line_made_ |= first;
    return PlotChart::CreateChartMethod(first ? SeriesType::kXy : type);
  }

 private:
  bool line_made_ = false;
};

// Only bubbles are ordered by their sizes; another element lies among them by the order of the
// series, as on other plots.
TEST(BubblePlot, OrdersBubblesBySizeAndOtherElementsByTheirSeries) {
  BubblesAndLine chart({{1, 1, 2, 2, 1}, {2, 2, 3, 3, 4}});
  chart.Draw();
  std::vector<std::pair<int, int>> painted;  // Column and point, first to last.
  for (const auto& element : chart.tree.GetElements()) {
    if (const auto* data = dynamic_cast<const PzDataElement*>(element.get())) {
      painted.emplace_back(data->GetSeries().GetDataColumn(), data->GetPoint());
    }
  }
  EXPECT_EQ(painted, (std::vector<std::pair<int, int>>{{0, kAllPoints}, {2, 1}, {2, 0}}));
}

}  // namespace
}  // namespace pz::test
