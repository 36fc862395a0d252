#pragma once

#include "plot/painters/chart_plot_painter.h"

namespace pz {

// Flat bars, lines, areas and steps over an axis of categories, with two value axes.
class PzXLabeled2dPlot : public PzChartPlotPainter {
 public:
  void DrawPlotBase(PzDs3d& surface, PzChartContext& chart) override;
  void AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) override;

 protected:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  bool IncludesZero() const override { return true; }
};

// Prices, over a calendar when a series holds the dates.
class PzHiLo2dPlot final : public PzXLabeled2dPlot {
 public:
  PzError DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;

 private:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  bool IncludesZero() const override { return false; }
};

}  // namespace pz
