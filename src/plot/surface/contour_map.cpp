#include "plot/surface/contour_map.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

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

// The part of the triangle whose values lie from `low` to `high`.
void FillBetween(const PzDs3d& surface, const PzContourTriangle& triangle, float low, float high,
                 const PzBrush& brush,
                 const std::function<void(std::span<const PzFPoint3>, const PzBrush&)>& visit) {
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
  // Across a sliver of a cell most bands wind about no pixel.
  const std::span<const PzFPoint3> corners(outline.data(), count);
  if (count > 2 && !surface.FacetPaintsNoPixel(corners)) {
    visit(corners, brush);
  }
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

namespace {

// Where a level crosses the triangle: the ends of its line, on two of the edges that its value
// lies between.
template <typename Point>
std::optional<std::array<Point, 2>> CrossingAt(const std::array<Point, 3>& corners,
                                               const std::array<float, 3>& values, float level) {
  std::array<Point, 2> ends;
  size_t count = 0;
  for (size_t from = 0; from < 3; ++from) {
    const size_t to = (from + 1) % 3;
    if ((values[from] <= level) != (values[to] <= level)) {
      const float share = (level - values[from]) / (values[to] - values[from]);
      ends[count++] = corners[from] + (corners[to] - corners[from]) * share;
    }
  }
  if (count != ends.size()) return std::nullopt;
  return ends;
}

float DistanceToSegment(PzFPoint point, const std::array<PzFPoint, 2>& segment) {
  const PzFPoint along = segment[1] - segment[0];
  const PzFPoint off = point - segment[0];
  const float length = along.x * along.x + along.y * along.y;
  const float share =
      length > 0 ? std::clamp((off.x * along.x + off.y * along.y) / length, 0.f, 1.f) : 0;
  const PzFPoint gap = off - along * share;
  return std::hypot(gap.x, gap.y);
}

// How far the farther end of `line` lies from `other`.
float DistanceOf(const std::array<PzFPoint, 2>& line, const std::array<PzFPoint, 2>& other) {
  return std::max(DistanceToSegment(line[0], other), DistanceToSegment(line[1], other));
}

// The most that an end of a level's line moves for a unit of value: it slides along the edges,
// each at an even pace in space. Seen in perspective, an end moves at most as much faster than
// that pace as its edge's far corner is farther than its near one (`weights`, the divisors of the
// projection).
float FastestEnd(const std::array<PzFPoint, 3>& corners, const std::array<float, 3>& values,
                 const std::array<float, 3>& weights) {
  float fastest = 0;
  for (size_t from = 0; from < 3; ++from) {
    const size_t to = (from + 1) % 3;
    const PzFPoint span = corners[to] - corners[from];
    const float rise = std::abs(values[to] - values[from]);
    const auto [near, far] = std::minmax(weights[from], weights[to]);
    if (rise > 0) fastest = std::max(fastest, std::hypot(span.x, span.y) / rise * (far / near));
  }
  return fastest;
}

}  // namespace

// On a device of pixels, the triangle as the device's pixels see it; nothing where every level is
// to be drawn.
std::optional<PzContourMap::SeenTriangle> PzContourMap::DevicePixelsOf(
    const PzDs3d& surface, const PzContourTriangle& triangle) {
  const std::optional<float> pixels_per_unit = surface.GetTargetSurface().DevicePixelsPerUnit();
  if (!pixels_per_unit) return std::nullopt;
  SeenTriangle seen{.per_unit = *pixels_per_unit};
  seen.perspective =
      surface.Is3dMode() && surface.GetViewXform().projection == Projection::kPerspective;
  const PzMatrix4& map = surface.GetViewXform().model_to_device;
  for (size_t k = 0; k < seen.corners.size(); ++k) {
    const PzFPoint3& point = triangle[k].point;
    seen.points[k] = point;
    seen.corners[k] = surface.ProjectPoint(point) * seen.per_unit;
    if (!std::isfinite(seen.corners[k].x) || !std::isfinite(seen.corners[k].y)) {
      return std::nullopt;
    }
    if (!seen.perspective) continue;
    seen.weights[k] = map.WeightOf(point);
    // Behind the eye the projection no longer keeps the order of the points along a line.
    if (!(seen.weights[k] > 0) || !std::isfinite(seen.weights[k])) return std::nullopt;
  }
  return seen;
}

// The ends of a level's line in device pixels. Straight lines stay evenly divided in every
// projection but the perspective, where the ends are found in space and then seen.
std::optional<std::array<PzFPoint, 2>> PzContourMap::SeenTriangle::CrossingAt(
    const PzDs3d& surface, const std::array<float, 3>& values, float level) const {
  if (!perspective) return pz::CrossingAt(corners, values, level);
  const auto ends = pz::CrossingAt(points, values, level);
  if (!ends) return std::nullopt;
  return std::array{surface.ProjectPoint((*ends)[0]) * per_unit,
                    surface.ProjectPoint((*ends)[1]) * per_unit};
}

// On a device of pixels, bands that together lie within a pixel of the border above them are
// filled as one, in the brush of the band that takes them past a pixel: painted after them, it is
// what shows there, and the borders between them move by less than a pixel.
void PzContourMap::FillBands(PzDs3d& surface, const PzContourTriangle& triangle,
                             int32_t shade) const {
  ForEachBandPiece(surface, triangle,
                   [&](std::span<const PzFPoint3> corners, const PzBrush& brush) {
                     surface.DrawFacet(corners, brush, PzDefaultPen, shade);
                   });
}

void PzContourMap::ForEachBandPiece(
    const PzDs3d& surface, const PzContourTriangle& triangle,
    const std::function<void(std::span<const PzFPoint3>, const PzBrush&)>& visit) const {
  if (!HasBands()) return;
  const auto [least, most] = ValueRangeOf(triangle);
  // How far a border moves in device pixels for a unit of value, at most; every band is filled
  // alone where the pixels are unknown.
  float fastest = HUGE_VALF;
  if (const auto pixels = DevicePixelsOf(surface, triangle)) {
    const std::array<float, 3> values{triangle[0].value, triangle[1].value, triangle[2].value};
    fastest = FastestEnd(pixels->corners, values, pixels->weights);
  }
  // The bands gathered and not yet filled: from where, to where, and the last of them.
  struct Run {
    float low, high;
    size_t band;
  };
  std::optional<Run> run;
  size_t band = std::ranges::lower_bound(band_borders_, least) - band_borders_.begin();
  for (; band < band_brushes_.size(); ++band) {
    const float low = band > 0 ? band_borders_[band - 1] : -HUGE_VALF;
    const float high = band < band_borders_.size() ? band_borders_[band] : HUGE_VALF;
    if (low > most) break;
    if (!(low < high)) continue;
    run = Run{run ? run->low : low, high, band};
    // A hundredth to spare for rounding.
    if (high <= most && (high - run->low) * fastest < 0.99f) continue;
    FillBetween(surface, triangle, run->low, high, band_brushes_[band], visit);
    run.reset();
  }
  if (run) FillBetween(surface, triangle, run->low, run->high, band_brushes_[run->band], visit);
}

// Of levels whose lines lie within a pixel of a higher one's, only that is drawn: it shows on top,
// and the others would paint at most a pixel beside it.
void PzContourMap::DrawContourLines(PzDs3d& surface, const PzContourTriangle& triangle,
                                    PzLineBatch3* batch) const {
  const auto [least, most] = ValueRangeOf(triangle);
  const auto first = std::ranges::lower_bound(line_levels_, least) - line_levels_.begin();
  const auto last = std::lower_bound(line_levels_.begin() + first, line_levels_.end(), most) -
                    line_levels_.begin();
  if (first == last) return;
  const std::array<float, 3> values{triangle[0].value, triangle[1].value, triangle[2].value};
  shown_levels_.clear();
  if (const auto pixels = DevicePixelsOf(surface, triangle)) {
    // A level a little below one whose line lies within a pixel lies within a pixel too: its ends
    // are at most this far from the other's, for each unit of value between them.
    const float fastest = FastestEnd(pixels->corners, values, pixels->weights);
    const auto begin = line_levels_.begin();
    std::optional<std::array<PzFPoint, 2>> shown;
    for (auto line = last; line > first;) {
      --line;
      const float level = line_levels_[line];
      const auto seen = pixels->CrossingAt(surface, values, level);
      if (!seen) continue;
      const float distance = shown ? DistanceOf(*seen, *shown) : HUGE_VALF;
      if (distance >= 1) {
        shown = seen;
        shown_levels_.push_back(line);
        continue;
      }
      // A hundredth to spare for rounding.
      const float close = fastest > 0 ? (1 - distance) * 0.99f / fastest : HUGE_VALF;
      line = std::upper_bound(begin + first, begin + line, level - close) - begin;
    }
    std::ranges::reverse(shown_levels_);
  } else {
    for (auto line = first; line < last; ++line) shown_levels_.push_back(line);
  }
  const std::array<PzFPoint3, 3> corners{triangle[0].point, triangle[1].point, triangle[2].point};
  for (const size_t line : shown_levels_) {
    if (const auto ends = CrossingAt(corners, values, line_levels_[line])) {
      if (batch && batch->IsThin(line_pens_[line]) && batch->CoversAll(*ends)) continue;
      if (batch) {
        batch->Add((*ends)[0], (*ends)[1], line_pens_[line]);
      } else {
        surface.Line3((*ends)[0], (*ends)[1], line_pens_[line]);
      }
    }
  }
}

}  // namespace pz
