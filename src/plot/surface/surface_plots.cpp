/*
 * Draws the whole data grid as one surface, either in space or, in the flat variant, as contours
 * seen from straight above. A layout lets the base class place the axes, then reads the grid into
 * a scene and hands that scene to elements in the chart's element tree, which do the drawing. The
 * grid is read against the plot box and the Y axis, so the axes must stand before it is built. The
 * flat variant runs through the same steps with its own view, box proportions, labels and element.
 */
#include "plot/surface/surface_plots.h"

#include "foundation/geometry/angles.h"
#include "foundation/object/scoped_value.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/category_axis.h"
#include "model/sections/contour_legend_painter.h"
#include "model/sections/legend.h"
#include "model/sections/plot.h"
#include "plot/elements/element_tree.h"
#include "plot/surface/surface_data.h"
#include "plot/surface/surface_elements.h"

namespace pz {
namespace {

void Include(PzAxis& axis, PzValueRange range) {
  axis.IncludeValue(range.minimum);
  axis.IncludeValue(range.maximum);
}

// The axis of split contour data starts each layout as a copy of the Y axis's scale.
void PlaceOwnLevelAxis(PzChartPlot& plot) {
  // Y must have its final range and place by now, which is why this runs after the base class has
  // drawn the axes.
  const PzAxis& y = plot.GetAxis(AxisId::kY);
  PzAxis& own = plot.SurfaceDesc().GetOwnLevelAxis();
  if (PzScaleInterval* interval = own.GetInterval()) {
    interval->SetMinimum(y.GetRange().minimum);
    interval->SetMaximum(y.GetRange().maximum);
  }
  own.InitForContour(y.Geometry().offset, y.Geometry().length);
}

// Settings outside the range are drawn with the nearest bound: -3 becomes 0, and anything above
// the maximum becomes the maximum.
int LimitSmoothing(int steps) {
  return std::clamp(steps, 0, PzElevationOptions::kSmoothingRange.max);
}

}  // namespace

Projection PzSurface3dPlot::MapProjection(Projection chosen) const {
  return chosen == Projection::kOblique ? Projection::kParallel : chosen;
}

// The style counts only in space. The flat chart answers Is3d() with false and picks its legend by
// the display setting, so a new style changes nothing there.
ChartChange PzSurface3dPlot::ClassifyPlotChange(PlotChange change) const {
  switch (change) {
    case PlotChange::kSurfaceStyle: return Is3d() ? ChartChange::kPlot : ChartChange::kNothing;
    case PlotChange::kContours: return ChartChange::kPlot | ChartChange::kLegend;
    default: return PzXLabeled3dPlot::ClassifyPlotChange(change);
  }
}

void PzSurface3dPlot::Prepare(PzChartPlot& plot) {
  PzXLabeled3dPlot::Prepare(plot);
  // The surface has its data points at the corners of its cells, so categories belong on the ticks
  // and not between them: 5 points span 4 cells.
  for (const AxisId id : {AxisId::kX, AxisId::kZ}) {
    plot.GetAxis(id).Settings().categories_on_ticks = PzHostFlag{PzHostFlag::kTrue};
    plot.GetAxis(id).Role().on_ticks_allowed = true;
  }
  PzSurfaceDesc& description = plot.SurfaceDesc();
  // The answer is dropped. The call is made for its effect, and only while the own level axis has
  // no painter.
  if (!description.GetOwnLevelAxis().GetPainter()) description.GetContouring();
}

// Y2 is built from the Y axis as well, so both sides show the one value scale. Of the two category
// axes, X is labelled by points and Z by series.
PzRef<PzAxisPainter> PzSurface3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id == AxisId::kY || id == AxisId::kY2) return CreateValueAxis(plot.GetAxis(AxisId::kY));
  return MakeAxisPainter<PzCategoryAxis>(MakeRef<PzScaleInterval>(),
                                         id == AxisId::kX ? LabelKind::kPoint : LabelKind::kSeries);
}

PzRef<PzChartLegendPainter> PzSurface3dPlot::CreateLegendPainter(const PzChartPlot& plot) const {
  if (HasLineLegend(plot)) return MakeRef<PzCLineLegendPainter>();
  return MakeRef<PzCBandLegendPainter>();
}

// The first of the surface, the projection and the base that shows contours decides.
bool PzSurface3dPlot::HasLineLegend(const PzChartPlot& plot) const {
  // Style is asked first, then projection, then base. A style without contours, no projection and
  // a base with lines give a line legend; where none of the three shows contours, the answer is
  // false and the legend shows bands.
  const PzSurfaceOptions& options = plot.SurfaceDesc().Settings().options;
  if (options.style == SurfaceStyle::kBands) return false;
  if (options.style == SurfaceStyle::kLines || options.style == SurfaceStyle::kSolidWithLines) {
    return true;
  }
  if (options.projection == SurfaceProjection::kBands) return false;
  return options.projection == SurfaceProjection::kLines || options.base == SurfaceBase::kLines;
}

// One cell needs two points and two series. ScaleAxes and BuildGrid use the source without testing
// it for null, so they may run only where this holds.
bool PzSurface3dPlot::CanDraw(PzChartContext& chart) const {
  const PzChartDataSource* source = chart.GetDataSource();
  return source && source->GetPointCount() > 1 && source->GetSeriesCount() > 1;
}

// Height() is the distance from the first series to the last, hence the 1: series 0 to 3 have a
// height of 3 and make 4 groups. With split data only the series that give heights count.
int PzSurface3dPlot::GetGroupCount(PzChartContext& chart) const {
  return chart.GetPlot().SurfaceDesc().GetLevelGrid(chart.GetDataSource()).heights.Height() + 1;
}

void PzSurface3dPlot::ScaleAxes(PzChartContext& chart) {
  const PzChartDataSource& source = *chart.GetDataSource();
  PzChartPlot& plot = chart.GetPlot();
  PzSurfaceDesc& description = plot.SurfaceDesc();
  PzAxis& y = plot.GetAxis(AxisId::kY);
  Include(y, SurfaceValueRange(source, &y, description.GetLevelGrid(&source).heights));
  // The level axis may be Y itself, which has its range already. Only a separate one takes the
  // range of the level data.
  PzAxis& level_axis = description.GetLevelAxis(plot);
  if (&level_axis != &y) Include(level_axis, description.GetDataRange(&source));
}

PzError PzSurface3dPlot::DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content,
                                          PzChartContext& chart) {
  // This comes first because the steps below need its results: the own level axis copies the
  // geometry of Y, and BuildGrid reads the plot box.
  PZ_TRY(PzXLabeled3dPlot::DrawAxesAndWalls(surface, content, chart));
  PlaceOwnLevelAxis(chart.GetPlot());
  PzSurfaceScene scene{*this, chart};
  // On failure the function ends here, with the axes drawn, no surface elements added and the
  // legend's painter left as it was.
  PZ_TRY(BuildGrid(chart, scene));
  BuildSurfaceElements(surface, scene);
  chart.GetLegend().SetPainter(CreateLegendPainter(chart.GetPlot()));
  return PzError::kOk;
}

PzError PzSurface3dPlot::BuildGrid(PzChartContext& chart, PzSurfaceScene& scene) const {
  const PzChartDataSource& source = *chart.GetDataSource();
  PzChartPlot& plot = chart.GetPlot();
  PzSurfaceDesc& description = plot.SurfaceDesc();
  // Done before the level axis in use and the contour map are taken from the description further
  // down.
  description.Recompute(chart);

  const PzLevelGrid cells = description.GetLevelGrid(&source);
  const float rotation = GetViewAngles(chart).rotation;
  const PzSurfaceData heights(cells.heights, rotation);
  // CanDraw counted the series of the whole sheet. Two series pass there, yet splitting them into
  // heights and contours can leave one for the heights, which makes no cell.
  if (std::ranges::min(heights.Size()) < 2) return PzError::kNoDataGrid;
  const PzElevationOptions& elevation = description.Settings().elevation;
  // Stays empty unless the data are split. The second grid is then read against the level axis,
  // while the heights are read against Y.
  std::optional<PzBiCubicData> contours;
  if (elevation.split_data) {
    contours =
        PzSurfaceData(cells.contours, rotation).Read(source, description.GetLevelAxisInUse());
  }

  // The rows that are drawn one after another lie across the line of sight.
  const GridDirection fastest = plot.View().rotation > kQuarterTurn / 2 ? kAlongJ : kAlongI;
  PzBiCubicParser parser(heights.Read(source, plot.GetAxis(AxisId::kY)), std::move(contours),
                         boxes_.plot,
                         heights.ByDirection(LimitSmoothing(elevation.point_smoothing),
                                             LimitSmoothing(elevation.series_smoothing)),
                         fastest);
  // Each element keeps a copy of the scene and so a share in this layout, which lives until the
  // last of them is gone. It is const there, so no element can change it for another.
  scene.layout = std::make_shared<PzSurfaceLayout>(std::move(parser), PzContourMap(description),
                                                   description.Settings(), boxes_.plot,
                                                   heights.SeriesDirection());
  return PzError::kOk;
}

void PzSurface3dPlot::BuildSurfaceElements(const PzDs3d& surface, const PzSurfaceScene& scene) {
  PzElementTree& tree = PzElementTree::Of(scene.chart);
  const PzSurfaceOptions& options = scene.layout->settings.options;
  tree.Add(std::make_unique<PzSurfaceDispElement>(scene));
  // On a pedestal the surface element draws the base and the walls itself, so a base element would
  // draw them twice.
  if (options.base != SurfaceBase::kPedestal) {
    tree.Add(std::make_unique<PzSurfaceBaseElement>(surface, scene));
  }
  if (options.projection != SurfaceProjection::kNone) {
    tree.Add(std::make_unique<PzSurfaceProjElement>(surface, scene));
  }
}

PzRef<PzAxisPainter> PzContour2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  return id == AxisId::kY2 ? nullptr : PzSurface3dPlot::CreateAxisPainter(plot, id);
}

// Fixed, whatever view the plot has stored.
PzViewAngles PzContour2dPlot::GetViewAngles(PzChartContext&) const {
  return {0, kQuarterTurn, Projection::kTop};
}

bool PzContour2dPlot::HasLineLegend(const PzChartPlot& plot) const {
  return plot.SurfaceDesc().Settings().display != ContourDisplay::kBands;
}

void PzContour2dPlot::SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  PzSurface3dPlot::SetUpAxes(surface, content, plot);
  // The depth is 0 only until InsetPlotRect knows the room and sets the proportion.
  boxes_.plot = {{}, {1, 1, 0}};
}

// The box takes the proportions of the room that the labels leave.
bool PzContour2dPlot::InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  // The box is 1 wide, so its depth is the room's height over its width. With content of 400 by
  // 300 and labels taking 100 and 60, the room is 300 by 240 and the depth 0.8.
  const PzFPoint3 labels = boxes_.inset.min + boxes_.inset.max;
  const PzFPoint room = content.Size() - PzFPoint{labels.x, labels.z};
  if (room.x > 0 && room.y > 0) {
    boxes_.plot.max.z = room.y / room.x;
    if (PzSurface3dPlot::InsetPlotRect(surface, content, plot)) return true;
  }
  // The labels leave no room, or the box did not fit beside them. The box now takes the shape of
  // the whole content, 0.75 deep for 400 by 300, and the insets count as empty during the second
  // try.
  boxes_.plot = {{}, {1, 1, content.Height() / content.Width()}};
  const PzScopedValue no_room_for_labels(boxes_.inset, {});
  return PzSurface3dPlot::InsetPlotRect(surface, content, plot);
}

PzError PzContour2dPlot::DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content,
                                          PzChartContext& chart) {
  const PzChartDataSource* source = chart.GetDataSource();
  if (!source) return PzError::kNoDataGrid;
  PzChartPlot& plot = chart.GetPlot();

  // The X axis runs down the side, where labels across it read horizontally.
  PzAxis& x = plot.GetAxis(AxisId::kX);
  x.PrepareLabelBlock(plot.View().projection, *source, chart.GetTextLengthType());
  PzAxisScaleBlock* labels = x.FindLabelLevel(0);
  if (labels && !x.Settings().manual_label_layout) {
    labels->SetOrientation(TextOrientation::kUp);
    labels->SetHorizontalAlignment(HorizontalAlignment::kRight);
    labels->SetVerticalAlignment(VerticalAlignment::kCenter);
  }
  // Set only after the test above has read the user's own choice. It keeps the orientation chosen
  // here while the base class lays out the axes, and is restored on return.
  const PzScopedValue fixed_labels(x.Settings().manual_label_layout, true);
  const PzHostFlag yes{PzHostFlag::kTrue};
  // From straight above the value axes would point at the viewer, so both are hidden for this
  // layout only.
  const PzScopedValue no_y(plot.GetAxis(AxisId::kY).Settings().hidden, yes);
  const PzScopedValue no_y2(plot.GetAxis(AxisId::kY2).Settings().hidden, yes);
  return PzSurface3dPlot::DrawAxesAndWalls(surface, content, chart);
}

void PzContour2dPlot::BuildSurfaceElements(const PzDs3d&, const PzSurfaceScene& scene) {
  PzElementTree::Of(scene.chart).Add(std::make_unique<PzContourDispElement>(scene));
}

void PzContour2dPlot::AppendPlotOutline(PzDs3d& surface, PzChartPlot&, PzPointList& handles) {
  const auto& [min, max] = boxes_.outer;
  // Four corners are enough, since from above the upper ones fall on the same spots.
  for (const float x : {min.x, max.x}) {
    for (const float z : {min.z, max.z}) handles.Add(surface.ProjectPoint({x, min.y, z}));
  }
}

}  // namespace pz
