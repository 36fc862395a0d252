#pragma once

#include "plot/painters/category_plot3d.h"

namespace pz {

struct PzSurfaceScene;

// Reads the whole data grid as one surface; the series draw nothing of their own.
class PzSurface3dPlot : public PzXLabeled3dPlot {
 public:
  bool AllowsSeriesInRows() const override { return false; }
  PercentBasis DefaultPercentBasis() const override { return PercentBasis::kLargestOfChart; }
  Projection MapProjection(Projection chosen) const override;
  ChartChange ClassifyPlotChange(PlotChange change) const override;

  void Prepare(PzChartPlot& plot) override;
  bool CanDraw(PzChartContext& chart) const override;
  // The surface's own elements draw the base.
  void AddBaseElement(PzChartContext&) override {}
  void ScaleAxes(PzChartContext& chart) override;
  // kNoDataGrid when split data leave the heights a single series; the axes stand all the same.
  PzError DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;
  void AfterSeries(PzChartContext&, PzSeries&) override {}

 protected:
  PzRef<PzChartLegendPainter> CreateLegendPainter(const PzChartPlot& plot) const override;
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  int GetGroupCount(PzChartContext& chart) const override;
  int GetDrawnSeriesCount(PzChartContext& chart) const override { return GetGroupCount(chart); }

  // Whether the legend lists lines, rather than showing bands.
  virtual bool HasLineLegend(const PzChartPlot& plot) const;
  virtual void BuildSurfaceElements(const PzDs3d& surface, const PzSurfaceScene& scene);

 private:
  PzError BuildGrid(PzChartContext& chart, PzSurfaceScene& scene) const;
};

// The same surface from straight above, filling the plot.
class PzContour2dPlot final : public PzSurface3dPlot {
 public:
  bool Is3d() const override { return false; }
  PzError DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;
  void AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) override;

 private:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  PzViewAngles GetViewAngles(PzChartContext& chart) const override;
  void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool HasBaseAndWalls() const override { return false; }
  bool HasLineLegend(const PzChartPlot& plot) const override;
  void BuildSurfaceElements(const PzDs3d& surface, const PzSurfaceScene& scene) override;
};

}  // namespace pz
