#pragma once

#include <array>
#include <initializer_list>

#include "model/sections/plot_painter.h"
#include "plot/painters/box_placement.h"

namespace pz {

class PzChartLegendPainter;

struct PzViewAngles {
  float rotation = 0;  // Degrees, with the quadrant.
  float elevation = 0;
  Projection projection = Projection::kFront;
};

// The base of the painters of all chart types. It makes the axes' painters, fits the plot box into
// the plot's rectangle while the axes take the room for their labels, and walks the element tree.
// Left to itself it lays out a flat plot that has no axes.
class PzChartPlotPainter : public PzPlotPainter {
 public:
  bool Is3d() const override { return false; }
  float FullAngle(const PzChartPlot& plot) const override;
  ChartChange ClassifyAxisChange(AxisChange change) const override;
  ChartChange ClassifySeriesChange(SeriesChange change) const override;
  ChartChange ClassifyPlotChange(PlotChange change) const override;

  void Install(PzChartContext& chart, const PzPlotPainter* previous) final;
  void Prepare(PzChartPlot& plot) override;
  bool CanDraw(PzChartContext& chart) const override;
  void AddBaseElement(PzChartContext& chart) override;
  void ScaleAxes(PzChartContext& chart) override;
  PzError DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;
  // Builds the texts of the series' point labels.
  void AfterSeries(PzChartContext& chart, PzSeries& series) override;

  void DrawElementTree(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) final;
  // What lies behind the data; the base element calls it.
  virtual void DrawPlotBase(PzDs3d&, PzChartContext&) {}

  std::optional<int> HitTestSeriesElements(PzDs3d& surface, PzChartContext& chart,
                                           const PzSeries& series, PzIPoint where,
                                           int tolerance) override;
  void CollectHandlePoints(PzDs3d& surface, PzChartContext& chart, const PzSeries& series,
                           int point, PzPointList& handles) override;

  // Of the last layout.
  const PzPlotBoxes& Boxes() const { return boxes_; }

 protected:
  // Twips. A plot box that the axes leave less does without them.
  static constexpr float kSmallestExtent = 720;
  // What a fit may shrink a box to before it gives up.
  static constexpr float kSmallestFit = 1;

  // A value axis of the scale type that `axis` asks for.
  static PzRef<PzAxisPainter> CreateValueAxis(const PzAxis& axis);
  static PzRef<PzAxisPainter> CreateDateAxis(const PzAxis& axis);
  // Tells each of the four axes, in the order of their ids, which one it crosses; kNone for none.
  static void SetIntersectingAxes(PzChartPlot& plot, const std::array<AxisId, 4>& crossed);
  static void ClearWallOffsets(PzChartPlot& plot);
  static void DrawGrids(PzDs3d& surface, const PzChartPlot& plot,
                        std::initializer_list<AxisId> ids);
  // The plot box of a flat plot, in the style of the walls.
  void DrawBackground(PzDs3d& surface, const PzChartPlot& plot) const;
  // Scales and centres the plot box so that it fills `content` with `inset` around it.
  bool FitPlotBox(PzDs3d& surface, const PzFRect& content, const PzChartPlot& plot,
                  const PzFBox3& inset);

  virtual PzRef<PzChartLegendPainter> CreateLegendPainter(const PzChartPlot& plot) const;
  // Null for an axis that the chart type does not have.
  virtual PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot&, AxisId) const { return nullptr; }
  // Whether automatic Y axes always reach 0.
  virtual bool IncludesZero() const { return false; }

  // The steps of DrawAxesAndWalls, in their order.

  virtual PzViewAngles GetViewAngles(PzChartContext& chart) const;
  virtual AxisLayout GetAxisLayout(Projection) const { return AxisLayout::kFlat; }
  // The rows of the Z axis, and the series that stand in them.
  virtual int GetGroupCount(PzChartContext& chart) const;
  virtual int GetDrawnSeriesCount(PzChartContext& chart) const;
  // Chooses the effective projection, the proportions of the plot box and the roles of the axes.
  virtual void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot);
  // Makes the plot box and the outer box leave the inset free, starting each time from the plot box
  // as it was set up. False when that leaves too little; the axes are then not shown.
  virtual bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot);
  // Twips around a flat plot box that has no room for its axes.
  virtual float Margin() const { return 100; }
  virtual void AfterInset(const PzChartPlot&) {}

  PzPlotBoxes boxes_;

 private:
  class Placements;

  void MakeRoomForAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot,
                       Placements& placements);
};

}  // namespace pz
