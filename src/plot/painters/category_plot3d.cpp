/*
 * Lays out and draws category plots in a box with a base and two walls. The steps depend on each
 * other through boxes_: SetUpAxes sets the proportions and the wanted insets, InsetPlotRect fits
 * the box to the content and derives the outer box, and AfterInset cuts the base and wall shapes
 * from the gap between the two. Drawing then only reads those shapes, so it needs all three steps
 * done first.
 */
#include "plot/painters/category_plot3d.h"

#include <algorithm>

#include "foundation/geometry/polygon_list.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/category_axis.h"
#include "model/sections/plot.h"
#include "plot/painters/rotation_frame.h"

namespace pz {
namespace {

float CountDivisions(const PzAxis& axis) {
  // At least 1, because SetUpAxes divides by the larger of two such counts.
  return static_cast<float>(std::max(axis.GetMajorCount(), 1));
}

PzFPoint UnitStep(PzFPoint from, PzFPoint to) {
  // Gives -1, 0 or 1 for each coordinate, so from (5, 0) to (5, 9) the step is (0, 1). It has
  // length 1 only for lines parallel to an axis.
  const auto sign = [](float a, float b) { return static_cast<float>((a < b) - (b < a)); };
  return {sign(from.x, to.x), sign(from.y, to.y)};
}

}  // namespace

PzRef<PzAxisPainter> PzXLabeled3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id != AxisId::kZ) return PzXLabeled2dPlot::CreateAxisPainter(plot, id);
  return MakeAxisPainter<PzCategoryAxis>(MakeRef<PzScaleInterval>(), LabelKind::kSeries,
                                         plot.GetColumnTable());
}

AxisLayout PzXLabeled3dPlot::GetAxisLayout(Projection projection) const {
  return projection == Projection::kOblique ? AxisLayout::kOblique : AxisLayout::kBox;
}

PzXLabeled3dPlot::Enclosure PzXLabeled3dPlot::GetEnclosure(Projection projection) const {
  // The side wall changes sides because an oblique view shows the right side of the box, so its
  // wall has to stand on the left.
  return {kMinY, projection == Projection::kOblique ? kMinX : kMaxX, kMaxZ};
}

// Only the three sides that carry a slab get its thickness; without base and walls the inset stays
// as constructed.
PzFBox3 PzXLabeled3dPlot::GetEnclosureInset(const PzChartPlot& plot) const {
  PzFBox3 inset;
  if (!HasBaseAndWalls()) return inset;
  const auto [base, side_wall, back_wall] = GetEnclosure(plot.View().projection);
  base.Of(inset) = plot.Settings().base.thickness;
  side_wall.Of(inset) = back_wall.Of(inset) = plot.Settings().wall.thickness;
  return inset;
}

void PzXLabeled3dPlot::SetProportions(const PzChartPlot& plot, float x, float y, float z) {
  // Each axis writes into the dimension it runs along, so the same proportions serve when the
  // categories run upwards. The minimum goes back to the origin first.
  boxes_.plot = {};
  plot.GetAxis(AxisId::kX).SetCoordinate(x, boxes_.plot.max);
  plot.GetAxis(AxisId::kY).SetCoordinate(y, boxes_.plot.max);
  plot.GetAxis(AxisId::kZ).SetCoordinate(z, boxes_.plot.max);
}

void PzXLabeled3dPlot::SetUpAxes(PzDs3d&, const PzFRect&, PzChartPlot& plot) {
  const PzPlotSettings& settings = plot.Settings();
  for (const AxisId id : kAxisIds) {
    const PzPlotSlab& slab = StandsOffBase(id) ? settings.base : settings.wall;
    plot.GetAxis(id).Role().wall_offset = HasBaseAndWalls() ? slab.thickness : 0;
  }
  boxes_.inset = GetEnclosureInset(plot);

  // The axis with more divisions spans its ratio, and the other its share of that.
  const PzAxis& x = plot.GetAxis(AxisId::kX);
  const float columns = CountDivisions(x);
  const float rows = CountDivisions(plot.GetAxis(AxisId::kZ));
  // Twelve columns and three rows with both ratios at 1 give a width of 1 and a depth of 0.25,
  // beside a height of 1, so the divisions come out square on the floor.
  const float most = std::max(columns, rows);
  SetProportions(plot, settings.width_ratio / most * columns, 1,
                 settings.depth_ratio / most * rows);

  using enum AxisId;
  if (x.Geometry().orientation == Dimension::kX && plot.View().projection != Projection::kOblique) {
    SetIntersectingAxes(plot, {kY2, kZ, kX, kY});
  } else {
    SetIntersectingAxes(plot, {kY, kX, kZ, kY2});
  }
}

bool PzXLabeled3dPlot::InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  content_ = content;
  bool fits = FitPlotBox(surface, content, plot, boxes_.inset);
  const auto [x, y, z] = boxes_.plot.Size();
  // Counts the extents that are large enough and wants two of three: a plot that is only shallow
  // keeps its slabs, while one that is both narrow and shallow is fitted again without insets. The
  // result is still false then, so the caller learns that the slabs were dropped.
  if (fits && (x >= kSmallestExtent) + (y >= kSmallestExtent) + (z >= kSmallestExtent) < 2) {
    FitPlotBox(surface, content, plot, {});
    fits = false;
  }
  if (!fits) ClearWallOffsets(plot);
  // When the slabs do not fit, the outer box equals the plot box, which makes the thickness
  // measured in AfterInset zero.
  const PzFBox3 around = fits ? GetEnclosureInset(plot) : PzFBox3{};
  boxes_.outer = {boxes_.plot.min - around.min, boxes_.plot.max + around.max};
  return fits;
}

void PzXLabeled3dPlot::AfterInset(const PzChartPlot& plot) {
  const Projection projection = plot.View().projection;
  const Enclosure enclosure = GetEnclosure(projection);
  base_ = boxes_.outer;
  // Starts from the whole outer box and lowers its top to the plot's floor: with an outer minimum
  // of 0 and a plot minimum of 100, the base fills 0 to 100. It keeps the outer width and depth,
  // so it also reaches under the walls.
  enclosure.base.Opposite().Of(base_) = enclosure.base.Of(boxes_.plot);
  const float thickness =
      enclosure.back_wall.Of(boxes_.outer) - enclosure.back_wall.Of(boxes_.plot);
  walls_ = HasBaseAndWalls() ? MakeWalls(projection, thickness) : Walls{};
}

PzPointList PzXLabeled3dPlot::MakeFootprint(PzFPoint start, PzFPoint corner, PzFPoint end,
                                            float thickness) {
  // Traces an L of two walls meeting at the corner. Start (0, 0), corner (0, 100), end (-200, 100)
  // and thickness 10 give the back points (-200, 110), (10, 110) and (10, 0). Both legs must be
  // parallel to an axis, or UnitStep would make the walls too thick.
  const PzFPoint behind_first = UnitStep(end, corner) * thickness;
  const PzFPoint behind_second = UnitStep(start, corner) * thickness;
  return {start,
          corner,
          end,
          end + behind_second,
          corner + behind_first + behind_second,
          start + behind_first};
}

PzXLabeled3dPlot::Walls PzXLabeled3dPlot::MakeWalls(Projection projection, float thickness) const {
  const auto& [min, max] = boxes_.plot;
  // Footprints are relative to the origin at the top of the box, with depth as their second
  // coordinate. The oblique one starts at the back right, runs left and then forward; the other
  // starts at the front right, runs back and then left.
  const PzFPoint3 size = max - min;
  if (projection == Projection::kOblique) {
    return {Face::kTop, max, MakeFootprint({}, {-size.x, 0}, {-size.x, -size.z}, thickness)};
  }
  return {Face::kTop,
          {max.x, max.y, min.z},
          MakeFootprint({}, {0, size.z}, {-size.x, size.z}, thickness)};
}

void PzXLabeled3dPlot::DrawWalls(PzDs3d& surface, const PzChartPlot& plot) const {
  const PzPlotSlab& wall = plot.Settings().wall;
  const auto target = plot.RegisterHitTarget(surface, StartPage::kWalls);
  const PzScopedTransform placed(
      surface, PzMatrix4().SetFaceOrientation(walls_.origin, walls_.face), walls_.face);
  surface.Extrude3(PzPolygonList::FromPointList(walls_.footprint),
                   plot.GetAxis(AxisId::kY).Geometry().length, wall.brush, wall.pen, /*caps=*/true);
}

void PzXLabeled3dPlot::DrawPlotBase(PzDs3d& surface, PzChartContext& chart) {
  const PzChartPlot& plot = chart.GetPlot();
  DrawBase(surface, plot);
  DrawWalls(surface, plot);
  DrawGrids(surface, plot, {AxisId::kX, AxisId::kZ, AxisId::kY2, AxisId::kY});
}

void PzXLabeled3dPlot::DrawBase(PzDs3d& surface, const PzChartPlot& plot) const {
  const auto target = plot.RegisterHitTarget(surface, StartPage::kWalls);
  surface.Box3(base_, plot.Settings().base.brush, plot.Settings().base.pen);
}

// Leaves out the base and the grids of x and z, which DrawPlotBase draws as well.
void PzXLabeled3dPlot::DrawBoxPart(PzDs3d& surface, const PzChartPlot& plot) const {
  DrawWalls(surface, plot);
  DrawGrids(surface, plot, {AxisId::kY2, AxisId::kY});
}

// The six corners of the silhouette.
void PzXLabeled3dPlot::AppendPlotOutline(PzDs3d& surface, PzChartPlot&, PzPointList& handles) {
  // Of the eight corners, the two left out are opposite each other and project inside the outline.
  // Which two they are depends on the projection, hence the last two entries.
  const auto& [min, max] = boxes_.outer;
  const bool oblique = surface.GetViewXform().projection == Projection::kOblique;
  for (const PzFPoint3& corner :
       {min,
        {max.x, min.y, min.z},
        max,
        {min.x, max.y, max.z},
        oblique ? PzFPoint3{min.x, max.y, min.z} : PzFPoint3{min.x, min.y, max.z},
        oblique ? PzFPoint3{max.x, min.y, max.z} : PzFPoint3{max.x, max.y, min.z}}) {
    handles.Add(surface.ProjectPoint(corner));
  }
}

void PzXLabeled3dPlot::DrawPlotHandles(PzDs3d& surface, PzChartPlot& plot, float rotation,
                                       float elevation, float quadrant_base) {
  if (!Is3d()) return;
  plot.View().rotation = rotation;
  plot.View().elevation = elevation;
  // Fits a copy, so boxes_ keeps the layout that was drawn while the surface takes the new view.
  // The angles do stay in the plot's view. content_ comes from InsetPlotRect, which must have run
  // before.
  PzPlotBoxes turned = boxes_;
  surface.FitView(plot.View(), content_, kSmallestFit, turned.inset, turned.plot, turned.full);
  DrawRotationFrame(surface, boxes_.full, quadrant_base);
}

void PzXLabeled3dPlot::SetViewAngles(PzChartContext& chart, float rotation, float elevation) {
  chart.SetRotation(rotation);
  chart.SetElevation(elevation);
}

PzRef<PzAxisPainter> PzZClustBar3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id != AxisId::kZ) return PzXLabeled3dPlot::CreateAxisPainter(plot, id);
  return MakeAxisPainter<PzZClusteredAxis>(MakeRef<PzScaleInterval>());
}

}  // namespace pz
