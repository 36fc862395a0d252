// Extruded polygons: ribbons, areas and walls.
#include <algorithm>
#include <cmath>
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

namespace {

double DistanceToSegment(PzFPoint point, PzFPoint from, PzFPoint to) {
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y;
  const double px = double{point.x} - from.x, py = double{point.y} - from.y;
  const double length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0;
  return std::hypot(px - t * dx, py - t * dy);
}

}  // namespace

// Whether one of the edges that are drawn, with a pen this many pixels wide, covers the whole
// wall; its fill then shows nowhere.
bool PzDs3d::EdgesCoverWall(std::span<const PzFPoint> corners, std::span<const bool> edges,
                            double pen_pixels) const {
  // Pixels whose centres lie this deep inside a line's outline are surely painted.
  constexpr double kMargin = 2;
  const double reach = pen_pixels / 2 - kMargin;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (!edges[i]) continue;
    const PzFPoint from = corners[i];
    const PzFPoint to = corners[(i + 1) % corners.size()];
    if (std::ranges::all_of(corners, [&](PzFPoint corner) {
          return DistanceToSegment(corner, from, to) <= reach;
        })) {
      return true;
    }
  }
  return false;
}

// Thousands of walls can share a pixel column, and a wide pen makes each of their edges a large
// figure to paint. An edge that a later wall draws again between the same two pixels in the same
// pen paints nothing that the later one does not paint over, so only the last of them is drawn.
void PzDs3d::FindRepaintedEdges(float depth, const PzPen& pen, std::span<const bool, 2> ends) {
  const std::span<const uint32_t> order = walls_.GetOrder();
  repainted_.assign(order.size(), 0);
  edges_in_pixels_.clear();
  if (GetPickMode() != 0 || !pen.IsVisible()) return;
  for (uint32_t k = 0; k < order.size(); ++k) {
    const PzWallFacet& wall = walls_[order[k]];
    if (!PenOf(*wall.polygon, pen).IsSolid()) continue;
    const std::vector<PzFPoint>& corners = ProjectList(wall.Corners(depth)).First();
    const bool edges[] = {ends[0], wall.from.edge, ends[1], wall.to.edge};
    for (uint8_t i = 0; i < corners.size(); ++i) {
      if (!edges[i]) continue;
      const auto from = target_.LinePixel(corners[i]);
      const auto to = target_.LinePixel(corners[(i + 1) % corners.size()]);
      if (!from || !to) continue;
      edges_in_pixels_.push_back({wall.polygon->tags.pen, from->x, from->y, to->x, to->y, k, i});
    }
  }
  std::ranges::sort(edges_in_pixels_);
  const auto same_line = [](const EdgeInPixels& a, const EdgeInPixels& b) {
    return a.pen == b.pen && a.from_x == b.from_x && a.from_y == b.from_y && a.to_x == b.to_x &&
           a.to_y == b.to_y;
  };
  for (size_t i = 0; i + 1 < edges_in_pixels_.size(); ++i) {
    const EdgeInPixels& edge = edges_in_pixels_[i];
    if (same_line(edge, edges_in_pixels_[i + 1])) repainted_[edge.wall] |= 1u << edge.corner;
  }
}

// The edges of a wide pen, which cost the most, are drawn together until a fill comes between
// them: walls that they cover wholly need none.
bool PzDs3d::DrawWalls(float depth, const PzBrush& brush, const PzPen& pen, bool caps) {
  // An end face that shows draws the edges along it.
  const bool front_edges = !caps || ExtrusionEndShade(0) < 0;
  const bool back_edges = !caps || ExtrusionEndShade(depth) < 0;
  const bool ends[] = {front_edges, back_edges};
  FindRepaintedEdges(depth, pen, ends);
  const PzIPoint resolution = target_.GetTargetResolution();
  const double pixels_per_twip =
      static_cast<double>(std::min(resolution.x, resolution.y)) / kTwipsPerInch;
  std::vector<PzFRect>& waiting = wide_edges_;
  waiting.clear();
  const PzPolygonTags* waiting_tags = nullptr;
  PzPen waiting_pen;
  const auto draw_waiting = [&] {
    const bool drawn = waiting.empty() || target_.Lines(waiting, waiting_pen);
    waiting.clear();
    return drawn;
  };
  const std::span<const uint32_t> order = walls_.GetOrder();
  for (size_t k = 0; k < order.size(); ++k) {
    const PzWallFacet& wall = walls_[order[k]];
    const std::vector<PzFPoint>& corners = ProjectList(wall.Corners(depth)).First();
    const PzPen edge_pen = GetEdgePen(PenOf(*wall.polygon, pen));
    const bool has_edges = pen.IsVisible() && edge_pen.IsVisible();
    const bool edges[] = {front_edges, wall.from.edge, back_edges, wall.to.edge};
    const bool wide = has_edges && target_.IsWideRoundPen(edge_pen);
    const PzPolygonTags& tags = wall.polygon->tags;
    if (!waiting.empty() &&
        (!wide || edge_pen != waiting_pen || tags.owner != waiting_tags->owner) &&
        !draw_waiting()) {
      return false;
    }
    const PzBrush& own_brush = BeginPolygon(*wall.polygon, brush);
    if (!wide || !EdgesCoverWall(corners, edges, edge_pen.width * pixels_per_twip)) {
      if (!draw_waiting() || !FillShaded(device_points_, own_brush, PzDefaultPen, wall.shade)) {
        return false;
      }
    }
    if (!has_edges) continue;
    for (size_t i = 0; i < corners.size(); ++i) {
      if (!edges[i] || (repainted_[k] >> i & 1)) continue;
      const PzFPoint from = corners[i];
      const PzFPoint to = corners[(i + 1) % corners.size()];
      if (wide) {
        waiting.push_back({from, to});
      } else if (!target_.Line(from, to, edge_pen)) {
        return false;
      }
    }
    if (wide) {
      waiting_tags = &tags;
      waiting_pen = edge_pen;
    }
  }
  return draw_waiting();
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
    if (!DrawFacet(corners, BeginPolygon(polygon, brush), PenOf(polygon, pen), shade)) return false;
  }
  return true;
}

}  // namespace pz
