#pragma once

#include "plot/painters/chart_plot_painter.h"

namespace pz {

// Two value axes that cross. With uniform axes a unit is as long on one as on the other.
class PzXYPlot : public PzChartPlotPainter {
 public:
  PercentBasis DefaultPercentBasis() const override { return PercentBasis::kLargestOfChart; }
  ChartChange ClassifyPlotChange(PlotChange change) const override;
  void DrawPlotBase(PzDs3d& surface, PzChartContext& chart) override;
  void AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) override;

 protected:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  virtual bool UsesUniformAxes(const PzChartPlot& plot) const;
};

// Widens automatic axes, so that the largest bubble has room wherever it lies.
class PzBubble2dPlot final : public PzXYPlot {
 public:
  ChartChange ClassifyPlotChange(PlotChange change) const override;
  void ScaleAxes(PzChartContext& chart) override;

 private:
  void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;

  PzValueRange x_data_;  // Before any widening.
  PzValueRange y_data_;
};

// A disc, with the X axis as the angle and the Y axis as the radius.
class PzPolar2dPlot : public PzXYPlot {
 public:
  ChartChange ClassifyPlotChange(PlotChange change) const override;
  void Prepare(PzChartPlot& plot) override;
  void DrawPlotBase(PzDs3d& surface, PzChartContext& chart) override;
  void AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) override;

 private:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  AxisLayout GetAxisLayout(Projection) const override { return AxisLayout::kPolar; }
  void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool UsesUniformAxes(const PzChartPlot&) const override { return false; }
  float Margin() const override { return 0; }
};

// The disc with one spoke for each point.
class PzRadar2dPlot final : public PzPolar2dPlot {
 private:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
};

}  // namespace pz
