#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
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
  std::span<const PzPen> LinePens() const { return line_pens_; }
  // On a device of pixels, bands that lie within a pixel of the next are filled with it as one.
  void FillBands(PzDs3d& surface, const PzContourTriangle& triangle, int32_t shade) const;
  // The pieces that FillBands fills, in order, each with its brush.
  void ForEachBandPiece(
      const PzDs3d& surface, const PzContourTriangle& triangle,
      const std::function<void(std::span<const PzFPoint3>, const PzBrush&)>& visit) const;
  // A level crosses an edge that starts at it or below, and ends above it. On a device of pixels,
  // levels whose lines would fall within a pixel of a higher one's are left out. With `batch`, the
  // lines are gathered there, but for those whose pixels the batch's lines in front cross.
  void DrawContourLines(PzDs3d& surface, const PzContourTriangle& triangle,
                        PzLineBatch3* batch = nullptr) const;

 private:
  // A triangle in space and as the device's pixels see it.
  struct SeenTriangle {
    std::array<PzFPoint3, 3> points;
    std::array<PzFPoint, 3> corners;        // In device pixels.
    std::array<float, 3> weights{1, 1, 1};  // The divisors of a perspective.
    float per_unit = 1;
    bool perspective = false;

    std::optional<std::array<PzFPoint, 2>> CrossingAt(const PzDs3d& surface,
                                                      const std::array<float, 3>& values,
                                                      float level) const;
  };
  static std::optional<SeenTriangle> DevicePixelsOf(const PzDs3d& surface,
                                                    const PzContourTriangle& triangle);

  std::vector<float> band_borders_;  // Border k lies between bands k and k + 1.
  std::vector<PzBrush> band_brushes_;
  std::vector<float> line_levels_;
  std::vector<PzPen> line_pens_;
  mutable std::vector<size_t> shown_levels_;  // Of one triangle; kept to spare allocations.
};

}  // namespace pz
