#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pz::test
