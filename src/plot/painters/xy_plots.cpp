/*
 * Fits and draws the flat plots of two value axes, which cross or, in the round plots, serve as
 * angle and radius. SetUpAxes has to come before InsetPlotRect: the bubble plot stores its data
 * ranges in the first and widens the axes from them in the second, once the plot box has its size.
 * The round plots bring their own axis painters, base and outline, and build on the crossing plot
 * for the rest.
 */
#include "plot/painters/xy_plots.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/axes/angle_axis.h"
#include "model/axes/radius_axis.h"
#include "model/sections/plot.h"
#include "plot/methods/xy_methods.h"

namespace pz {
namespace {

template <class AngleAxis, class RadiusAxis>
PzRef<PzAxisPainter> CreateRoundAxis(const PzChartPlot& plot, AxisId id) {
  const PzAxis& angle = plot.GetAxis(AxisId::kX);
  const PzAxis& radius = plot.GetAxis(AxisId::kY);
  // Each painter is also given the other axis. The angle runs on a plain interval whatever the
  // scale of the X axis, while the radius gets one made for its axis.
  if (id == AxisId::kX) return MakeAxisPainter<AngleAxis>(MakeRef<PzScaleInterval>(), &radius);
  if (id == AxisId::kY) return MakeAxisPainter<RadiusAxis>(PzCreateScaleInterval(radius), &angle);
  return nullptr;
}

// Makes `data` the axis's range, with `room` of its `length` more at each end.
void Widen(PzAxis& axis, PzValueRange data, float length, float room) {
  PzScaleInterval* interval = axis.GetInterval();
  // Ends that were set by hand stay as they are. The test of `length` is written so that NaN fails
  // it as well as 0, by which the code below would divide.
  if (axis.IsManuallyScaled() || !interval || !(length > 0)) return;
  // In the scale's own units, which keeps a logarithmic one above 0.
  const double low = interval->ToScale(data.minimum);
  const double high = interval->ToScale(data.maximum);
  // On a scale that leaves values as they are, data from 0 to 100 on a length of 1000 with a room
  // of 50 gets 100 / 1000 * 50 = 5 more at each end: -5 to 105.
  const double more = (high - low) / length * room;
  interval->SetMaximum(interval->FromScale(high + more));
  interval->SetMinimum(interval->FromScale(low - more));
  axis.IncludeZero();
}

}  // namespace

ChartChange PzXYPlot::ClassifyPlotChange(PlotChange change) const {
  return change == PlotChange::kWalls ? ChartChange::kPlot : ChartChange::kNothing;
}

PzRef<PzAxisPainter> PzXYPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  // Only X and Y get a painter; any other axis is left without one.
  if (id != AxisId::kX && id != AxisId::kY) return nullptr;
  return MakeAxisPainter<PzXYAxis>(PzCreateScaleInterval(plot.GetAxis(id)));
}

bool PzXYPlot::UsesUniformAxes(const PzChartPlot& plot) const {
  return static_cast<bool>(plot.Settings().uniform_axes);
}

bool PzXYPlot::InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  if (UsesUniformAxes(plot)) {
    const double width = plot.GetAxis(AxisId::kX).GetRange().Extent();
    const double height = plot.GetAxis(AxisId::kY).GetRange().Extent();
    // The smaller range becomes 1 and the larger a multiple of it: 200 by 50 makes a box of 4 by
    // 1.
    const double unit = std::min(width, height);
    const PzFPoint3 size{static_cast<float>(width / unit), static_cast<float>(height / unit), 1};
    // An empty range makes `unit` 0 and the quotients infinite or NaN. Such a size is not used,
    // and the ordinary fit at the end takes over.
    if (unit > 0 && std::isfinite(size.x) && std::isfinite(size.y)) {
      boxes_.plot = {{}, size};
      FitPlotBox(surface, content, plot, boxes_.inset);
    }
  }
  return PzChartPlotPainter::InsetPlotRect(surface, content, plot);
}

void PzXYPlot::DrawPlotBase(PzDs3d& surface, PzChartContext& chart) {
  DrawBackground(surface, chart.GetPlot());
  DrawGrids(surface, chart.GetPlot(), {AxisId::kX, AxisId::kY});
}

void PzXYPlot::AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) {
  plot.GetAxis(AxisId::kY).GetPlotOutline(surface, handles);
}

ChartChange PzBubble2dPlot::ClassifyPlotChange(PlotChange change) const {
  const bool sizes = change == PlotChange::kPie || change == PlotChange::kBubble;
  return sizes ? ChartChange::kPlot : PzXYPlot::ClassifyPlotChange(change);
}

void PzBubble2dPlot::ScaleAxes(PzChartContext& chart) {
  // Has to precede the base class's scaling, so that no bubble size from an earlier pass carries
  // over into this one.
  chart.GetPlot().SetLargestBubble(0);
  PzXYPlot::ScaleAxes(chart);
}

void PzBubble2dPlot::SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  // Taken anew at each set-up. InsetPlotRect widens from these copies and not from the axis's
  // current range, so fitting twice does not add the room twice.
  x_data_ = plot.GetAxis(AxisId::kX).GetRange();
  y_data_ = plot.GetAxis(AxisId::kY).GetRange();
  PzXYPlot::SetUpAxes(surface, content, plot);
}

bool PzBubble2dPlot::InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  // The fit comes first, because the size of the box gives both the bubble radius and the lengths
  // over which Widen spreads the data.
  const bool fits = PzXYPlot::InsetPlotRect(surface, content, plot);
  const PzFPoint size = boxes_.plot.Size().XY();
  const float room = GetLargestBubbleRadius(plot, size);
  Widen(plot.GetAxis(AxisId::kX), x_data_, size.x, room);
  Widen(plot.GetAxis(AxisId::kY), y_data_, size.y, room);
  return fits;
}

ChartChange PzPolar2dPlot::ClassifyPlotChange(PlotChange change) const {
  switch (change) {
    case PlotChange::kClockwise:
    case PlotChange::kStartingAngle:
    case PlotChange::kScaleAngle:
    case PlotChange::kAngleUnit: return ChartChange::kPlot;
    default: return PzXYPlot::ClassifyPlotChange(change);
  }
}

void PzPolar2dPlot::Prepare(PzChartPlot& plot) {
  // The plot's own angle settings overwrite those of the axis at each preparation, so a value set
  // only on the axis does not last.
  PzAxisSettings& angle = plot.GetAxis(AxisId::kX).Settings();
  angle.angle_unit = plot.Settings().angle_unit;
  angle.clockwise = plot.Settings().clockwise;
  angle.start_angle = plot.Settings().starting_angle;

  PzAxis& radius = plot.GetAxis(AxisId::kY);
  radius.Settings().polar_axis_angle = plot.Settings().scale_angle;
  radius.Changed(AxisChange::kAppearance);
  // Radii are magnitudes, so the scale of another chart type is folded at 0.
  if (const PzValueRange range = radius.GetRange(); radius.GetInterval() && range.minimum < 0) {
    // The larger magnitude becomes the maximum: -30 to 20 turns into 0 to 30, and -5 to 80 into 0
    // to 80.
    radius.Settings().scale.minimum = 0;
    radius.Settings().scale.maximum = std::max(range.maximum, -range.minimum);
  }
  PzXYPlot::Prepare(plot);
}

PzRef<PzAxisPainter> PzPolar2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  return CreateRoundAxis<PzPolarAxis, PzValuePolarAxis>(plot, id);
}

void PzPolar2dPlot::SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  PzXYPlot::SetUpAxes(surface, content, plot);
  // Done after the base call, so that no crossing it has assigned remains: the axes of a disc do
  // not cut each other at a value.
  for (const AxisId id : {AxisId::kX, AxisId::kY}) {
    plot.GetAxis(id).Role().intersecting_axis = nullptr;
  }
}

void PzPolar2dPlot::DrawPlotBase(PzDs3d& surface, PzChartContext& chart) {
  const PzChartPlot& plot = chart.GetPlot();
  const float radius = plot.GetAxis(AxisId::kY).Geometry().length;
  {
    // The inner scope ends the hit target with the disc, so the grids drawn next do not count as
    // wall.
    const auto target = plot.RegisterHitTarget(surface, StartPage::kWalls);
    surface.Ellipse({{}, {radius, radius}}, plot.Settings().wall.brush, plot.Settings().wall.pen);
  }
  DrawGrids(surface, plot, {AxisId::kX, AxisId::kY});
}

void PzPolar2dPlot::AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) {
  const float r = plot.GetAxis(AxisId::kY).Geometry().length;
  // The top, bottom, right and left of the rim, about the disc's centre at the origin. Coordinates
  // that are not given stay 0.
  for (const PzFPoint3 rim : {PzFPoint3{0, r}, PzFPoint3{0, -r}, PzFPoint3{r}, PzFPoint3{-r}}) {
    handles.Add(surface.ProjectPoint(rim));
  }
}

PzRef<PzAxisPainter> PzRadar2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  return CreateRoundAxis<PzRadarAxis, PzValueRadarAxis>(plot, id);
}

}  // namespace pz
