#pragma once

#include <functional>
#include <optional>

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
  };

  Cell MakeCell(const PzSurfaceQuad& quad) const;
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
  // False for one that is turned away and hidden by the pedestal, which is found out for one that
  // paints no pixel only where the answer is needed.
  bool DrawTriangle(const PzContourTriangle& triangle, bool paints_nothing,
                    bool answer_needed) const;

  // Draws straight, or gathers into `lines_` while a walk draws nothing but lines.
  void DrawLine(const PzFPoint3& from, const PzFPoint3& to, const PzPen& pen) const;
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
};

}  // namespace pz
