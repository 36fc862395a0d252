#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/geometry/point3.h"
#include "graphics/style/brush.h"
#include "graphics/style/pen.h"

namespace pz {

class PzDs3d;
class PzLineBatch3;
class PzSurfaceDesc;

// A corner of a triangle, with the value that the contours follow.
struct PzContourVertex {
  PzFPoint3 point;
  float value;
};
using PzContourTriangle = std::array<PzContourVertex, 3>;

// The bands and the lines of one layout. Drawing a triangle costs only the levels that it spans.
class PzContourMap {
 public:
  // Of the description's tables as they are now. Their last level is no border: its band has no
  // upper end, and it draws no line.
  explicit PzContourMap(const PzSurfaceDesc& description);

  bool HasBands() const { return !band_brushes_.empty(); }
  void FillBands(PzDs3d& surface, const PzContourTriangle& triangle, int32_t shade) const;
  // A level crosses an edge that starts at it or below, and ends above it. On a device of pixels,
  // levels whose lines would fall within a pixel of a higher one's are left out. With `batch`, the
  // lines are gathered there.
  void DrawContourLines(PzDs3d& surface, const PzContourTriangle& triangle,
                        PzLineBatch3* batch = nullptr) const;

 private:
  static std::optional<std::array<PzFPoint, 3>> DevicePixelsOf(const PzDs3d& surface,
                                                               const PzContourTriangle& triangle);

  std::vector<float> band_borders_;  // Border k lies between bands k and k + 1.
  std::vector<PzBrush> band_brushes_;
  std::vector<float> line_levels_;
  std::vector<PzPen> line_pens_;
  mutable std::vector<size_t> shown_levels_;  // Of one triangle; kept to spare allocations.
};

}  // namespace pz
