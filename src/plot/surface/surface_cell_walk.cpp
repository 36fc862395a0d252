#include "plot/surface/surface_cell_walk.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "graphics/solid/surface3d.h"

namespace pz {
namespace {

// On a device of pixels the sub-cells of contours drawn flat that the pixels span; a metafile gets
// every step.
PzCellSteps FlatStepsShownOn(const PzDs3d& surface, const PzBiCubicParser& parser) {
  const std::optional<float> per_unit = surface.GetTargetSurface().DevicePixelsPerUnit();
  if (!per_unit || !std::isfinite(*per_unit) || !(*per_unit > 0)) return {};
  return parser.FollowPixelsEvenly(
      [&](PzFPoint3 point) { return surface.ProjectPoint(point) * *per_unit; });
}

// On a device of pixels the sub-cells of the surface at its heights that the pixels tell apart; a
// metafile, which a reader may enlarge, gets every step.
PzCellSteps StepsShownOn(const PzDs3d& surface, const PzBiCubicParser& parser) {
  const std::optional<float> per_unit = surface.GetTargetSurface().DevicePixelsPerUnit();
  if (!per_unit || !std::isfinite(*per_unit) || !(*per_unit > 0)) return {};
  return parser.FollowPixels(
      [&](PzFPoint3 point) { return surface.ProjectPoint(point) * *per_unit; });
}

}  // namespace

bool IsSeenFromAbove(const PzDs3d& surface, float y) {
  return surface.FacesViewer({0, y, 0}, {0, y, 1}, {1, y, 1});
}

std::array<PzContourTriangle, 2> PzSurfaceCellWalk::Cell::Triangles() const {
  const auto& [c0, c1, c2, c3] = corners;
  if (cut_from_first_corner) return {{{c0, c1, c3}, {c3, c2, c0}}};
  return {{{c2, c0, c1}, {c1, c3, c2}}};
}

PzSurfaceCellWalk::Cell PzSurfaceCellWalk::MakeCell(const PzSurfaceQuad& quad) const {
  Cell cell;
  bool clipped = false;
  for (size_t k = 0; k < cell.corners.size(); ++k) {
    PzFPoint3 point = quad.corners[k];
    clipped |= point.y > layout_.box.max.y;
    point.y = std::max(layout_.box.min.y, std::min(point.y, layout_.box.max.y));
    cell.corners[k] = {point, quad.second_values[k]};
  }
  // Along the lower diagonal, or the higher one where the box has cut the top off.
  const auto& [c0, c1, c2, c3] = cell.corners;
  const bool first_is_lower = c1.point.y + c2.point.y >= c3.point.y + c0.point.y;
  cell.cut_from_first_corner = first_is_lower != clipped;
  return cell;
}

PzFRect PzSurfaceCellWalk::PickArea() const {
  return ToFRect(surface_.GetPickRect().Moved(surface_.GetOrigin() * -1)).Inflated({1, 1});
}

bool PzSurfaceCellWalk::MayBeHit(const Cell& cell) const {
  if (surface_.GetPickMode() == 0) return true;
  const PzFPoint first = surface_.ProjectPoint(cell.corners[0].point);
  PzFRect box{first, first};
  for (const PzContourVertex& corner : cell.corners)
    box.Include(surface_.ProjectPoint(corner.point));
  return box.Intersects(PickArea());
}

// Seen from in front of the eye, a box lies within the hull of its corners; where a corner is
// behind the eye, anything may be hit.
std::function<bool(const PzFBox3&)> PzSurfaceCellWalk::MayHitInside(std::optional<float> y) const {
  if (surface_.GetPickMode() == 0) return {};
  return [this, y](PzFBox3 box) {
    if (y) box.min.y = box.max.y = *y;
    const PzMatrix4& map = surface_.GetViewXform().model_to_device;
    std::optional<PzFRect> seen;
    for (int corner = 0; corner < 8; ++corner) {
      const PzFPoint3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z};
      const float weight = map.WeightOf(point);
      if (!(weight > 0) || !std::isfinite(weight)) return true;
      const PzFPoint at = surface_.ProjectPoint(point);
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) return true;
      seen ? seen->Include(at) : void(seen = PzFRect{at, at});
    }
    return seen->Intersects(PickArea());
  };
}

void PzSurfaceCellWalk::DrawLine(const PzFPoint3& from, const PzFPoint3& to,
                                 const PzPen& pen) const {
  if (lines_) {
    lines_->Add(from, to, pen);
  } else {
    surface_.Line3(from, to, pen);
  }
}

void PzSurfaceCellWalk::StartQuad() const {
  if (lines_) lines_->StartGroup();
}

void PzSurfaceCellWalk::DrawContourLines(const PzContourTriangle& triangle) const {
  const PzFPoint3 corners[] = {triangle[0].point, triangle[1].point, triangle[2].point};
  if (lines_ && thin_contours_ && lines_->CoversAll(corners)) return;
  layout_.contours.DrawContourLines(surface_, triangle, lines_);
}

// Thin lines by the million, where thousands of sub-cells share each pixel, are mostly painted over
// by those in front of them: walked from the front, the lines of a triangle whose every pixel is
// crossed already are not worked out. While picking, every line is drawn in turn.
void PzSurfaceCellWalk::WalkLinesTogether(const std::function<void(bool backwards)>& walk,
                                          bool in_order) const {
  const bool from_front = !in_order && surface_.GetPickMode() == 0 &&
                          surface_.GetTargetSurface().DevicePixelsPerUnit().has_value();
  std::optional<PzLineBatch3> lines;
  from_front ? lines.emplace(surface_, layout_.box) : lines.emplace(surface_);
  lines_ = &*lines;
  thin_contours_ = std::ranges::all_of(layout_.contours.LinePens(),
                                       [&](const PzPen& pen) { return lines->IsThin(pen); });
  struct Forget {
    PzLineBatch3*& lines;
    ~Forget() { lines = nullptr; }
  } forget{lines_};
  walk(from_front);
  lines->Draw();
}

void PzSurfaceCellWalk::DrawFlat(ContourDisplay display, float y) const {
  const int32_t shade =
      surface_.GetFaceShade(IsSeenFromAbove(surface_, y) ? Face::kTop : Face::kBottom);
  const auto walk = [&](bool backwards) {
    layout_.parser.ForEachQuad(
        [&](const PzSurfaceQuad& quad) {
          StartQuad();
          Cell cell = MakeCell(quad);
          for (PzContourVertex& corner : cell.corners) corner.point.y = y;
          if (!MayBeHit(cell)) return;
          // Bands that lie in one column or row of pixels cover none.
          const PzFPoint3 corners[] = {cell.corners[0].point, cell.corners[1].point,
                                       cell.corners[2].point, cell.corners[3].point};
          if (display == ContourDisplay::kBands && surface_.InOnePixelColumnOrRow(corners)) return;
          for (const PzContourTriangle& triangle : cell.Triangles()) {
            if (display == ContourDisplay::kLines) {
              DrawContourLines(triangle);
            } else {
              layout_.contours.FillBands(surface_, triangle, shade);
            }
          }
        },
        FlatStepsShownOn(surface_, layout_.parser), MayHitInside(y), backwards);
  };
  display == ContourDisplay::kLines ? WalkLinesTogether(walk) : walk(false);
}

// A surface of lines alone draws nothing between them. Those of one with its contour lines go to
// the surface together between its fills, in order: the lines of cells that fill nothing, as cells
// in one pixel column do, at once. The mesh lines of a sub-cell and the fills of those after it are
// held together, so that a device may paint them in fewer calls.
void PzSurfaceCellWalk::DrawSurface() const {
  const PzHeldFigures held(surface_.GetTargetSurface());
  const auto walk = [this](bool backwards) {
    layout_.parser.ForEachQuad(
        [this](const PzSurfaceQuad& quad) {
          StartQuad();
          DrawCell(quad);
        },
        StepsShownOn(surface_, layout_.parser), MayHitInside(), backwards);
  };
  const SurfaceStyle style = layout_.settings.options.style;
  if (style == SurfaceStyle::kLines) return WalkLinesTogether(walk);
  style == SurfaceStyle::kSolidWithLines ? WalkLinesTogether(walk, /*in_order=*/true) : walk(false);
}

// A sub-cell draws its leading edges; its trailing ones are those of the next.
void PzSurfaceCellWalk::DrawCell(const PzSurfaceQuad& quad) const {
  const Cell cell = MakeCell(quad);
  if (!MayBeHit(cell)) return;
  const auto draw_edge = [&](int from, int to) {
    DrawLine(cell.corners[from].point, cell.corners[to].point, layout_.settings.pen);
  };
  // A mesh option names the most common kind of line that it shows.
  const bool pen = layout_.settings.pen.IsVisible();
  const auto is_meshed = [&](GridDirection direction) {
    return pen && static_cast<int>(quad.leading_edge[direction]) <=
                      static_cast<int>(layout_.Mesh(direction));
  };
  // Finer smoothing than the pixels leaves most sub-cells without one: a fill that lies in one
  // column or row of pixels covers none.
  const PzFPoint3 corners[] = {cell.corners[0].point, cell.corners[1].point, cell.corners[2].point,
                               cell.corners[3].point};
  const bool paints_nothing = surface_.InOnePixelColumnOrRow(corners);

  const auto [first, second] = cell.Triangles();
  const bool first_edges =
      is_meshed(kAlongI) || (is_meshed(kAlongJ) && !cell.cut_from_first_corner);
  const bool first_drawn = DrawTriangle(first, paints_nothing, first_edges);
  if (first_drawn && is_meshed(kAlongI)) draw_edge(0, 1);
  if (first_drawn && is_meshed(kAlongJ) && !cell.cut_from_first_corner) draw_edge(0, 2);
  const bool second_edges = is_meshed(kAlongJ) && cell.cut_from_first_corner;
  const bool second_drawn = DrawTriangle(second, paints_nothing, second_edges);
  if (second_drawn && second_edges) draw_edge(0, 2);
  if (quad.is_last[kAlongI]) draw_edge(2, 3);
  if (quad.is_last[kAlongJ]) draw_edge(1, 3);
}

bool PzSurfaceCellWalk::DrawTriangle(const PzContourTriangle& triangle, bool paints_nothing,
                                     bool answer_needed) const {
  const PzSurfaceOptions& options = layout_.settings.options;
  const PzContourMap& contours = layout_.contours;
  const bool with_lines =
      options.style == SurfaceStyle::kLines || options.style == SurfaceStyle::kSolidWithLines;
  if (options.style != SurfaceStyle::kLines) {
    const PzFPoint3 corners[] = {triangle[0].point, triangle[1].point, triangle[2].point};
    const auto& [a, b, c] = corners;
    const bool pedestal = options.base == SurfaceBase::kPedestal;
    // Whether the pedestal hides it matters only to what else is drawn.
    if (paints_nothing) {
      if (pedestal && (answer_needed || with_lines) && !surface_.FacesViewer(a, b, c)) {
        return false;
      }
    } else {
      const bool facing = surface_.FacesViewer(a, b, c);
      if (!facing && pedestal) return false;
      const int32_t shade = facing ? surface_.ShadeNormal(a, b, c) : surface_.ShadeNormal(c, b, a);
      if (lines_) lines_->Draw();  // The lines before the fill lie under it.
      if (options.style == SurfaceStyle::kBands && contours.HasBands()) {
        contours.FillBands(surface_, triangle, shade);
      } else {
        surface_.DrawFacet(corners, layout_.settings.brush, PzDefaultPen, shade);
      }
    }
  }
  if (with_lines) DrawContourLines(triangle);
  return true;
}

}  // namespace pz
