#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "graphics/surface/surface.h"
#include "model/contour/surface_desc.h"
#include "plot/surface/bicubic_parser.h"
#include "plot/surface/contour_map.h"

namespace pz {

// What one layout of a surface or contour chart leaves for its elements.
struct PzSurfaceLayout {
  PzBiCubicParser parser;
  PzContourMap contours;
  PzSurfaceSettings settings;
  PzFBox3 box;  // The plot box.
  GridDirection series_direction;

  // Which of the lines that divide this direction are drawn.
  SurfaceMesh Mesh(GridDirection direction) const {
    return direction == series_direction ? settings.options.series_mesh
                                         : settings.options.point_mesh;
  }
};

// Whether the viewer looks at the upper side of the level plane at `y`.
bool IsSeenFromAbove(const PzDs3d& surface, float y);

// Draws the sub-cells of a grid from the back to the front, each as two triangles.
class PzSurfaceCellWalk {
 public:
  PzSurfaceCellWalk(PzDs3d& surface, const PzSurfaceLayout& layout)
      : surface_(surface), layout_(layout) {}

  // At its heights, in the chosen style, with the mesh.
  void DrawSurface() const;
  // The contours alone, in the level plane at `y`.
  void DrawFlat(ContourDisplay display, float y) const;

 private:
  // A sub-cell inside the plot box, cut along a diagonal.
  struct Cell {
    std::array<PzContourVertex, 4> corners;
    bool cut_from_first_corner;

    std::array<PzContourTriangle, 2> Triangles() const;
    // Of each triangle, which of the corners it has.
    std::array<std::array<int, 3>, 2> TriangleCorners() const;
  };

  // A sub-cell, with what it draws.
  struct PlannedCell {
    Cell cell;
    std::array<PzFPoint, 4> seen;  // Its corners, projected.
    // Its fills show nothing: they lie in one column or row of pixels, or the lines after them
    // paint over them.
    bool paints_nothing;
    PzByDirection<bool> meshed;
    PzByDirection<bool> is_last;
  };
  // Of the fills of a triangle, in the order of drawing, those that the lines after them paint
  // over: the figures of a block from `first` on.
  struct HiddenFills {
    const std::vector<bool>* hidden = nullptr;  // None where nothing is known.
    size_t first = 0, count = 0;
    std::optional<bool> facing;  // Whether the triangle faces the viewer, where that was asked.

    bool operator[](size_t fill) const { return hidden && fill < count && (*hidden)[first + fill]; }
    // Where it is known, also of a triangle that fills nothing.
    bool All() const;
  };
  // The sub-cells of a surface at its heights, gathered so that the device may tell which fills
  // the mesh lines after them paint over.
  struct CellBlock {
    std::vector<PlannedCell> cells;
    PzFillsAndLines figures;
    std::vector<bool> hidden;                       // Of each figure.
    std::vector<std::array<HiddenFills, 2>> fills;  // Of each cell's triangles.
  };

  Cell MakeCell(const PzSurfaceQuad& quad) const;
  // Whether the mesh has lines inside the cells.
  bool MeshesInsideCells() const;
  // Tells `lines` of the mesh lines of the cells' edges, in the order of drawing, and answers how
  // many lines come before each cell that the walk visits, and then how many there are.
  std::vector<size_t> LinesBeforeCells(PzLinesOverFills& lines, const PzCellSteps& steps) const;
  // Whether the lines from `first` on paint over every fill of the sub-cells with these corners.
  bool PaintedOver(std::span<const PzFPoint3> corners, PzByDirection<int> sub_cells,
                   PzLinesOverFills& lines, size_t first) const;
  PlannedCell PlanCell(const PzSurfaceQuad& quad, const Cell& cell) const;
  // In the order of drawing, each triangle `k` of the cell, as `triangle(k)` answers whether it is
  // drawn, which decides its edges; and each edge, from corner to corner, as `edge(from, to)`.
  template <class Triangle, class Edge>
  static void ForEachFigure(const PlannedCell& planned, Triangle&& triangle, Edge&& edge);
  // Draws the cells of the block but for the fills that the device finds under the mesh lines.
  void DrawBlock(CellBlock& block) const;
  // While picking, whether what the cell draws may lie in the pick area: its fills, contours and
  // mesh lines all keep within the device box of its corners.
  bool MayBeHit(const Cell& cell) const;
  // While picking, whether anything inside `box` may lie in the pick area; `y` replaces its heights
  // for contours drawn flat. Nothing else is asked while drawing.
  std::function<bool(const PzFBox3&)> MayHitInside(std::optional<float> y = std::nullopt) const;
  // The pick area in device units, and a pixel more for the rounding of the points that the pick
  // surface is given.
  PzFRect PickArea() const;
  void DrawCell(const PzSurfaceQuad& quad) const;
  void DrawPlannedCell(const PlannedCell& planned, const std::array<HiddenFills, 2>& hidden) const;
  // False for one that is turned away and hidden by the pedestal, which is found out for one that
  // paints no pixel only where the answer is needed.
  bool DrawTriangle(const PzContourTriangle& triangle, bool paints_nothing, bool answer_needed,
                    const HiddenFills& hidden) const;
  // Whether it is filled with its bands, one fill each, or else as one fill.
  bool FillsBands() const;

  // The edge of a cell from corner to corner: straight, or gathered into `lines_` while a walk
  // draws nothing but lines.
  void DrawEdge(const PlannedCell& planned, int from, int to) const;
  // Of a walk of lines gathered from the front, where the lines of the sub-cells in front of it
  // cross every pixel of the triangle, none is worked out.
  void DrawContourLines(const PzContourTriangle& triangle) const;
  // Walks the quads with the lines gathered, and draws them after. On a device of pixels `walk` is
  // asked to go backwards, each quad starting a group of lines; `in_order`, for a walk that also
  // fills and draws the lines gathered before each fill, keeps it going forwards.
  void WalkLinesTogether(const std::function<void(bool backwards)>& walk,
                         bool in_order = false) const;
  void StartQuad() const;

  PzDs3d& surface_;
  const PzSurfaceLayout& layout_;
  mutable PzLineBatch3* lines_ = nullptr;
  // Whether the contour lines of a triangle that the lines in front cover may all be left out.
  mutable bool thin_contours_ = false;
  // Whether the sub-cells planned now are of a cell whose fills the lines after it paint over.
  mutable bool fills_hidden_ = false;
  // Of the cell being drawn, the corners of its sub-cells as the parser gave them and as the eye
  // sees them, where they are known, in rows of `cell_row_` along j.
  mutable std::span<const PzFPoint3> cell_corners_;
  mutable std::vector<PzFPoint> seen_corners_;
  mutable size_t cell_row_ = 0;
};

}  // namespace pz
