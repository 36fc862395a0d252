/*
 * Checks the order in which a chart's elements are painted and how a stack shares the drawing of
 * its labels. The first tests lay a PlotChart out and turn its element tree into a short string,
 * and the clipping test reads the calls that a drawn chart left on its device. The last two add
 * Probe elements by hand, whose shared log shows which ones the painter reached.
 */
#include "plot/elements/element_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plot/elements/data_element.h"
#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

// A letter for each run of one stage, and the column for each data element.
std::string PaintingOrder(PlotChart& chart) {
  chart.Layout();
  std::string order;
  for (const auto& element : chart.tree.GetElements()) {
    if (const auto* data = dynamic_cast<const PzDataElement*>(element.get())) {
      order += std::to_string(data->GetSeries().GetDataColumn());
    } else if (const char c = element->GetStage() == PaintStage::kBase ? 'B' : 'A';
               !order.ends_with(c)) {
      order += c;
    }
  }
  return order;
}

TEST(ElementTree, AFlatPlotHasItsAxesOverTheDataAndTheFirstSeriesOnTop) {
  PlotChart chart({{1, 2, 3}});
  EXPECT_EQ(PaintingOrder(chart), "B210A");
}

TEST(ElementTree, RowsArePaintedFromTheFarSideAndAxesOnlyCoverThemFromInside) {
  PlotChart chart({{1, 2, 3}}, ChartType::kBar3d);
  chart.SetRotation(120);
  EXPECT_EQ(PaintingOrder(chart), "BA210");
  chart.SetRotation(300);
  EXPECT_EQ(PaintingOrder(chart), "BA012");
  chart.Axis(AxisId::kX).Settings().manual_intersection = true;
  EXPECT_EQ(PaintingOrder(chart), "BA012A");
}

TEST(ElementTree, AStackIsPaintedTowardsTheViewer) {
  PlotChart up({{1, 2, 3}}, ChartType::kBar3d);
  up.Stack();
  EXPECT_EQ(PaintingOrder(up), "BA012");
  PlotChart down({{-1, -2, -3}}, ChartType::kBar3d);
  down.Stack();
  EXPECT_EQ(PaintingOrder(down), "BA210");
}

TEST(ElementTree, OnlyTheBodiesOfAFlatPlotAreClipped) {
  PlotChart chart({{17}}, ChartType::kHorizontalBar2d);
  chart.LabelPoints(LabelLocation::kAbove);
  chart.Draw();
  const auto& drawn = chart.device.drawn;
  const auto bar = std::ranges::find(drawn, chart.Series(0).GetPointBrush(0), &Drawn::brush);
  ASSERT_NE(bar, drawn.end());
  // The clip must be the call right before the bar. It is asserted first because the next line
  // takes the bounds of that call for the edge of the plot.
  ASSERT_EQ(bar[-1].shape, Shape::kClip);
  EXPECT_NEAR(chart.ValueAt(bar[-1].Bounds().max), chart.Axis(AxisId::kY).GetRange().maximum, 0.01);
  EXPECT_EQ(bar[1].shape, Shape::kUnclip);
  EXPECT_GT(std::ranges::find(drawn, "17", &Drawn::text), bar + 1);
}

// Writes its column, and its point if it has one, when its labels are drawn.
class Probe final : public PzDataElement {
 public:
  Probe(PzSeries& series, int point, std::string& log)
      : PzDataElement({&series, point}, LabelPass::kDeferred), log_(log) {}

  std::optional<PzFPoint> GetValuePoint(int) const override {
    // Column as x and point as y, so that a base point tells which probe it came from.
    return PzFPoint{float(GetSeries().GetDataColumn()), float(GetPoint())};
  }

 private:
  void DrawBody(PzDs3d&) const override {}
  void DrawLabels(PzDs3d&, const PzFRect&) const override {
    log_ += std::to_string(GetSeries().GetDataColumn());
    if (GetPoint() >= 0) log_ += char('a' + GetPoint());
    log_ += ' ';
  }

  std::string& log_;
};

TEST(ElementTree, AChainDrawsEachShownElementOnceFromTheLowestUp) {
  PlotChart chart({{1, 1, 1, 1, 1}});
  chart.Series(3).Settings().hidden = {PzHostFlag::kTrue};
  chart.Stack();
  std::string log;
  const std::vector<int> kPoints[] = {{0, 2}, {kAllPoints}, {0, 1}, {0}, {0}};
  for (int column = 0; column < 5; ++column) {
    for (const int point : kPoints[column]) {
      chart.tree.AddData(std::make_unique<Probe>(chart.Series(column), point, log),
                         chart.GetSeriesOrder());
    }
  }
  chart.Painter().DrawElementTree(chart.surface, chart.frame, chart);
  // Column 1 is one element for the whole series, so it has no letter. Column 3 is hidden and
  // leaves no entry. Column 2 is added as a, b but drawn b first.
  EXPECT_EQ(log, "0a 0c 1 2b 2a 4a ");

  const PzDataElement& line = *chart.tree.GetElementsOf(chart.Series(1)).at(0);
  // Point 2 of the line rests on probe 0c, which answers {0, 2}. Column 0 has no probe for point
  // 1, hence no base. Column 4 looks past the hidden column 3 and finds 2a.
  EXPECT_EQ(line.GetBasePoint(2), (PzFPoint{0, 2}));
  EXPECT_EQ(line.GetBasePoint(1), std::nullopt);
  EXPECT_EQ(chart.tree.GetElementsOf(chart.Series(4)).at(0)->GetBasePoint(0), (PzFPoint{2, 0}));
}

TEST(ElementTree, AnElementOutsideAStackDrawsItsOwnLabelsUnlessItsSeriesIsHidden) {
  PlotChart chart({{1, 1, 1}});
  chart.Series(1).Settings().hidden = {PzHostFlag::kTrue};
  std::string log;
  for (int column = 0; column < 3; ++column) {
    chart.tree.AddData(std::make_unique<Probe>(chart.Series(column), 0, log),
                       chart.GetSeriesOrder());
  }
  chart.Painter().DrawElementTree(chart.surface, chart.frame, chart);
  // The order of the two series is left open: sorting gives the same text for "0a 2a " and "2a 0a
  // ".
  std::ranges::sort(log);
  EXPECT_EQ(log, "  02aa");
}

}  // namespace
}  // namespace pz::test
