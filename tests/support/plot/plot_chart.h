#pragma once

#include <string>

#include "plot/elements/element_tree.h"
#include "plot/painters/chart_plot_painter.h"
#include "support/model/fake_chart.h"

namespace pz::test {

// A FakeChart with the real painters, methods and elements.
class PlotChart : public FakeChart {
 public:
  explicit PlotChart(const std::vector<TableSource::Point>& points = {{1, 2, 3}, {4, 5, 6}},
                     ChartType type = ChartType::kBar2d);

  void SetChartType(ChartType type);
  // These three are for every series.
  void SetSeriesType(SeriesType type);
  void Stack();
  void LabelPoints(LabelLocation location);
  void SetManualScale(AxisId id, double minimum, double maximum);

  PzAxis& Axis(AxisId id) { return plot->GetAxis(id); }
  PzChartPlotPainter& Painter() { return static_cast<PzChartPlotPainter&>(*plot->GetPainter()); }

  // After a layout: the value, or the category, that a flat plot shows at a point of the device,
  double ValueAt(PzFPoint device_point, AxisId id = AxisId::kY);
  // and the selection handles of a series.
  std::vector<PzFPoint> Handles(int column, int point = kAllPoints);
  // After drawing: the calls of this shape that have the colour of the series' brush.
  std::vector<Drawn> Filled(Shape shape, int column);
  bool DrewOnlyFinitePoints() const;

  // Draws through GDI into `name`.bmp in the build folder, for a person to look at.
  void SavePicture(const std::string& name);

  PzPlotScene& GetElementTree() override { return tree; }
  PzRef<PzChartMethod> CreateChartMethod(SeriesType type) override;

  PzElementTree tree;
};

}  // namespace pz::test
