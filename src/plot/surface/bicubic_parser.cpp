#include "plot/surface/bicubic_parser.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/surface/cubic_stepper.h"

namespace pz {
namespace {

// The values of a segment at each step, both ends included.
class SegmentWalk {
 public:
  // `control(k)` is asked for -1 to 2, or without smoothing only for the two ends.
  SegmentWalk(int smoothing, const auto& control) : smooth_(smoothing > 0), end_(control(1)) {
    const float start = control(0);
    stepper_ = smooth_ ? PzCubicStepper(control(-1), start, end_, control(2), smoothing)
                       : PzCubicStepper(start, start, start, start, 0);
  }

  // Unsmoothed values come out exactly, or a contour at one of them would fray.
  float Next() { return smooth_ || !std::exchange(started_, true) ? stepper_.Step() : end_; }

 private:
  bool smooth_;
  bool started_ = false;
  float end_;
  PzCubicStepper stepper_;
};

// How far, in device pixels, a left out step of a sub-cell's edge may lie from where the line that
// replaces it passes at its place along the cell. A fill's edge that moves by less than half a
// pixel paints at most one pixel more or less across it, and measured at the same place along the
// cell the height that a steep rise shows there stays within a pixel too.
constexpr double kFillTolerance = 0.5;

// How far `point` lies from the point a `share` of the way from `from` to `to`.
double Distance(PzFPoint point, PzFPoint from, PzFPoint to, double share) {
  return std::hypot(double{point.x} - (from.x + share * (double{to.x} - from.x)),
                    double{point.y} - (from.y + share * (double{to.y} - from.y)));
}

// How far `point` lies from the line from `from` to `to`, ends included.
double DistanceToSegment(PzFPoint point, PzFPoint from, PzFPoint to) {
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y;
  const double length = dx * dx + dy * dy;
  const double along = (double{point.x} - from.x) * dx + (double{point.y} - from.y) * dy;
  return Distance(point, from, to, length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0);
}

// Visits every pair of indices below `counts`.
void ForEachIndex(PzByDirection<int> counts, GridDirection fastest, const auto& visit) {
  const GridDirection slowest = Across(fastest);
  PzByDirection<int> index;
  for (index[slowest] = 0; index[slowest] < counts[slowest]; ++index[slowest]) {
    for (index[fastest] = 0; index[fastest] < counts[fastest]; ++index[fastest]) visit(index);
  }
}

}  // namespace

float PzBiCubicData::GetValue(int i, int j) const {
  const size_t row = std::clamp(i, 0, size_[kAlongI] - 1);
  return values_[row * size_[kAlongJ] + std::clamp(j, 0, size_[kAlongJ] - 1)];
}

PzBiCubicParser::PzBiCubicParser(PzBiCubicData heights, std::optional<PzBiCubicData> second,
                                 const PzFBox3& box, PzByDirection<int> smoothing,
                                 GridDirection fastest)
    : heights_(std::move(heights)), box_(box), smoothing_(smoothing), fastest_(fastest) {
  if (second && second->Size() == heights_.Size()) second_ = std::move(second);
  for (const GridDirection d : kGridDirections) {
    for (int step = 0; step <= StepCount(d); ++step) every_step_[d].push_back(step);
  }
}

std::span<const int> PzBiCubicParser::KeptSteps(const PzCellSteps& steps, GridDirection direction,
                                                PzByDirection<int> cell) const {
  return steps.kept[direction].empty() ? every_step_[direction]
                                       : steps.kept[direction][PatchIndex(cell)];
}

std::span<const int> PzBiCubicParser::DataLineSteps(const PzCellSteps& steps,
                                                    GridDirection direction,
                                                    PzByDirection<int> cell, bool far) const {
  if (steps.data_lines[direction].empty()) return every_step_[direction];
  const int lines = CellCount(Across(direction)) + 1;
  return steps.data_lines[direction][cell[direction] * lines + cell[Across(direction)] + far];
}

std::vector<float> PzBiCubicParser::CellPixels(
    GridDirection direction, const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  const int steps = StepCount(direction);
  const GridDirection across = Across(direction);
  const float across_ends[] = {Coordinate(across, 0),
                               Coordinate(across, CellCount(across) * StepCount(across))};
  std::vector<float> spans(CellCount(direction));
  for (int cell = 0; cell < CellCount(direction); ++cell) {
    const float from = Coordinate(direction, cell * steps);
    const float to = Coordinate(direction, (cell + 1) * steps);
    for (const float y : {box_.min.y, box_.max.y}) {
      for (const float other : across_ends) {
        const auto at = [&](float along) {
          return to_pixels(direction == kAlongI ? PzFPoint3{along, y, other}
                                                : PzFPoint3{other, y, along});
        };
        const PzFPoint span = at(to) - at(from);
        spans[cell] = std::max(spans[cell], std::hypot(span.x, span.y));
      }
    }
  }
  return spans;
}

std::vector<std::vector<int>> PzBiCubicParser::EvenSteps(GridDirection direction,
                                                         std::span<const float> pixels) const {
  const int steps = StepCount(direction);
  std::vector<std::vector<int>> kept(pixels.size());
  for (size_t cell = 0; cell < pixels.size(); ++cell) {
    const int even = pixels[cell] < static_cast<float>(steps)
                         ? std::max(1, static_cast<int>(std::ceil(pixels[cell])))
                         : steps;
    for (int k = 0; k <= even; ++k) kept[cell].push_back((2 * k * steps + even) / (2 * even));
  }
  return kept;
}

int PzBiCubicParser::PatchIndex(PzByDirection<int> cell) const {
  return cell[kAlongI] * CellCount(kAlongJ) + cell[kAlongJ];
}

std::vector<int> PzBiCubicParser::LineSteps(
    GridDirection direction, int cell, int line, bool within_a_pixel, std::span<const int> even,
    const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  const GridDirection other = Across(direction);
  const int count = StepCount(direction);
  const int across_steps = StepCount(other);
  const bool smooth_across = smoothing_[other] > 0;
  // A line is taken from the cell that it starts, so that the cells on either side of a data line
  // see it alike; the far border ends the last cell.
  const int across_cell = std::min(line / across_steps, CellCount(other) - (smooth_across ? 1 : 0));
  const float t =
      static_cast<float>(line - across_cell * across_steps) / static_cast<float>(across_steps);
  const float place = Coordinate(other, line);
  const auto control = [&](int k) {
    const int along = std::clamp(cell + k, 0, heights_.Size()[direction] - 1);
    const auto at = [&](int j) {
      return direction == kAlongI ? heights_.GetValue(along, across_cell + j)
                                  : heights_.GetValue(across_cell + j, along);
    };
    return smooth_across ? PzCubicSegment(at(-1), at(0), at(1), at(2)).ValueAt(t) : at(0);
  };
  const PzCubicSegment curve(control(-1), control(0), control(1), control(2));
  std::vector<PzFPoint> pixels(count + 1);
  for (int k = 0; k <= count; ++k) {
    const float along = Coordinate(direction, cell * count + k);
    const float height = curve.ValueAt(static_cast<float>(k) / static_cast<float>(count));
    const float y = std::max(box_.min.y, std::min(height, box_.max.y));
    pixels[k] =
        to_pixels(direction == kAlongI ? PzFPoint3{along, y, place} : PzFPoint3{place, y, along});
  }
  // Splits each run between two kept steps at the step left out that lies farthest from the line
  // between them, until every step left out lies near enough. The steps of a cell lie evenly along
  // it, so the line passes a step's place a share of the run on: where the cell spans columns or
  // rows of pixels, a step keeps its height at its place. Within a pixel its place shows nothing,
  // and only how far the step lies from the line counts.
  std::vector<int> steps(even.begin(), even.end());
  std::vector<std::pair<int, int>> runs;
  for (size_t k = 1; k < even.size(); ++k) runs.emplace_back(even[k - 1], even[k]);
  while (!runs.empty()) {
    const auto [from, to] = runs.back();
    runs.pop_back();
    double worst = kFillTolerance;
    int farthest = -1;
    for (int k = from + 1; k < to; ++k) {
      const double share = static_cast<double>(k - from) / (to - from);
      const double distance = within_a_pixel
                                  ? DistanceToSegment(pixels[k], pixels[from], pixels[to])
                                  : Distance(pixels[k], pixels[from], pixels[to], share);
      if (distance > worst) worst = distance, farthest = k;
    }
    if (farthest < 0) continue;
    steps.push_back(farthest);
    runs.emplace_back(from, farthest);
    runs.emplace_back(farthest, to);
  }
  std::ranges::sort(steps);
  return steps;
}

PzCellSteps PzBiCubicParser::FollowPixels(
    const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  PzByDirection<std::vector<float>> pixels;
  PzByDirection<std::vector<std::vector<int>>> even;
  PzByDirection<bool> thinned{};
  for (const GridDirection d : kGridDirections) {
    pixels[d] = CellPixels(d, to_pixels);
    even[d] = EvenSteps(d, pixels[d]);
    for (const std::vector<int>& steps : even[d]) thinned[d] |= std::ssize(steps) <= StepCount(d);
  }
  PzCellSteps kept;
  // Contours of their own need every step for their levels.
  if (second_ || (!thinned[kAlongI] && !thinned[kAlongJ])) return kept;
  const PzByDirection<int> cells{CellCount(kAlongI), CellCount(kAlongJ)};
  const auto line_steps = [&](GridDirection d, int cell, int line) {
    return thinned[d] ? LineSteps(d, cell, line, pixels[d][cell] < 1, even[d][cell], to_pixels)
                      : every_step_[d];
  };
  for (const GridDirection d : kGridDirections) {
    const GridDirection other = Across(d);
    kept.data_lines[d].resize(static_cast<size_t>(cells[d]) * (cells[other] + 1));
    for (int cell = 0; cell < cells[d]; ++cell) {
      for (int line = 0; line <= cells[other]; ++line) {
        kept.data_lines[d][cell * (cells[other] + 1) + line] =
            line_steps(d, cell, line * StepCount(other));
      }
    }
    kept.kept[d].resize(static_cast<size_t>(cells[kAlongI]) * cells[kAlongJ]);
    ForEachIndex(cells, fastest_, [&](PzByDirection<int> cell) {
      kept.kept[d][PatchIndex(cell)] = thinned[d] ? even[d][cell[d]] : every_step_[d];
    });
  }
  // A cell keeps what the lines across it need, once through the evenly spread steps across and
  // again through those kept across.
  for (int pass = 0; pass < 2; ++pass) {
    const PzByDirection<std::vector<std::vector<int>>> across = kept.kept;
    for (const GridDirection d : kGridDirections) {
      if (!thinned[d]) continue;
      const GridDirection other = Across(d);
      ForEachIndex(cells, fastest_, [&](PzByDirection<int> cell) {
        std::vector<int>& steps = kept.kept[d][PatchIndex(cell)];
        for (const int step : across[other][PatchIndex(cell)]) {
          if (step == 0 || step == StepCount(other)) {
            const std::span<const int> needed = DataLineSteps(kept, d, cell, step > 0);
            steps.insert(steps.end(), needed.begin(), needed.end());
          } else {
            const std::vector<int> needed =
                line_steps(d, cell[d], cell[other] * StepCount(other) + step);
            steps.insert(steps.end(), needed.begin(), needed.end());
          }
        }
        std::ranges::sort(steps);
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
      });
    }
  }
  return kept;
}

float PzBiCubicParser::Coordinate(GridDirection direction, int step) const {
  const float first = direction == kAlongI ? box_.max.x : box_.max.z;
  const float last = direction == kAlongI ? box_.min.x : box_.min.z;
  const auto steps = static_cast<float>(CellCount(direction) * StepCount(direction));
  return first + (last - first) * (static_cast<float>(step) / steps);
}

void PzBiCubicParser::SampleCell(const PzBiCubicData& grid, const PzCellSteps& steps,
                                 PzByDirection<int> cell, std::vector<float>& patch) const {
  const auto row = [&](int j) {
    return SegmentWalk(smoothing_[kAlongI],
                       [&](int k) { return grid.GetValue(cell[kAlongI] + k, cell[kAlongJ] + j); });
  };
  SegmentWalk rows[] = {row(-1), row(0), row(1), row(2)};
  const std::span<const int> steps_i = KeptSteps(steps, kAlongI, cell);
  const std::span<const int> steps_j = KeptSteps(steps, kAlongJ, cell);
  patch.clear();
  // Every step is walked, for the values to come out as without the others left out.
  auto kept_i = steps_i.begin();
  for (int a = 0; kept_i != steps_i.end(); ++a) {
    const float across[] = {rows[0].Next(), rows[1].Next(), rows[2].Next(), rows[3].Next()};
    if (a != *kept_i) continue;
    ++kept_i;
    SegmentWalk curve(smoothing_[kAlongJ], [&](int k) { return across[k + 1]; });
    auto kept_j = steps_j.begin();
    for (int b = 0; kept_j != steps_j.end(); ++b) {
      const float value = curve.Next();
      if (b == *kept_j) patch.push_back(value), ++kept_j;
    }
  }
}

PzSurfaceQuad PzBiCubicParser::MakeQuad(const PzCellSteps& steps, PzByDirection<int> cell,
                                        PzByDirection<int> kept, const std::vector<float>& heights,
                                        const std::vector<float>& second) const {
  PzSurfaceQuad quad;
  PzByDirection<std::array<float, 2>> sides;
  const PzByDirection<std::span<const int>> cell_steps{KeptSteps(steps, kAlongI, cell),
                                                       KeptSteps(steps, kAlongJ, cell)};
  for (const GridDirection d : kGridDirections) {
    const int first_line = cell[d] * StepCount(d);
    const int step = cell_steps[d][kept[d]], next = cell_steps[d][kept[d] + 1];
    sides[d] = {Coordinate(d, first_line + step), Coordinate(d, first_line + next)};
    using enum GridLineKind;
    quad.leading_edge[d] = step > 0 ? kInsideCell : (cell[d] > 0 ? kDataLine : kBorder);
    quad.is_last[d] = first_line + next == CellCount(d) * StepCount(d);
  }
  const auto row_length = static_cast<int>(cell_steps[kAlongJ].size());
  for (int corner = 0; corner < 4; ++corner) {
    const int i = corner / 2, j = corner % 2;
    const int sample = (kept[kAlongI] + i) * row_length + kept[kAlongJ] + j;
    quad.corners[corner] = {sides[kAlongI][i], heights[sample], sides[kAlongJ][j]};
    quad.second_values[corner] = second[sample];
  }
  return quad;
}

void PzBiCubicParser::SealDataLines(const PzCellSteps& steps, PzByDirection<int> cell,
                                    std::vector<float>& patch) const {
  const PzByDirection<std::span<const int>> kept{KeptSteps(steps, kAlongI, cell),
                                                 KeptSteps(steps, kAlongJ, cell)};
  const PzByDirection<size_t> strides{kept[kAlongJ].size(), 1};
  for (const GridDirection d : kGridDirections) {
    const GridDirection other = Across(d);
    for (const bool far : {false, true}) {
      const std::span<const int> line = DataLineSteps(steps, d, cell, far);
      const size_t start = (far ? kept[other].size() - 1 : 0) * strides[other];
      // The corners of the line's own steps, by their index among the cell's.
      size_t before = 0;
      for (size_t k = 1; k + 1 < kept[d].size(); ++k) {
        if (std::ranges::binary_search(line, kept[d][k])) {
          before = k;
          continue;
        }
        size_t after = k + 1;
        while (!std::ranges::binary_search(line, kept[d][after])) ++after;
        const float share = static_cast<float>(kept[d][k] - kept[d][before]) /
                            static_cast<float>(kept[d][after] - kept[d][before]);
        const float from = patch[start + before * strides[d]];
        const float to = patch[start + after * strides[d]];
        patch[start + k * strides[d]] = from + (to - from) * share;
      }
    }
  }
}

void PzBiCubicParser::ForEachQuad(const std::function<void(const PzSurfaceQuad&)>& visit,
                                  const PzCellSteps& steps) const {
  std::vector<float> heights, second;
  ForEachIndex({CellCount(kAlongI), CellCount(kAlongJ)}, fastest_, [&](PzByDirection<int> cell) {
    SampleCell(heights_, steps, cell, heights);
    if (second_) SampleCell(*second_, steps, cell, second);
    if (!steps.data_lines[kAlongI].empty()) SealDataLines(steps, cell, heights);
    const PzByDirection<int> sub_cells{
        static_cast<int>(KeptSteps(steps, kAlongI, cell).size()) - 1,
        static_cast<int>(KeptSteps(steps, kAlongJ, cell).size()) - 1};
    ForEachIndex(sub_cells, fastest_, [&](PzByDirection<int> kept) {
      visit(MakeQuad(steps, cell, kept, heights, second_ ? second : heights));
    });
  });
}

std::vector<PzFPoint3> PzBiCubicParser::BuildLine(GridDirection direction, int cell,
                                                  int step) const {
  const GridDirection across = Across(direction);
  const auto control = [&](int along) {
    const auto at = [&](int k) {
      return direction == kAlongI ? heights_.GetValue(along, cell + k)
                                  : heights_.GetValue(cell + k, along);
    };
    if (smoothing_[across] <= 0) return at(0);
    const float t = static_cast<float>(step) / static_cast<float>(smoothing_[across]);
    return PzCubicSegment(at(-1), at(0), at(1), at(2)).ValueAt(t);
  };

  std::vector<PzFPoint3> line;
  const float fixed = Coordinate(across, cell * StepCount(across) + step);
  for (int along = 0; along < CellCount(direction); ++along) {
    SegmentWalk curve(smoothing_[direction], [&](int k) { return control(along + k); });
    const bool is_last = along + 1 == CellCount(direction);
    for (int count = StepCount(direction) + is_last; count > 0; --count) {
      const float y = std::max(box_.min.y, std::min(curve.Next(), box_.max.y));
      const float moving = Coordinate(direction, line.size());
      line.push_back(direction == kAlongI ? PzFPoint3{moving, y, fixed}
                                          : PzFPoint3{fixed, y, moving});
    }
  }
  return line;
}

}  // namespace pz
