#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "plot/painters/chart_plot_painter.h"
#include "plot/pie/pie.h"

namespace pz {

// One pie for each data point, in a grid that fills the plot, and each with the point's name above
// or below it. There are no axes, and the series build no elements: the pies are the plot's base.
class PzPie2dPlot : public PzChartPlotPainter {
 public:
  bool IsRoundPlot() const final { return true; }
  ChartChange ClassifyAxisChange(AxisChange change) const final;
  ChartChange ClassifySeriesChange(SeriesChange change) const final;
  ChartChange ClassifyPlotChange(PlotChange change) const final;

  bool CanDraw(PzChartContext& chart) const final;
  PzError DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) final;
  // The pies build their own label texts.
  void AfterSeries(PzChartContext&, PzSeries&) final {}
  void DrawPlotBase(PzDs3d& surface, PzChartContext& chart) final;

  // A slice has handles at its tip, at both ends of its rim, and in the middle of that.
  void CollectHandlePoints(PzDs3d& surface, PzChartContext& chart, const PzSeries& series,
                           int point, PzPointList& handles) final;
  // The first point, in order, whose slice of `series` has one of those handles less than
  // `tolerance` device units from `pick` both across and down.
  std::optional<int> HitPointHandle(PzDs3d& surface, PzChartContext& chart, const PzSeries& series,
                                    PzFPoint pick, float tolerance);
  bool DrawPointDragFeedback(PzDs3d& surface, PzChartPlot& plot, const PzSeries& series, int point,
                             PzFPoint travel) final;
  bool CommitPointDrag(PzChartPlot& plot, PzSeries& series, int point, PzFPoint travel) final;

 protected:
  virtual std::unique_ptr<PzPie2D> CreateGeometry(int point, const PzFRect& cell) const;
  // The top of a pie as the chart's plane shows it.
  virtual PzEllipse GetTopFace(const PzChartPlot& plot, const PzPie2D& pie) const;

  std::vector<std::unique_ptr<PzPie2D>> pies_;  // By point.

 private:
  class Grip;

  // Null unless the pies are to have their names.
  static PzAxisScaleBlock* FindNameBlock(PzChartPlot& plot);
  // The height that each cell keeps free for the name.
  static float MeasureNames(PzDs3d& surface, PzChartContext& chart);
  // False when that leaves a pie too small to be seen.
  bool BuildPies(PzDs3d& surface, PzChartContext& chart, const PzFRect& content, float gap,
                 float name_height);
  void ScaleRadii(const PzChartPlot& plot);
  void DrawNames(PzDs3d& surface, PzChartContext& chart) const;
  // Nothing for a series without a slice in that pie.
  std::optional<Grip> GripSlice(const PzChartPlot& plot, const PzSeries& series, int point) const;

  bool compact_ = false;  // Without labels, names and gaps.
};

// Solid pies, which the user can tilt but not turn.
class PzPie3dPlot : public PzPie2dPlot {
 public:
  bool Is3d() const final { return true; }
  void DrawPlotHandles(PzDs3d& surface, PzChartPlot& plot, float rotation, float elevation,
                       float quadrant_base) final;
  void SetViewAngles(PzChartContext& chart, float rotation, float elevation) final;

 private:
  std::unique_ptr<PzPie2D> CreateGeometry(int point, const PzFRect& cell) const override;
  PzEllipse GetTopFace(const PzChartPlot& plot, const PzPie2D& pie) const final;
};

class PzDonut3dPlot final : public PzPie3dPlot {
 public:
  ~PzDonut3dPlot() override { pies_.clear(); }  // They draw with the section.

 private:
  std::unique_ptr<PzPie2D> CreateGeometry(int point, const PzFRect& cell) const override;

  mutable PzRingSection section_;  // Shared by the doughnuts.
};

}  // namespace pz
