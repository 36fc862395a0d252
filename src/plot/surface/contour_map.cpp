#include "plot/surface/contour_map.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/contour/surface_desc.h"

namespace pz {
namespace {

// The values of the two ends differ.
PzFPoint3 InterpolateAtLevel(const PzContourVertex& from, const PzContourVertex& to, float level) {
  return from.point + (to.point - from.point) * ((level - from.value) / (to.value - from.value));
}

void ForEachEdge(const PzContourTriangle& triangle, const auto& visit) {
  visit(triangle[0], triangle[1]);
  visit(triangle[1], triangle[2]);
  visit(triangle[2], triangle[0]);
}

std::pair<float, float> ValueRangeOf(const PzContourTriangle& triangle) {
  return std::minmax({triangle[0].value, triangle[1].value, triangle[2].value});
}

// Fills the part of the triangle whose values lie from `low` to `high`.
void FillBetween(PzDs3d& surface, const PzContourTriangle& triangle, float low, float high,
                 const PzBrush& brush, int32_t shade) {
  std::array<PzFPoint3, 9> outline;  // A start and two crossings for each edge.
  size_t count = 0;
  ForEachEdge(triangle, [&](const PzContourVertex& from, const PzContourVertex& to) {
    if (low <= from.value && from.value <= high) outline[count++] = from.point;
    const bool rising = from.value < to.value;
    for (const float level : {rising ? low : high, rising ? high : low}) {
      if (std::min(from.value, to.value) < level && level < std::max(from.value, to.value)) {
        outline[count++] = InterpolateAtLevel(from, to, level);
      }
    }
  });
  if (count > 2) surface.DrawFacet({outline.data(), count}, brush, PzDefaultPen, shade);
}

}  // namespace

PzContourMap::PzContourMap(const PzSurfaceDesc& description) {
  for (const PzRef<PzCBandItem>& band : description.GetBandTable()) {
    band_borders_.push_back(band->position);
    band_brushes_.push_back(band->brush);
  }
  for (const PzRef<PzCLineItem>& level : description.GetLevelTable()) {
    line_levels_.push_back(level->position);
    line_pens_.push_back(level->pen);
  }
  if (!band_borders_.empty()) band_borders_.pop_back();
  if (!line_levels_.empty()) line_levels_.pop_back();
}

void PzContourMap::FillBands(PzDs3d& surface, const PzContourTriangle& triangle,
                             int32_t shade) const {
  if (!HasBands()) return;
  const auto [least, most] = ValueRangeOf(triangle);
  size_t band = std::ranges::lower_bound(band_borders_, least) - band_borders_.begin();
  for (; band < band_brushes_.size(); ++band) {
    const float low = band > 0 ? band_borders_[band - 1] : -HUGE_VALF;
    const float high = band < band_borders_.size() ? band_borders_[band] : HUGE_VALF;
    if (low > most) break;
    if (low < high) FillBetween(surface, triangle, low, high, band_brushes_[band], shade);
  }
}

void PzContourMap::DrawContourLines(PzDs3d& surface, const PzContourTriangle& triangle) const {
  const auto [least, most] = ValueRangeOf(triangle);
  size_t line = std::ranges::lower_bound(line_levels_, least) - line_levels_.begin();
  for (; line < line_levels_.size() && line_levels_[line] < most; ++line) {
    const float level = line_levels_[line];
    std::array<PzFPoint3, 2> ends;
    size_t count = 0;
    ForEachEdge(triangle, [&](const PzContourVertex& from, const PzContourVertex& to) {
      if ((from.value <= level) != (to.value <= level)) {
        ends[count++] = InterpolateAtLevel(from, to, level);
      }
    });
    if (count == ends.size()) surface.Line3(ends[0], ends[1], line_pens_[line]);
  }
}

}  // namespace pz
