#pragma once

#include <optional>

#include "foundation/geometry/point_list.h"
#include "model/axes/axis.h"
#include "model/chart_context.h"
#include "model/sections/plot_settings.h"
#include "model/series/series_settings.h"

namespace pz {

// What the plot section, the chart and its selections need of the painter of a chart type. The
// plot that is meant is the chart's. PzChartPlot runs the steps of a build, in the order given
// here.
class PzPlotPainter : public PzCounted {
 public:
  virtual bool Is3d() const = 0;
  virtual bool IsRoundPlot() const { return false; }
  virtual bool AllowsSeriesInRows() const { return true; }
  virtual PercentBasis DefaultPercentBasis() const { return PercentBasis::kSumOfPoint; }
  // The projection in which it draws when the user has chosen `chosen`.
  virtual Projection MapProjection(Projection chosen) const { return chosen; }
  // The degrees within which the view can be turned.
  virtual float FullAngle(const PzChartPlot& plot) const = 0;

  // What a change makes stale in this chart type.
  virtual ChartChange ClassifyAxisChange(AxisChange change) const = 0;
  virtual ChartChange ClassifySeriesChange(SeriesChange change) const = 0;
  virtual ChartChange ClassifyPlotChange(PlotChange change) const = 0;

  // Once, when the plot has taken this painter in place of `previous`, which may be null.
  virtual void Install(PzChartContext& chart, const PzPlotPainter* previous) = 0;

  // Gives the axes their painters and roles. Also runs outside a build.
  virtual void Prepare(PzChartPlot& plot) = 0;
  // The later steps run only when it can, which needs a data source.
  virtual bool CanDraw(PzChartContext& chart) const = 0;
  virtual void AddBaseElement(PzChartContext& chart) = 0;
  // Hands the data to the automatic axes; see PzSeries::Prescan.
  virtual void ScaleAxes(PzChartContext& chart) = 0;
  // Fits the plot box into `content`, and places the axes. The series are built whatever it
  // answers.
  virtual PzError DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content,
                                   PzChartContext& chart) = 0;
  // Follows each series' PzSeries::Draw.
  virtual void AfterSeries(PzChartContext& chart, PzSeries& series) = 0;

  virtual void DrawElementTree(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) = 0;

  // For selections. Points and tolerances are in device units, and `point` -1 means all of them.

  // The index of the point that is hit, or -1 for the series as a whole; nothing for a miss.
  virtual std::optional<int> HitTestSeriesElements(PzDs3d& surface, PzChartContext& chart,
                                                   const PzSeries& series, PzIPoint where,
                                                   int tolerance) = 0;
  virtual void CollectHandlePoints(PzDs3d& surface, PzChartContext& chart, const PzSeries& series,
                                   int point, PzPointList& handles) = 0;
  // The handles of the walls.
  virtual void AppendPlotOutline(PzDs3d&, PzChartPlot&, PzPointList& /*handles*/) {}

  // Dragging a slice by `travel` twips. Both answer whether the chart type has such a drag. All
  // feedback inverts, so that drawing it again removes it.
  virtual bool DrawPointDragFeedback(PzDs3d&, PzChartPlot&, const PzSeries&, int /*point*/,
                                     PzFPoint /*travel*/) {
    return false;
  }
  virtual bool CommitPointDrag(PzChartPlot&, PzSeries&, int /*point*/, PzFPoint /*travel*/) {
    return false;
  }

  // Turning the view. The first writes the angles into the plot's view, whose rotation lacks
  // `quadrant_base` degrees, and outlines the plot; the second ends the drag.
  virtual void DrawPlotHandles(PzDs3d&, PzChartPlot&, float /*rotation*/, float /*elevation*/,
                               float /*quadrant_base*/) {}
  virtual void SetViewAngles(PzChartContext&, float /*rotation*/, float /*elevation*/) {}
};

}  // namespace pz
