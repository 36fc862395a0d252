/*
 * Draws the parts of surface and contour charts: the surface with its pedestal, the floor, the
 * projection above it and the flat contour chart. Filled cells and flat contours are left to the
 * cell walk, while mesh lines, borders and the pedestal's sides are built here from the parser's
 * lines. All of them read the same layout, so it must be ready before anything is drawn. Within an
 * element, what comes later is drawn over what came before, so the order of the calls matters.
 */
#include "plot/surface/surface_elements.h"

#include "foundation/geometry/rounding.h"
#include "graphics/solid/point3_list.h"
#include "graphics/solid/surface3d.h"
#include "model/sections/plot.h"

namespace pz {
namespace {

Dimension DimensionOf(GridDirection direction) {
  return direction == kAlongI ? Dimension::kX : Dimension::kZ;
}

PzFPoint3 MovedTo(PzFPoint3 point, Dimension dimension, float coordinate) {
  CoordinateOf(point, dimension) = coordinate;
  return point;
}

// The point of a mesh line, whose points are evenly spaced in `dimension`, at that coordinate.
PzFPoint3 PointAt(const std::vector<PzFPoint3>& line, Dimension dimension, float coordinate) {
  // The line needs at least two points whose ends differ in `dimension`, or the division below has
  // no meaning. It may run downwards, as the signs then cancel.
  const float first = CoordinateOf(line.front(), dimension);
  const double share = (coordinate - first) / (CoordinateOf(line.back(), dimension) - first);
  const int segments = std::ssize(line) - 1;
  const double place = PzValueRange{0, 1}.Clamp(share) * segments;
  // With 5 points from 0 to 8, coordinate 5 gives share 0.625 and place 2.5, halfway along segment
  // 2. At the far end the place is 4, and the limit keeps segment 3 so that `segment + 1` stays
  // inside the line.
  const int segment = std::min(TruncateToInt(place), segments - 1);
  return line[segment] + (line[segment + 1] - line[segment]) * static_cast<float>(place - segment);
}

void DrawLine(PzDs3d& surface, std::vector<PzFPoint3> points, const PzPen& pen) {
  PzPoint3List line;
  line.First() = std::move(points);
  surface.Polyline3(line, pen);
}

// Full ambient light and undimmed edges for as long as this lives.
class [[nodiscard]] FlatLighting {
 public:
  explicit FlatLighting(PzDs3d& surface)
      : surface_(surface), saved_(CloneOf(&surface.GetLightModel())) {
    // A second clone is changed, so that the saved one still holds the former values for the
    // destructor.
    const PzRef<PzLight3> flat = CloneOf(saved_);
    flat->SetAmbient(1);
    flat->SetEdgeIntensity(1);
    surface_.SetLightModel(*flat);
  }
  // A copy would put the saved light model back a second time, at the end of its own life.
  FlatLighting(const FlatLighting&) = delete;
  ~FlatLighting() { surface_.SetLightModel(*saved_); }

 private:
  PzDs3d& surface_;
  PzRef<PzLight3> saved_;
};

}  // namespace

void PzSurfaceElement::DrawFloorGrids(PzDs3d& surface) const {
  for (const AxisId id : {AxisId::kX, AxisId::kZ}) Plot().GetAxis(id).DrawGrid(surface);
}

void PzSurfaceDispElement::Draw(PzDs3d& surface, const PzFRect&) const {
  const bool on_pedestal = Options().base == SurfaceBase::kPedestal;
  const bool mesh_only = Options().style == SurfaceStyle::kMeshOnly;
  if (on_pedestal) {
    scene_.painter.DrawBase(surface, Plot());
    scene_.painter.DrawBoxPart(surface, Plot());
  }
  {
    const auto target = Plot().RegisterHitTarget(surface, StartPage::kElevation);
    if (mesh_only) {
      for (const GridDirection direction : {kAlongJ, kAlongI}) DrawMesh(surface, direction);
    } else {
      PzSurfaceCellWalk(surface, Layout()).DrawSurface();
    }
  }
  if (!on_pedestal && !mesh_only) return;
  for (const GridDirection direction : {kAlongJ, kAlongI}) DrawBorder(surface, direction);
}

// Lines that run in `direction` are spaced in the other one, so the mesh setting and the counts
// are taken from there. With 3 cells of 4 steps a smooth mesh has 12 lines, data lines alone make
// 3, and a border mesh has just the line at cell 0. The closing line, at the cell count, is left
// to DrawBorder.
void PzSurfaceDispElement::DrawMesh(PzDs3d& surface, GridDirection direction) const {
  const PzBiCubicParser& parser = Layout().parser;
  const GridDirection across = Across(direction);
  const SurfaceMesh mesh = Layout().Mesh(across);
  const bool is_smooth = mesh != SurfaceMesh::kBorder && mesh != SurfaceMesh::kDataLines;
  const int cells = mesh == SurfaceMesh::kBorder ? 1 : parser.CellCount(across);
  const int steps = is_smooth ? parser.StepCount(across) : 1;
  for (int cell = 0; cell < cells; ++cell) {
    for (int step = 0; step < steps; ++step) {
      DrawLine(surface, parser.BuildLine(direction, cell, step), Layout().settings.pen);
    }
  }
}

void PzSurfaceDispElement::DrawBorder(PzDs3d& surface, GridDirection direction) const {
  const PzBiCubicParser& parser = Layout().parser;
  std::vector<PzFPoint3> border =
      parser.BuildLine(direction, parser.CellCount(Across(direction)), 0);
  if (Options().base == SurfaceBase::kPedestal) {
    // The skirt and the ticks only read the border, which is moved away at the last step.
    const bool seen = DrawSkirt(surface, direction, border);
    DrawSkirtTicks(surface, direction, border);
    // Where the skirt is turned away, a filled surface gets no border line on this side; a mesh
    // still needs it as its closing line.
    if (!seen && Options().style != SurfaceStyle::kMeshOnly) return;
  }
  if (!surface.GetPickMode()) DrawLine(surface, std::move(border), Layout().settings.pen);
}

bool PzSurfaceDispElement::DrawSkirt(PzDs3d& surface, GridDirection direction,
                                     const std::vector<PzFPoint3>& border) const {
  const PzFPoint3 foot = scene_.painter.GetFrontBox().min;
  // The points are ordered so that both planes face outwards from the box's min side, towards
  // negative x or negative z. Only the plane counts for the shade, so unit steps do instead of the
  // real outline.
  const int32_t shade = direction == kAlongJ
                            ? surface.ShadeFacet({foot.x, 0, 0}, {foot.x, 0, 1}, {foot.x, 1, 1})
                            : surface.ShadeFacet({0, 0, foot.z}, {0, 1, foot.z}, {1, 1, foot.z});
  // This comes before the hit target is registered, so a side that is turned away leaves none.
  if (shade < 0) return false;
  const Dimension along = DimensionOf(direction);
  std::vector<PzFPoint3> outline = border;
  // The border runs from the max end to the min end, so going on to the foot and then along the
  // bottom to the max end closes the outline without crossing itself.
  outline.push_back(foot);
  outline.push_back(MovedTo(foot, along, CoordinateOf(Layout().box.max, along)));
  const PzPlotSlab& base = Plot().Settings().base;
  const auto target = Plot().RegisterHitTarget(surface, StartPage::kWalls);
  surface.DrawFacet(outline, base.brush, base.pen, shade);
  return true;
}

// The pedestal covers the axis's line and its grid, which are drawn again on its side.
void PzSurfaceDispElement::DrawSkirtTicks(PzDs3d& surface, GridDirection direction,
                                          const std::vector<PzFPoint3>& border) const {
  const PzAxis& axis =
      Plot().GetAxis(direction == Layout().series_direction ? AxisId::kZ : AxisId::kX);
  // An axis without a painter has no ticks to go through, and its line is left out as well.
  if (!axis.GetPainter()) return;
  const PzFBox3& base = scene_.painter.GetFrontBox();
  const Dimension along = DimensionOf(direction);
  if (!axis.Settings().hidden) {
    const PzScopedHitTarget target(surface, axis.GetSelections().axis.Get(),
                                   {StartPage::kValueScale});
    surface.Line3(base.min, MovedTo(base.min, along, CoordinateOf(base.max, along)),
                  axis.Settings().axis_pen);
  }

  // The pens come from the grid's owner, but the tick positions and the hit target from the axis
  // itself.
  const PzAxisSettings& grid = axis.GetGridOwner().Settings();
  const PzScopedHitTarget target(surface, axis.GetSelections().axis.Get(), {StartPage::kGrid});
  axis.GetPainter()->ForEachTick(Ticks::kAll, [&](const PzTick& tick) {
    const float place = axis.PositionToCoordinate(tick.position);
    // Each grid line climbs from the bottom edge to the border's height at that tick, interpolated
    // between the border's points.
    surface.Line3(MovedTo(base.min, along, place), PointAt(border, along, place),
                  tick.IsMajor() ? grid.major_grid_pen : grid.minor_grid_pen);
  });
}

// A viewer above the top of the front box sees the floor behind the surface; from below, the floor
// is in front and must be drawn over it.
PzSurfaceBaseElement::PzSurfaceBaseElement(const PzDs3d& surface, const PzSurfaceScene& scene)
    : PzSurfaceElement(scene, IsSeenFromAbove(surface, scene.painter.GetFrontBox().max.y)
                                  ? Order::kBehind
                                  : Order::kInFront) {}

void PzSurfaceBaseElement::Draw(PzDs3d& surface, const PzFRect& content) const {
  PzBaseElement::Draw(surface, content);
  const SurfaceBase base = Options().base;
  if (base != SurfaceBase::kBands && base != SurfaceBase::kLines) return;
  PzSurfaceCellWalk(surface, Layout())
      .DrawFlat(base == SurfaceBase::kLines ? ContourDisplay::kLines : ContourDisplay::kBands,
                Layout().box.min.y);
  // The contours lie in the floor's plane and would cover the grids if they were drawn after them.
  DrawFloorGrids(surface);
}

// The opposite choice to the floor's: from above, the projection at the top of the box lies
// between the viewer and the surface.
PzSurfaceProjElement::PzSurfaceProjElement(const PzDs3d& surface, const PzSurfaceScene& scene)
    : PzSurfaceElement(scene, IsSeenFromAbove(surface, scene.layout->box.max.y) ? Order::kInFront
                                                                                : Order::kBehind) {}

void PzSurfaceProjElement::Draw(PzDs3d& surface, const PzFRect&) const {
  using enum SurfaceProjection;
  const SurfaceProjection projection = Options().projection;
  if (projection != kBands && projection != kLines) return;
  const auto& [min, max] = Layout().box;
  PzSurfaceCellWalk(surface, Layout())
      .DrawFlat(projection == kLines ? ContourDisplay::kLines : ContourDisplay::kBands, max.y);
  // The frame starts and ends at `max`, as the polyline is closed only by repeating its first
  // point.
  DrawLine(surface, {max, {min.x, max.y, max.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z}, max},
           Plot().Settings().wall.pen);
}

void PzContourDispElement::Draw(PzDs3d& surface, const PzFRect& content) const {
  // Set before the floor is drawn and kept to the end of the method, so that the floor, contours,
  // box and grids all get the same flat light.
  const FlatLighting lighting(surface);
  PzBaseElement::Draw(surface, content);
  PzSurfaceCellWalk(surface, Layout()).DrawFlat(Layout().settings.display, Layout().box.min.y);
  surface.Box3(Layout().box, PzDefaultBrush, Plot().Settings().base.pen);
  DrawFloorGrids(surface);
}

}  // namespace pz
