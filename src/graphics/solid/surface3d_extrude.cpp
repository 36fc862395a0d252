// Extruded polygons: ribbons, areas and walls.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "foundation/geometry/polygon_list.h"
#include "foundation/locale/units.h"
#include "graphics/solid/surface3d.h"

namespace pz {
namespace {

const PzPen& PenOf(const PzPolygon& polygon, const PzPen& usual) {
  return polygon.tags.pen ? *static_cast<const PzPen*>(polygon.tags.pen) : usual;
}

}  // namespace

bool PzDs3d::Extrude3(const PzPolygonList& polygons, float depth, const PzBrush& brush,
                      const PzPen& pen, bool caps) {
  walls_.BuildWalls(*this, polygons, depth);
  if (GetPickMode() == 0) walls_.BuildOrder(GetViewXform().model_to_eye);
  const bool drawn = DrawWalls(depth, brush, pen, caps) &&
                     (!caps || (DrawExtrusionEnd(polygons, 0, brush, pen) &&
                                DrawExtrusionEnd(polygons, depth, brush, pen)));
  ClearCurrentObject();
  return drawn;
}

// Names the polygon's owner for a pick, and answers its brush.
const PzBrush& PzDs3d::BeginPolygon(const PzPolygon& polygon, const PzBrush& brush) {
  const PzPolygonTags& tags = polygon.tags;
  const PzBrush& own = tags.brush ? *static_cast<const PzBrush*>(tags.brush) : brush;
  if (tags.owner) {
    SetCurrentObject(static_cast<PzPickTarget*>(tags.owner), const_cast<PzBrush*>(&own));
  }
  return own;
}

int32_t PzDs3d::ExtrusionEndShade(float z) const {
  return ShadeFacet({1, 0, z}, {0, 0, z}, {0, 1, z}, /*reversed=*/z != 0);
}

// Hands the walls to the target in the order of painting, each with its shaded fill and the pen
// of the edges that it draws.
bool PzDs3d::DrawWalls(float depth, const PzBrush& brush, const PzPen& pen, bool caps) {
  // An end face that shows draws the edges along it.
  const bool front_edges = !caps || ExtrusionEndShade(0) < 0;
  const bool back_edges = !caps || ExtrusionEndShade(depth) < 0;
  const std::span<const uint32_t> order = walls_.GetOrder();
  wall_batch_.resize(order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const PzWallFacet& wall = walls_[order[k]];
    PzWall& drawn = wall_batch_[k];
    const std::vector<PzFPoint>& corners = ProjectList(wall.Corners(depth)).First();
    std::ranges::copy_n(corners.begin(), drawn.corners.size(), drawn.corners.begin());
    const PzPolygonTags& tags = wall.polygon->tags;
    const PzBrush& own_brush = tags.brush ? *static_cast<const PzBrush*>(tags.brush) : brush;
    drawn.brush.SetShaded(own_brush, wall.shade);
    drawn.pen = GetEdgePen(PenOf(*wall.polygon, pen));
    const bool has_edges = pen.IsVisible() && drawn.pen.IsVisible();
    drawn.edges =
        has_edges ? front_edges | wall.from.edge << 1 | back_edges << 2 | wall.to.edge << 3 : 0;
    drawn.owner = static_cast<PzPickTarget*>(tags.owner);
    drawn.id = const_cast<PzBrush*>(&own_brush);
  }
  return target_.DrawWalls(wall_batch_);
}

bool PzDs3d::DrawExtrusionEnd(const PzPolygonList& polygons, float z, const PzBrush& brush,
                              const PzPen& pen) {
  const int32_t shade = ExtrusionEndShade(z);
  if (shade < 0) return true;
  std::vector<PzFPoint3>& corners = rings_[0];
  for (const PzPolygon& polygon : polygons) {
    if (polygon.empty()) continue;
    corners.clear();
    for (const PzFPoint point : polygon) corners.push_back(PzFPoint3::FromFPoint(point, z));
    const PzBrush& own_brush = BeginPolygon(polygon, brush);
    const PzPen& own_pen = PenOf(polygon, pen);
    if (std::ranges::none_of(polygon, &PzPolygonVertex::inner) || IsSliver(corners)) {
      if (!DrawFacet(corners, own_brush, own_pen, shade)) return false;
    } else if (!DrawFacet(corners, own_brush, PzDefaultPen, shade) ||
               !DrawOuterEdges(polygon, corners, own_pen)) {
      return false;
    }
  }
  return true;
}

// Whether the face spans fewer than two device pixels across, as a ribbon seen edge-on does. A
// fill without a pen paints only the pixels whose centres it holds, few or none of such a face,
// so that what lies behind it would show through where its edges' lines painted: such a face is
// drawn whole, and its lines are all that shows of it.
bool PzDs3d::IsSliver(std::span<const PzFPoint3> corners) const {
  constexpr float kPixels = 2;
  const std::optional<float> per_unit = target_.DevicePixelsPerUnit();
  if (!per_unit || corners.empty()) return false;
  PzFRect seen{ProjectPoint(corners[0]), ProjectPoint(corners[0])};
  for (const PzFPoint3& corner : corners) seen.Include(ProjectPoint(corner));
  return std::min(seen.Width(), seen.Height()) * *per_unit < kPixels;
}

// The runs of edges that are not inner, each as one line.
bool PzDs3d::DrawOuterEdges(const PzPolygon& polygon, std::span<const PzFPoint3> corners,
                            const PzPen& pen) {
  const PzPen edge_pen = GetEdgePen(pen);
  if (!edge_pen.IsVisible()) return true;
  const size_t count = polygon.size();
  // A run begins after an inner edge.
  size_t start = 0;
  while (!polygon[(start + count - 1) % count].inner) ++start;
  std::vector<PzFPoint3>& run = rings_[1];
  run.clear();
  for (size_t step = 0; step < count; ++step) {
    const size_t i = (start + step) % count;
    if (!polygon[i].inner) {
      if (run.empty()) run.push_back(corners[i]);
      run.push_back(corners[(i + 1) % count]);
    }
    if ((polygon[i].inner || step + 1 == count) && !run.empty()) {
      if (!target_.Polyline(ProjectList(run), edge_pen)) return false;
      run.clear();
    }
  }
  return true;
}

}  // namespace pz
