/*
 * Paints flat category plots: chooses a painter for each axis and draws the background before the
 * grids. The price plot changes only the x axis, which becomes a date axis when the plot has a
 * date column.
 */
#include "plot/painters/category_plot2d.h"

#include "model/axes/category_axis.h"
#include "model/sections/plot.h"

namespace pz {

PzRef<PzAxisPainter> PzXLabeled2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id == AxisId::kX) return MakeAxisPainter<PzCategoryAxis>(MakeRef<PzScaleInterval>());
  // A flat plot has no depth axis, so z gets no painter.
  return id == AxisId::kZ ? nullptr : CreateValueAxis(plot.GetAxis(id));
}

void PzXLabeled2dPlot::DrawPlotBase(PzDs3d& surface, PzChartContext& chart) {
  DrawBackground(surface, chart.GetPlot());
  DrawGrids(surface, chart.GetPlot(), {AxisId::kY2, AxisId::kY, AxisId::kX});
}

void PzXLabeled2dPlot::AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) {
  plot.GetAxis(AxisId::kY).GetPlotOutline(surface, handles);
}

PzRef<PzAxisPainter> PzHiLo2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id == AxisId::kX && plot.GetDateColumn() >= 0) return CreateDateAxis(plot.GetAxis(id));
  return PzXLabeled2dPlot::CreateAxisPainter(plot, id);
}

PzError PzHiLo2dPlot::DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content,
                                       PzChartContext& chart) {
  const PzChartPlot& plot = chart.GetPlot();
  const PzAxis& x = plot.GetAxis(AxisId::kX);
  // A scale set by hand is left alone. Otherwise a range ending at day 130 is stretched to 131,
  // which must be done before the base class lays out the axes.
  if (plot.GetDateColumn() >= 0 && !x.IsManuallyScaled() && x.GetInterval()) {
    x.GetInterval()->SetMaximum(x.GetRange().maximum + 1);  // Room for the last day's bar.
  }
  return PzXLabeled2dPlot::DrawAxesAndWalls(surface, content, chart);
}

}  // namespace pz
