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
  SegmentWalk(int smoothing, const auto& control)
      : left_(std::max(smoothing, 1)), end_(control(1)) {
    const float start = control(0);
    if (smoothing > 0) {
      stepper_ = PzCubicStepper(control(-1), start, end_, control(2), smoothing);
      // Where the next segment starts, to the bit, so that neighbouring cells share their corners.
      end_ = PzCubicSegment(start, end_, control(2), 0).a0;
    } else {
      stepper_ = PzCubicStepper(start, start, start, start, 0);
    }
  }

  // The end comes out exactly: unsmoothed, or a contour at one of the values would fray, and
  // smoothed, as the next segment starts.
  float Next() { return left_-- > 0 ? stepper_.Step() : end_; }

 private:
  int left_;  // Steps before the end.
  float end_;
  PzCubicStepper stepper_;
};

// How far, in device pixels, a left out step of a sub-cell's edge may lie from where the line that
// replaces it passes at its place along the cell. A fill's edge that moves by less than half a
// pixel paints at most one pixel more or less across it, and measured at the same place along the
// cell the height that a steep rise shows there stays within a pixel too.
constexpr double kFillTolerance = 0.5;

// The square of how far `point` lies from the point a `share` of the way from `from` to `to`.
double SquaredDistance(PzFPoint point, PzFPoint from, PzFPoint to, double share) {
  const double dx = double{point.x} - (from.x + share * (double{to.x} - from.x));
  const double dy = double{point.y} - (from.y + share * (double{to.y} - from.y));
  return dx * dx + dy * dy;
}

// The square of how far `point` lies from the line from `from` to `to`, ends included.
double SquaredDistanceToSegment(PzFPoint point, PzFPoint from, PzFPoint to) {
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y;
  const double length = dx * dx + dy * dy;
  const double along = (double{point.x} - from.x) * dx + (double{point.y} - from.y) * dy;
  return SquaredDistance(point, from, to, length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0);
}

// Splits each run between two of a cell's `steps` at the step left out that lies farthest from the
// line between them, on any of the curves of `stride` pixels each, until every step left out lies
// near enough, and adds those steps. Where the cell spans columns or rows of pixels, a step keeps
// its height at its place: the steps of a cell lie evenly along it, so the line passes a step's
// place a share of the run on. Within a pixel its place shows nothing, and only how far the step
// lies from the line counts.
void AddStepsThePixelsShow(std::span<const PzFPoint> pixels, size_t stride, std::vector<int>& steps,
                           std::vector<std::pair<int, int>>& runs) {
  const bool within_a_pixel = steps.size() == 2;
  runs.clear();
  for (size_t k = 1; k < steps.size(); ++k) runs.emplace_back(steps[k - 1], steps[k]);
  while (!runs.empty()) {
    const auto [from, to] = runs.back();
    runs.pop_back();
    double worst = kFillTolerance * kFillTolerance;
    int farthest = -1;
    for (size_t line = 0; line < pixels.size(); line += stride) {
      const PzFPoint* at = &pixels[line];
      for (int step = from + 1; step < to; ++step) {
        const double share = static_cast<double>(step - from) / (to - from);
        const double distance = within_a_pixel
                                    ? SquaredDistanceToSegment(at[step], at[from], at[to])
                                    : SquaredDistance(at[step], at[from], at[to], share);
        if (distance > worst) worst = distance, farthest = step;
      }
    }
    if (farthest < 0) continue;
    steps.push_back(farthest);
    runs.emplace_back(from, farthest);
    runs.emplace_back(farthest, to);
  }
}

void SortUnique(std::vector<int>& steps) {
  std::ranges::sort(steps);
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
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
                                                int cell) const {
  return steps.kept[direction].empty() ? every_step_[direction] : steps.kept[direction][cell];
}

PzCellSteps PzBiCubicParser::FollowPixelsEvenly(
    const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  PzCellSteps kept;
  for (const GridDirection d : kGridDirections) {
    std::vector<std::vector<int>> even = EvenSteps(d, to_pixels);
    const auto thinned = [&](const std::vector<int>& steps) {
      return std::ssize(steps) <= StepCount(d);
    };
    if (std::ranges::any_of(even, thinned)) kept.kept[d] = std::move(even);
  }
  return kept;
}

std::vector<std::vector<int>> PzBiCubicParser::EvenSteps(
    GridDirection direction, const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  const int steps = StepCount(direction);
  const GridDirection across = Across(direction);
  const float across_ends[] = {Coordinate(across, 0),
                               Coordinate(across, CellCount(across) * StepCount(across))};
  std::vector<std::vector<int>> kept(CellCount(direction));
  for (int cell = 0; cell < CellCount(direction); ++cell) {
    const float from = Coordinate(direction, cell * steps);
    const float to = Coordinate(direction, (cell + 1) * steps);
    // The most that the cell spans on the edges of the box that run its way.
    float pixels = 0;
    for (const float y : {box_.min.y, box_.max.y}) {
      for (const float other : across_ends) {
        const auto at = [&](float along) {
          return to_pixels(direction == kAlongI ? PzFPoint3{along, y, other}
                                                : PzFPoint3{other, y, along});
        };
        const PzFPoint span = at(to) - at(from);
        pixels = std::max(pixels, std::hypot(span.x, span.y));
      }
    }
    const int even = pixels < static_cast<float>(steps)
                         ? std::max(1, static_cast<int>(std::ceil(pixels)))
                         : steps;
    for (int k = 0; k <= even; ++k) kept[cell].push_back((2 * k * steps + even) / (2 * even));
  }
  return kept;
}

float PzBiCubicParser::LineValue(GridDirection direction, int line, int along) const {
  const GridDirection other = Across(direction);
  const int steps = StepCount(other);
  // A line is taken from the cell that it starts, so that the cells on either side of a data line
  // see it alike; the far border ends the last cell.
  const int cell = smoothing_[other] > 0 ? std::min(line / steps, CellCount(other) - 1) : line;
  const auto at = [&](int k) {
    return direction == kAlongI ? heights_.GetValue(along, cell + k)
                                : heights_.GetValue(cell + k, along);
  };
  if (smoothing_[other] <= 0) return at(0);
  const float t = static_cast<float>(line - cell * steps) / static_cast<float>(steps);
  return PzCubicSegment(at(-1), at(0), at(1), at(2)).ValueAt(t);
}

void PzBiCubicParser::CurvePixels(GridDirection direction, int cell, float place,
                                  const std::array<float, 4>& control,
                                  const std::function<PzFPoint(PzFPoint3)>& to_pixels,
                                  PzFPoint* pixels) const {
  const int count = StepCount(direction);
  const PzCubicSegment curve(control[0], control[1], control[2], control[3]);
  for (int step = 0; step <= count; ++step) {
    const float along = Coordinate(direction, cell * count + step);
    const float t = static_cast<float>(step) / static_cast<float>(count);
    const float y = std::max(box_.min.y, std::min(curve.ValueAt(t), box_.max.y));
    pixels[step] =
        to_pixels(direction == kAlongI ? PzFPoint3{along, y, place} : PzFPoint3{place, y, along});
  }
}

void PzBiCubicParser::AddSteps(GridDirection direction, const std::vector<std::vector<int>>& across,
                               const std::function<PzFPoint(PzFPoint3)>& to_pixels,
                               std::vector<std::vector<int>>& steps) const {
  const GridDirection other = Across(direction);
  const int points = heights_.Size()[direction];
  const int count = StepCount(direction);
  // The lines across, each through a kept step or the far border: where they lie, and their values
  // at each point of this direction.
  std::vector<float> places, values;
  const auto add_line = [&](int line) {
    places.push_back(Coordinate(other, line));
    for (int along = 0; along < points; ++along)
      values.push_back(LineValue(direction, line, along));
  };
  for (int cell = 0; cell < CellCount(other); ++cell) {
    for (const int step : across[cell]) {
      if (step < StepCount(other)) add_line(cell * StepCount(other) + step);
    }
  }
  add_line(CellCount(other) * StepCount(other));

  const size_t lines = places.size();
  const size_t stride = static_cast<size_t>(count) + 1;
  std::vector<PzFPoint> pixels(lines * stride);
  std::vector<std::pair<int, int>> runs;
  for (int cell = 0; cell < CellCount(direction); ++cell) {
    if (std::ssize(steps[cell]) > count) continue;
    for (size_t line = 0; line < lines; ++line) {
      std::array<float, 4> control;
      for (int k = -1; k <= 2; ++k)
        control[k + 1] = values[line * points + std::clamp(cell + k, 0, points - 1)];
      CurvePixels(direction, cell, places[line], control, to_pixels, &pixels[line * stride]);
    }
    AddStepsThePixelsShow(pixels, stride, steps[cell], runs);
  }
}

void PzBiCubicParser::LineSteps(const PzCellSteps& steps, GridDirection direction, int cell,
                                int line, std::vector<int>& kept,
                                std::vector<PzFPoint>& pixels) const {
  const std::span<const int> even = KeptSteps(steps, direction, cell);
  kept.assign(even.begin(), even.end());
  if (std::ssize(even) > StepCount(direction)) return;
  const int points = heights_.Size()[direction];
  std::array<float, 4> control;
  for (int k = -1; k <= 2; ++k)
    control[k + 1] = LineValue(direction, line, std::clamp(cell + k, 0, points - 1));
  std::vector<std::pair<int, int>> runs;
  pixels.resize(static_cast<size_t>(StepCount(direction)) + 1);
  CurvePixels(direction, cell, Coordinate(Across(direction), line), control, steps.to_pixels,
              pixels.data());
  AddStepsThePixelsShow(pixels, pixels.size(), kept, runs);
  std::ranges::sort(kept);
}

PzCellSteps PzBiCubicParser::FollowPixels(
    const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  PzByDirection<std::vector<std::vector<int>>> even;
  PzByDirection<bool> thinned{};
  for (const GridDirection d : kGridDirections) {
    even[d] = EvenSteps(d, to_pixels);
    for (const std::vector<int>& steps : even[d]) thinned[d] |= std::ssize(steps) <= StepCount(d);
  }
  PzCellSteps kept;
  // Contours of their own need every step for their levels.
  if (second_ || (!thinned[kAlongI] && !thinned[kAlongJ])) return kept;
  kept.kept = even;
  // The other direction keeps for each of its cells the steps that any line across it, through the
  // evenly spread steps, needs: of two thinned directions, the one of fewer such lines keeps the
  // steps of each of its own lines.
  PzByDirection<size_t> lines{};
  for (const GridDirection d : kGridDirections) {
    for (const std::vector<int>& steps : even[d]) lines[d] += steps.size() - 1;
  }
  const GridDirection by_line =
      thinned[kAlongI] && (!thinned[kAlongJ] || lines[kAlongI] <= lines[kAlongJ]) ? kAlongI
                                                                                  : kAlongJ;
  if (const GridDirection other = Across(by_line); thinned[other]) {
    AddSteps(other, even[by_line], to_pixels, kept.kept[other]);
    for (std::vector<int>& steps : kept.kept[other]) SortUnique(steps);
  }
  kept.by_line = by_line;
  kept.to_pixels = to_pixels;
  return kept;
}

float PzBiCubicParser::Coordinate(GridDirection direction, int step) const {
  const float first = direction == kAlongI ? box_.max.x : box_.max.z;
  const float last = direction == kAlongI ? box_.min.x : box_.min.z;
  const auto steps = static_cast<float>(CellCount(direction) * StepCount(direction));
  return first + (last - first) * (static_cast<float>(step) / steps);
}

void PzBiCubicParser::SampleCell(const PzBiCubicData& grid, PzByDirection<int> cell,
                                 PzByDirection<std::span<const int>> steps,
                                 std::vector<float>& patch) const {
  const auto row = [&](int j) {
    return SegmentWalk(smoothing_[kAlongI],
                       [&](int k) { return grid.GetValue(cell[kAlongI] + k, cell[kAlongJ] + j); });
  };
  SegmentWalk rows[] = {row(-1), row(0), row(1), row(2)};
  patch.clear();
  // Every step is walked, for the values to come out as without the others left out.
  auto kept_i = steps[kAlongI].begin();
  for (int a = 0; kept_i != steps[kAlongI].end(); ++a) {
    const float across[] = {rows[0].Next(), rows[1].Next(), rows[2].Next(), rows[3].Next()};
    if (a != *kept_i) continue;
    ++kept_i;
    SegmentWalk curve(smoothing_[kAlongJ], [&](int k) { return across[k + 1]; });
    auto kept_j = steps[kAlongJ].begin();
    for (int b = 0; kept_j != steps[kAlongJ].end(); ++b) {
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
  const PzByDirection<std::span<const int>> cell_steps{KeptSteps(steps, kAlongI, cell[kAlongI]),
                                                       KeptSteps(steps, kAlongJ, cell[kAlongJ])};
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

struct PzBiCubicParser::Strips {
  std::vector<int> steps;      // Of each line across, one after another.
  std::vector<size_t> starts;  // Where each line's steps start, and then their end.
  std::vector<int> line, all, index;
  std::vector<float> patch;
  std::vector<PzFPoint> pixels;
  std::vector<std::pair<int, PzSurfaceQuad>> pieces;  // By the step that each ends at.
};

void PzBiCubicParser::VisitStrips(const PzCellSteps& steps, PzByDirection<int> cell, Strips& strips,
                                  const std::function<void(const PzSurfaceQuad&)>& visit) const {
  const GridDirection d = *steps.by_line, o = Across(d);
  const int count = StepCount(d);
  const std::span<const int> across = KeptSteps(steps, o, cell[o]);
  const int first_line = cell[o] * StepCount(o);
  strips.steps.clear();
  strips.starts.clear();
  for (const int step : across) {
    strips.starts.push_back(strips.steps.size());
    LineSteps(steps, d, cell[d], first_line + step, strips.line, strips.pixels);
    strips.steps.insert(strips.steps.end(), strips.line.begin(), strips.line.end());
  }
  strips.starts.push_back(strips.steps.size());
  strips.all = strips.steps;
  SortUnique(strips.all);
  PzByDirection<std::span<const int>> sampled;
  sampled[d] = strips.all;
  sampled[o] = across;
  SampleCell(heights_, cell, sampled, strips.patch);
  strips.index.resize(static_cast<size_t>(count) + 1);
  for (size_t k = 0; k < strips.all.size(); ++k) strips.index[strips.all[k]] = static_cast<int>(k);
  const size_t row = sampled[kAlongJ].size();
  const auto height = [&](size_t line, int step) {
    const auto at = static_cast<size_t>(strips.index[step]);
    return strips.patch[d == kAlongI ? at * row + line : line * row + at];
  };
  const auto kind = [](int step, int cell) {
    using enum GridLineKind;
    return step > 0 ? kInsideCell : (cell > 0 ? kDataLine : kBorder);
  };
  const auto corner = [&](int side, int end) {
    return d == kAlongI ? end * 2 + side : side * 2 + end;
  };

  strips.pieces.clear();
  for (size_t strip = 0; strip + 1 < across.size(); ++strip) {
    const std::span<const int> sides[] = {
        std::span(strips.steps)
            .subspan(strips.starts[strip], strips.starts[strip + 1] - strips.starts[strip]),
        std::span(strips.steps)
            .subspan(strips.starts[strip + 1],
                     strips.starts[strip + 2] - strips.starts[strip + 1])};
    const float places[] = {Coordinate(o, first_line + across[strip]),
                            Coordinate(o, first_line + across[strip + 1])};
    // Each side moves on to its next step where that comes first, and both where they meet.
    size_t at[] = {0, 0};
    while (at[0] + 1 < sides[0].size() && at[1] + 1 < sides[1].size()) {
      const bool moves[] = {sides[0][at[0] + 1] <= sides[1][at[1] + 1],
                            sides[1][at[1] + 1] <= sides[0][at[0] + 1]};
      const auto point = [&](int side, int step) {
        const float along = Coordinate(d, cell[d] * count + step);
        const float y = height(strip + side, step);
        return d == kAlongI ? PzFPoint3{along, y, places[side]} : PzFPoint3{places[side], y, along};
      };
      PzSurfaceQuad quad;
      int span[] = {count, 0};  // Of the steps at its corners, the first and the last.
      for (int side = 0; side < 2; ++side) {
        for (int end = 0; end < 2; ++end) {
          const int step = sides[side][at[side] + (end && moves[side])];
          const int k = corner(side, end);
          quad.corners[k] = point(side, step);
          quad.second_values[k] = quad.corners[k].y;
          span[0] = std::min(span[0], step);
          span[1] = std::max(span[1], step);
        }
        if (!moves[side]) quad.same_corners = std::array{corner(side, 0), corner(side, 1)};
      }
      // Its corners pair points of the two lines at different places along them, and the thinner
      // the strip, the steeper the slope between them; the sub-cell of both lines over its span
      // has the slope that every step shows there.
      if (sides[0][at[0]] != sides[1][at[1]] || !moves[0] || !moves[1]) {
        std::array<PzFPoint3, 4> slope;
        for (int side = 0; side < 2; ++side) {
          for (int end = 0; end < 2; ++end) slope[corner(side, end)] = point(side, span[end]);
        }
        quad.slope = slope;
      }
      const int from = sides[0][at[0]], to = sides[0][at[0] + moves[0]];
      quad.leading_edge[d] = from == sides[1][at[1]] ? kind(from, cell[d]) : GridLineKind::kNone;
      quad.leading_edge[o] = kind(across[strip], cell[o]);
      const int to_other = sides[1][at[1] + moves[1]];
      quad.is_last[d] = cell[d] + 1 == CellCount(d) && to == count && to_other == count;
      quad.is_last[o] = first_line + across[strip + 1] == CellCount(o) * StepCount(o);
      strips.pieces.emplace_back(std::max(to, to_other), quad);
      at[0] += moves[0];
      at[1] += moves[1];
    }
  }
  // Strip by strip where this direction is the fastest, and else step by step across the strips.
  if (fastest_ != d)
    std::ranges::stable_sort(strips.pieces, {}, &std::pair<int, PzSurfaceQuad>::first);
  for (const auto& [end, quad] : strips.pieces) visit(quad);
}

void PzBiCubicParser::ForEachQuad(const std::function<void(const PzSurfaceQuad&)>& visit,
                                  const PzCellSteps& steps) const {
  const PzByDirection<int> cells{CellCount(kAlongI), CellCount(kAlongJ)};
  if (steps.by_line) {
    Strips strips;
    ForEachIndex(cells, fastest_,
                 [&](PzByDirection<int> cell) { VisitStrips(steps, cell, strips, visit); });
    return;
  }
  std::vector<float> heights, second;
  ForEachIndex(cells, fastest_, [&](PzByDirection<int> cell) {
    const PzByDirection<std::span<const int>> cell_steps{KeptSteps(steps, kAlongI, cell[kAlongI]),
                                                         KeptSteps(steps, kAlongJ, cell[kAlongJ])};
    SampleCell(heights_, cell, cell_steps, heights);
    if (second_) SampleCell(*second_, cell, cell_steps, second);
    const PzByDirection<int> sub_cells{static_cast<int>(cell_steps[kAlongI].size()) - 1,
                                       static_cast<int>(cell_steps[kAlongJ].size()) - 1};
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
