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

std::array<std::array<int, 3>, 2> PzSurfaceCellWalk::Cell::TriangleCorners() const {
  if (cut_from_first_corner) return {{{0, 1, 3}, {3, 2, 0}}};
  return {{{2, 0, 1}, {1, 3, 2}}};
}

std::array<PzContourTriangle, 2> PzSurfaceCellWalk::Cell::Triangles() const {
  std::array<PzContourTriangle, 2> triangles;
  const auto indices = TriangleCorners();
  for (size_t k = 0; k < triangles.size(); ++k) {
    for (size_t i = 0; i < 3; ++i) triangles[k][i] = corners[static_cast<size_t>(indices[k][i])];
  }
  return triangles;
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

void PzSurfaceCellWalk::DrawEdge(const PlannedCell& planned, int from, int to) const {
  const PzPen& pen = layout_.settings.pen;
  const auto at = [](int corner) { return static_cast<size_t>(corner); };
  if (lines_) {
    lines_->Add(planned.cell.corners[at(from)].point, planned.cell.corners[at(to)].point, pen);
  } else if (pen.IsVisible()) {
    // As Line3 draws it.
    surface_.GetTargetSurface().Line(planned.seen[at(from)], planned.seen[at(to)], pen);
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
// held together, so that a device may paint them in fewer calls. Others go to it in blocks, which
// on a device of pixels leave out the fills whose pixels the mesh lines after them paint over, as
// those of cells narrower than a pixel are: they need no shade. Where such a surface is smoothed
// and its mesh runs along the data lines alone, the lines of all the cells' edges are weighed
// first: a cell whose every fill, wherever its patch lies, the lines after it paint over is not
// cut into sub-cells inside, and draws only the lines of its edges.
void PzSurfaceCellWalk::DrawSurface() const {
  PzHeldFigures held(surface_.GetTargetSurface());
  const SurfaceStyle style = layout_.settings.options.style;
  const bool in_blocks = style != SurfaceStyle::kLines && style != SurfaceStyle::kSolidWithLines &&
                         surface_.GetPickMode() == 0 && layout_.settings.pen.IsVisible() &&
                         surface_.GetTargetSurface().DevicePixelsPerUnit().has_value();
  std::optional<CellBlock> block;
  if (in_blocks) block.emplace();
  const PzCellSteps steps = StepsShownOn(surface_, layout_.parser);
  const PzBiCubicParser& parser = layout_.parser;
  const bool smoothed = parser.StepCount(kAlongI) > 1 || parser.StepCount(kAlongJ) > 1;
  std::unique_ptr<PzLinesOverFills> over;
  if (in_blocks && smoothed && !MeshesInsideCells()) {
    over = surface_.GetTargetSurface().TrackLinesOverFills(layout_.settings.pen);
  }
  const std::vector<size_t> lines_before =
      over ? LinesBeforeCells(*over, steps) : std::vector<size_t>{};
  size_t cell = 0;
  std::function<bool(std::span<const PzFPoint3>, PzByDirection<int>)> inside_shown;
  if (over) {
    inside_shown = [&](std::span<const PzFPoint3> corners, PzByDirection<int> sub_cells) {
      ++cell;
      fills_hidden_ =
          cell < lines_before.size() && PaintedOver(corners, sub_cells, *over, lines_before[cell]);
      return !fills_hidden_;
    };
  }
  struct Forget {
    bool& hidden;
    std::span<const PzFPoint3>& corners;
    ~Forget() {
      hidden = false;
      corners = {};
    }
  } forget{fills_hidden_, cell_corners_};
  const auto walk = [&](bool backwards) {
    layout_.parser.ForEachQuad(
        [&](const PzSurfaceQuad& quad) {
          StartQuad();
          if (!block) return DrawCell(quad);
          constexpr size_t kBlockCells = 4096;
          block->cells.push_back(PlanCell(quad, MakeCell(quad)));
          if (block->cells.size() == kBlockCells) DrawBlock(*block);
        },
        steps, MayHitInside(), backwards, inside_shown);
    if (block) DrawBlock(*block);
  };
  if (style == SurfaceStyle::kLines) {
    WalkLinesTogether(walk);
  } else {
    style == SurfaceStyle::kSolidWithLines ? WalkLinesTogether(walk, /*in_order=*/true)
                                           : walk(false);
  }
  // As the lines and fills before them, which the surface records where they fail.
  static_cast<void>(held.Release());
}

PzSurfaceCellWalk::PlannedCell PzSurfaceCellWalk::PlanCell(const PzSurfaceQuad& quad,
                                                           const Cell& cell) const {
  PlannedCell planned{cell};
  // A mesh option names the most common kind of line that it shows.
  const bool pen = layout_.settings.pen.IsVisible();
  for (const GridDirection direction : kGridDirections) {
    planned.meshed[direction] = pen && static_cast<int>(quad.leading_edge[direction]) <=
                                           static_cast<int>(layout_.Mesh(direction));
  }
  planned.is_last = quad.is_last;
  // Finer smoothing than the pixels leaves most sub-cells without one: a fill that lies in one
  // column or row of pixels covers none.
  // The corners that the cell's sub-cells share are seen once for all of them, where they are.
  const auto place = [&](GridDirection d) { return static_cast<size_t>(quad.place[d]); };
  for (size_t i = 0; i < planned.seen.size(); ++i) {
    const PzFPoint3& corner = planned.cell.corners[i].point;
    const size_t at = (place(kAlongI) + i / 2) * cell_row_ + place(kAlongJ) + i % 2;
    planned.seen[i] = at < cell_corners_.size() && cell_corners_[at] == corner
                          ? seen_corners_[at]
                          : surface_.ProjectPoint(corner);
  }
  planned.paints_nothing =
      fills_hidden_ || surface_.GetTargetSurface().InOnePixelColumnOrRow(planned.seen);
  return planned;
}

bool PzSurfaceCellWalk::MeshesInsideCells() const {
  return std::ranges::any_of(kGridDirections, [&](GridDirection direction) {
    return layout_.Mesh(direction) == SurfaceMesh::kSmoothedLines;
  });
}

// The walk visits the cells as DrawSurface does, each but for its fills, which are not weighed.
std::vector<size_t> PzSurfaceCellWalk::LinesBeforeCells(PzLinesOverFills& lines,
                                                        const PzCellSteps& steps) const {
  const bool pedestal = layout_.settings.options.base == SurfaceBase::kPedestal;
  std::vector<size_t> before;
  fills_hidden_ = true;
  layout_.parser.ForEachQuad(
      [&](const PzSurfaceQuad& quad) {
        const PlannedCell planned = PlanCell(quad, MakeCell(quad));
        const auto triangles = planned.cell.Triangles();
        ForEachFigure(
            planned,
            [&](int k) {
              // One that is turned away and hidden by the pedestal draws no edge, as in DrawBlock.
              const PzContourTriangle& triangle = triangles[static_cast<size_t>(k)];
              return !pedestal ||
                     surface_.FacesViewer(triangle[0].point, triangle[1].point, triangle[2].point);
            },
            [&](int from, int to) {
              lines.AddLine(planned.seen[static_cast<size_t>(from)],
                            planned.seen[static_cast<size_t>(to)]);
            });
      },
      steps, {}, /*backwards=*/false,
      [&](std::span<const PzFPoint3>, PzByDirection<int>) {
        before.push_back(lines.LineCount());
        return false;
      });
  fills_hidden_ = false;
  before.push_back(lines.LineCount());
  return before;
}

// The fills of a cell lie within the hull of its sub-cells' corners, and so do what the eye sees of
// them where all lie in front of it.
bool PzSurfaceCellWalk::PaintedOver(std::span<const PzFPoint3> corners,
                                    PzByDirection<int> sub_cells, PzLinesOverFills& lines,
                                    size_t first) const {
  const PzMatrix4& map = surface_.GetViewXform().model_to_device;
  cell_corners_ = {};
  seen_corners_.clear();
  for (const PzFPoint3& corner : corners) {
    const float weight = map.WeightOf(corner);
    if (!(weight > 0) || !std::isfinite(weight)) return false;
    seen_corners_.push_back(surface_.ProjectPoint(corner));
  }
  cell_corners_ = corners;
  cell_row_ = static_cast<size_t>(sub_cells[kAlongJ]) + 1;
  return lines.PaintOverAllWithin(seen_corners_, first);
}

// A sub-cell draws its leading edges; its trailing ones are those of the next.
template <class Triangle, class Edge>
void PzSurfaceCellWalk::ForEachFigure(const PlannedCell& planned, Triangle&& triangle,
                                      Edge&& edge) {
  const PzByDirection<bool>& meshed = planned.meshed;
  const bool cut_from_first = planned.cell.cut_from_first_corner;
  const bool first_drawn = triangle(0);
  if (first_drawn && meshed[kAlongI]) edge(0, 1);
  if (first_drawn && meshed[kAlongJ] && !cut_from_first) edge(0, 2);
  const bool second_drawn = triangle(1);
  if (second_drawn && meshed[kAlongJ] && cut_from_first) edge(0, 2);
  if (planned.is_last[kAlongI]) edge(2, 3);
  if (planned.is_last[kAlongJ]) edge(1, 3);
}

void PzSurfaceCellWalk::DrawCell(const PzSurfaceQuad& quad) const {
  const Cell cell = MakeCell(quad);
  if (MayBeHit(cell)) DrawPlannedCell(PlanCell(quad, cell), {});
}

void PzSurfaceCellWalk::DrawPlannedCell(const PlannedCell& planned,
                                        const std::array<HiddenFills, 2>& hidden) const {
  const PzByDirection<bool>& meshed = planned.meshed;
  const bool cut_from_first = planned.cell.cut_from_first_corner;
  // Whether a triangle is drawn matters only where it draws edges.
  const std::array<bool, 2> answer_needed{meshed[kAlongI] || (meshed[kAlongJ] && !cut_from_first),
                                          meshed[kAlongJ] && cut_from_first};
  const auto triangles = planned.cell.Triangles();
  ForEachFigure(
      planned,
      [&](int k) {
        const auto at = static_cast<size_t>(k);
        return DrawTriangle(triangles[at], planned.paints_nothing, answer_needed[at], hidden[at]);
      },
      [&](int from, int to) { DrawEdge(planned, from, to); });
}

bool PzSurfaceCellWalk::HiddenFills::All() const {
  if (!hidden) return false;
  for (size_t fill = 0; fill < count; ++fill) {
    if (!(*hidden)[first + fill]) return false;
  }
  return true;
}

bool PzSurfaceCellWalk::FillsBands() const {
  return layout_.settings.options.style == SurfaceStyle::kBands && layout_.contours.HasBands();
}

// The figures of a block are its fills, as the triangles' bands or whole, and its mesh lines, in
// the order of drawing, in the target's units.
void PzSurfaceCellWalk::DrawBlock(CellBlock& block) const {
  const bool pedestal = layout_.settings.options.base == SurfaceBase::kPedestal;
  PzFillsAndLines& figures = block.figures;
  figures.Clear();
  block.fills.assign(block.cells.size(), {});
  std::vector<PzFPoint> seen_piece;
  for (size_t c = 0; c < block.cells.size(); ++c) {
    const PlannedCell& planned = block.cells[c];
    const std::array<PzFPoint, 4>& seen = planned.seen;
    const auto triangles = planned.cell.Triangles();
    const auto corners = planned.cell.TriangleCorners();
    ForEachFigure(
        planned,
        [&](int k) {
          const auto at = static_cast<size_t>(k);
          const PzContourTriangle& triangle = triangles[at];
          HiddenFills& fills = block.fills[c][at];
          // One that is turned away and hidden by the pedestal fills and draws nothing.
          if (pedestal) {
            fills.facing =
                surface_.FacesViewer(triangle[0].point, triangle[1].point, triangle[2].point);
            if (!*fills.facing) return false;
          }
          if (planned.paints_nothing) return true;
          fills.hidden = &block.hidden;
          fills.first = figures.Figures().size();
          if (FillsBands()) {
            layout_.contours.ForEachBandPiece(
                surface_, triangle, [&](std::span<const PzFPoint3> piece, const PzBrush&) {
                  seen_piece.clear();
                  for (const PzFPoint3& corner : piece) {
                    seen_piece.push_back(surface_.ProjectPoint(corner));
                  }
                  figures.AddFill(seen_piece);
                });
          } else {
            const auto [a, b, c3] = corners[at];
            const auto corner = [&](int i) { return seen[static_cast<size_t>(i)]; };
            figures.AddFill(std::array{corner(a), corner(b), corner(c3)});
          }
          fills.count = figures.Figures().size() - fills.first;
          return true;
        },
        [&](int from, int to) {
          figures.AddLine(seen[static_cast<size_t>(from)], seen[static_cast<size_t>(to)]);
        });
  }
  surface_.GetTargetSurface().FindFillsUnderLines(figures, layout_.settings.pen, block.hidden);
  for (size_t c = 0; c < block.cells.size(); ++c) DrawPlannedCell(block.cells[c], block.fills[c]);
  block.cells.clear();
}

bool PzSurfaceCellWalk::DrawTriangle(const PzContourTriangle& triangle, bool paints_nothing,
                                     bool answer_needed, const HiddenFills& hidden) const {
  const PzSurfaceOptions& options = layout_.settings.options;
  const bool with_lines =
      options.style == SurfaceStyle::kLines || options.style == SurfaceStyle::kSolidWithLines;
  if (options.style != SurfaceStyle::kLines) {
    const PzFPoint3 corners[] = {triangle[0].point, triangle[1].point, triangle[2].point};
    const auto& [a, b, c] = corners;
    const bool pedestal = options.base == SurfaceBase::kPedestal;
    // Whether the pedestal hides it matters only to what else is drawn.
    const auto faces = [&] {
      return hidden.facing ? *hidden.facing : surface_.FacesViewer(a, b, c);
    };
    if (paints_nothing || hidden.All()) {
      if (pedestal && (answer_needed || with_lines) && !faces()) return false;
    } else {
      const bool facing = faces();
      if (!facing && pedestal) return false;
      const int32_t shade = facing ? surface_.ShadeNormal(a, b, c) : surface_.ShadeNormal(c, b, a);
      if (lines_) lines_->Draw();  // The lines before the fill lie under it.
      if (FillsBands()) {
        size_t piece = 0;
        layout_.contours.ForEachBandPiece(
            surface_, triangle, [&](std::span<const PzFPoint3> corners, const PzBrush& brush) {
              if (!hidden[piece++]) surface_.DrawFacet(corners, brush, PzDefaultPen, shade);
            });
      } else if (!hidden[0]) {
        surface_.DrawFacet(corners, layout_.settings.brush, PzDefaultPen, shade);
      }
    }
  }
  if (with_lines) DrawContourLines(triangle);
  return true;
}

}  // namespace pz
