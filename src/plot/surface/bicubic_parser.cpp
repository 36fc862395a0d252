/*
 * Turns a grid of heights into quads, with each cell cut into steps along cubic curves where
 * smoothing is on. FollowPixelsEvenly or FollowPixels can first choose, for a given projection,
 * which steps of each cell to keep; ForEachQuad takes that choice, samples one cell at a time and
 * visits its sub-cells in the order asked for. BuildLine gives a single line along the grid with
 * all its steps. The kept steps of a cell rise strictly from 0 to its last step, and an empty list
 * for a direction stands for every step.
 */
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
    // Without smoothing the stepper only has to yield the start, since Next() hands out the stored
    // end after that. A flat curve does so, and the neighbours at -1 and 2 are not asked for.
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

// The square of how far `point` lies from the point a `share` of the way from `from` to `to`.
double SquaredDistance(PzFPoint point, PzFPoint from, PzFPoint to, double share) {
  // Widened before the subtraction, so that the differences of large pixel coordinates are not
  // rounded to float.
  const double dx = double{point.x} - (from.x + share * (double{to.x} - from.x));
  const double dy = double{point.y} - (from.y + share * (double{to.y} - from.y));
  return dx * dx + dy * dy;
}

// Visits every pair of indices below `counts`, or the same from the last.
void ForEachIndex(PzByDirection<int> counts, GridDirection fastest, bool backwards,
                  const auto& visit) {
  const GridDirection slowest = Across(fastest);
  const auto at = [&](int k, GridDirection direction) {
    // Both loops turn round, so going backwards is the exact reverse: counts of 2 and 3 then begin
    // at the pair (1, 2) and end at (0, 0).
    return backwards ? counts[direction] - 1 - k : k;
  };
  PzByDirection<int> index;
  for (int slow = 0; slow < counts[slowest]; ++slow) {
    index[slowest] = at(slow, slowest);
    for (int fast = 0; fast < counts[fastest]; ++fast) {
      index[fastest] = at(fast, fastest);
      visit(index);
    }
  }
}

}  // namespace

float PzBiCubicData::GetValue(int i, int j) const {
  // Indices outside the grid read the nearest border value. The curves of the outermost cells rely
  // on this for their neighbours at -1 and 2. It takes at least one row and one column, as
  // std::clamp needs its lower bound not to exceed the upper.
  const size_t row = std::clamp(i, 0, size_[kAlongI] - 1);
  return values_[row * size_[kAlongJ] + std::clamp(j, 0, size_[kAlongJ] - 1)];
}

PzBiCubicParser::PzBiCubicParser(PzBiCubicData heights, std::optional<PzBiCubicData> second,
                                 const PzFBox3& box, PzByDirection<int> smoothing,
                                 GridDirection fastest)
    : heights_(std::move(heights)), box_(box), smoothing_(smoothing), fastest_(fastest) {
  // Both grids are sampled with the same cell indices and steps, so a second one of another size
  // is dropped, and the quads then repeat the heights as their second values.
  if (second && second->Size() == heights_.Size()) second_ = std::move(second);
  for (const GridDirection d : kGridDirections) {
    // Holds one entry more than there are steps, as both ends of the cell count. All cells without
    // a list of their own share it.
    for (int step = 0; step <= StepCount(d); ++step) every_step_[d].push_back(step);
  }
}

std::span<const int> PzBiCubicParser::KeptSteps(const PzCellSteps& steps, GridDirection direction,
                                                int cell) const {
  // The span points into `steps` or into this parser, so both must outlive its use.
  return steps.kept[direction].empty() ? every_step_[direction] : steps.kept[direction][cell];
}

PzCellSteps PzBiCubicParser::FollowPixelsEvenly(
    const std::function<PzFPoint(PzFPoint3)>& to_pixels) const {
  PzCellSteps kept;
  for (const GridDirection d : kGridDirections) {
    // A cell of one step keeps it.
    if (StepCount(d) == 1) continue;
    std::vector<std::vector<int>> even = EvenSteps(d, to_pixels);
    const auto thinned = [&](const std::vector<int>& steps) {
      // A complete cell lists StepCount(d) + 1 entries, so any shorter list has left a step out.
      return std::ssize(steps) <= StepCount(d);
    };
    // If no cell of this direction was thinned, its list stays empty, and KeptSteps falls back on
    // the shared complete one.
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
    // Four edges run each way, at the bottom and top of the box and at both ends across. The
    // longest on screen decides, as perspective can make them differ.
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
    // About one step for each pixel, but never more than the cell has and never fewer than one:
    // with 10 steps, a span of 3.2 pixels keeps 4 intervals and one of 25 pixels keeps all 10.
    const int even = pixels < static_cast<float>(steps)
                         ? std::max(1, static_cast<int>(std::ceil(pixels)))
                         : steps;
    // Rounds k * steps / even to the nearest integer without floating point. For 10 steps in 4
    // intervals it gives 0, 3, 5, 8 and 10. Both ends always come out, so neighbouring cells still
    // meet, and no step comes twice, because `even` is at most `steps`.
    for (int k = 0; k <= even; ++k) kept[cell].push_back((2 * k * steps + even) / (2 * even));
  }
  return kept;
}

// Adds to the lists in `steps` those steps whose loss would show on one of the lines across. New
// ones are appended out of order, so the caller has to sort each list before it is used again.
void PzBiCubicParser::AddSteps(GridDirection direction, const std::vector<std::vector<int>>& across,
                               const std::function<PzFPoint(PzFPoint3)>& to_pixels,
                               std::vector<std::vector<int>>& steps) const {
  const GridDirection other = Across(direction);
  const int points = heights_.Size()[direction];
  const int count = StepCount(direction);
  const bool smooth_across = smoothing_[other] > 0;
  // The lines across, each through a kept step or the far border: where they lie, and their values
  // at each point of this direction.
  std::vector<float> places, values;
  const auto add_line = [&](int cell, int step) {
    places.push_back(Coordinate(other, cell * StepCount(other) + step));
    const float t = static_cast<float>(step) / static_cast<float>(StepCount(other));
    for (int along = 0; along < points; ++along) {
      const auto at = [&](int k) {
        return direction == kAlongI ? heights_.GetValue(along, cell + k)
                                    : heights_.GetValue(cell + k, along);
      };
      values.push_back(smooth_across ? PzCubicSegment(at(-1), at(0), at(1), at(2)).ValueAt(t)
                                     : at(0));
    }
  };
  for (int cell = 0; cell < CellCount(other); ++cell) {
    for (const int step : across[cell]) {
      // A cell's last step is the first of the next cell, so it is left to that one, and only the
      // far border is added separately below.
      if (step < StepCount(other)) add_line(cell, step);
    }
  }
  // A smoothed line reaches the far border at t = 1 of the last cell. An unsmoothed one ignores t
  // and reads the data line of its cell, so the border has to be named by its own index.
  if (smooth_across) {
    add_line(CellCount(other) - 1, StepCount(other));
  } else {
    add_line(CellCount(other), 0);
  }

  const size_t lines = places.size();
  const size_t stride = static_cast<size_t>(count) + 1;
  std::vector<PzFPoint> pixels(lines * stride);
  std::vector<std::pair<int, int>> runs;
  std::vector<double> shares(stride);  // Of each step left out, how far along its run it lies.
  for (int cell = 0; cell < CellCount(direction); ++cell) {
    // Nothing was left out of this cell, so there is nothing to add. This also passes over
    // directions of one step, whose lists of two ends are complete.
    if (std::ssize(steps[cell]) > count) continue;
    for (size_t line = 0; line < lines; ++line) {
      const auto control = [&](int k) {
        // Clamps as GetValue does, so that the curve bends at the borders just as SampleCell's
        // does.
        return values[line * points + std::clamp(cell + k, 0, points - 1)];
      };
      const PzCubicSegment curve(control(-1), control(0), control(1), control(2));
      for (int step = 0; step <= count; ++step) {
        const float along = Coordinate(direction, cell * count + step);
        const float t = static_cast<float>(step) / static_cast<float>(count);
        // The curve can overshoot its data, and what lies outside the box is measured at its
        // limit. In this order of arguments a NaN height ends up at the bottom of the box, where
        // std::clamp would pass it on.
        const float y = std::max(box_.min.y, std::min(curve.ValueAt(t), box_.max.y));
        pixels[line * stride + step] =
            to_pixels(direction == kAlongI ? PzFPoint3{along, y, places[line]}
                                           : PzFPoint3{places[line], y, along});
      }
    }
    // Splits each run between two kept steps at the step left out that lies farthest from the line
    // between them, on any line across, until every step left out lies near enough. The steps of a
    // cell lie evenly along it, so the line passes a step's place a share of the run on.
    runs.clear();
    // Pairs neighbours, so the list must be in ascending order here. The runs are gathered before
    // any step is appended to it.
    for (size_t k = 1; k < steps[cell].size(); ++k)
      runs.emplace_back(steps[cell][k - 1], steps[cell][k]);
    while (!runs.empty()) {
      // Copied, not referenced, since the entry is popped at once and later additions can move the
      // storage.
      const auto [from, to] = runs.back();
      runs.pop_back();
      // For a run from 3 to 8, step 5 lies 2 / 5 = 0.4 of the way on.
      for (int step = from + 1; step < to; ++step)
        shares[step] = static_cast<double>(step - from) / (to - from);
      // Starting at the squared tolerance means that only a step beyond it can be chosen, and no
      // square root is needed.
      double worst = kFillTolerance * kFillTolerance;
      int farthest = -1;
      for (size_t line = 0; line < lines; ++line) {
        const PzFPoint* at = &pixels[line * stride];
        for (int step = from + 1; step < to; ++step) {
          const double distance = SquaredDistance(at[step], at[from], at[to], shares[step]);
          if (distance > worst) worst = distance, farthest = step;
        }
      }
      // The run is good enough on every line. The loop ends because a chosen step lies strictly
      // inside its run, so both halves are shorter, and a run of neighbouring steps has none to
      // choose.
      if (farthest < 0) continue;
      steps[cell].push_back(farthest);
      runs.emplace_back(from, farthest);
      runs.emplace_back(farthest, to);
    }
  }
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
  // Once through the evenly spread steps across, and again through those kept across.
  for (int pass = 0; pass < 2; ++pass) {
    // A copy, because kept.kept changes while the directions are handled in turn. Both directions
    // of a pass are thus measured against the same lines across. The second pass is needed because
    // steps added in one direction are new lines for the other to be checked on.
    const PzByDirection<std::vector<std::vector<int>>> across = pass == 0 ? even : kept.kept;
    for (const GridDirection d : kGridDirections) {
      if (!thinned[d]) continue;
      AddSteps(d, across[Across(d)], to_pixels, kept.kept[d]);
      for (std::vector<int>& steps : kept.kept[d]) {
        // AddSteps pairs neighbours by this order, and SampleCell depends on it too: its walk only
        // goes up, so a step that came too late or twice would never be met, and the loop would
        // not end.
        std::ranges::sort(steps);
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
      }
    }
  }
  return kept;
}

float PzBiCubicParser::Coordinate(GridDirection direction, int step) const {
  const float first = direction == kAlongI ? box_.max.x : box_.max.z;
  const float last = direction == kAlongI ? box_.min.x : box_.min.z;
  const auto steps = static_cast<float>(CellCount(direction) * StepCount(direction));
  // Step 0 lies at the maximum of the box, and the steps count on through all cells: over 0 to
  // 100, with 4 cells of 5 steps, step 5 lies at 75. The end of one cell and the start of the next
  // share a number and so get the same coordinate, which leaves no crack between them.
  return first + (last - first) * (static_cast<float>(step) / steps);
}

void PzBiCubicParser::SampleCell(const PzBiCubicData& grid, const PzCellSteps& steps,
                                 PzByDirection<int> cell, std::vector<float>& patch) const {
  const auto row = [&](int j) {
    return SegmentWalk(smoothing_[kAlongI],
                       [&](int k) { return grid.GetValue(cell[kAlongI] + k, cell[kAlongJ] + j); });
  };
  // Four curves run along I, one for each J from -1 to 2 around the cell. At each step their four
  // values become the control values of a curve along J.
  SegmentWalk rows[] = {row(-1), row(0), row(1), row(2)};
  const std::span<const int> steps_i = KeptSteps(steps, kAlongI, cell[kAlongI]);
  const std::span<const int> steps_j = KeptSteps(steps, kAlongJ, cell[kAlongJ]);
  patch.clear();
  // Every step is walked, for the values to come out as without the others left out.
  auto kept_i = steps_i.begin();
  for (int a = 0; kept_i != steps_i.end(); ++a) {
    const float across[] = {rows[0].Next(), rows[1].Next(), rows[2].Next(), rows[3].Next()};
    // The check comes after the rows have moved on, so that they stay in step with `a` even where
    // the result is not wanted.
    if (a != *kept_i) continue;
    ++kept_i;
    SegmentWalk curve(smoothing_[kAlongJ], [&](int k) { return across[k + 1]; });
    auto kept_j = steps_j.begin();
    for (int b = 0; kept_j != steps_j.end(); ++b) {
      const float value = curve.Next();
      // The patch gets one row for each kept step along I, with the kept steps along J inside it.
      // MakeQuad and CellCorners index it in this order.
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
    // `kept` counts kept steps, not steps: with 0, 3, 5, 8 and 10 kept, an index of 1 means the
    // sub-cell from step 3 to step 5.
    const int step = cell_steps[d][kept[d]], next = cell_steps[d][kept[d] + 1];
    sides[d] = {Coordinate(d, first_line + step), Coordinate(d, first_line + next)};
    using enum GridLineKind;
    // Step 0 lies on a line of the data, or on the grid's border in the very first cell.
    quad.leading_edge[d] = step > 0 ? kInsideCell : (cell[d] > 0 ? kDataLine : kBorder);
    quad.is_last[d] = first_line + next == CellCount(d) * StepCount(d);
  }
  quad.place = kept;
  const auto row_length = static_cast<int>(cell_steps[kAlongJ].size());
  for (int corner = 0; corner < 4; ++corner) {
    const int i = corner / 2, j = corner % 2;
    const int sample = (kept[kAlongI] + i) * row_length + kept[kAlongJ] + j;
    // Heights go in as sampled and may lie outside the box, unlike those from CellCorners and
    // BuildLine.
    quad.corners[corner] = {sides[kAlongI][i], heights[sample], sides[kAlongJ][j]};
    quad.second_values[corner] = second[sample];
  }
  return quad;
}

PzFBox3 PzBiCubicParser::CellsBox(PzByDirection<int> first, PzByDirection<int> end) const {
  const auto span = [&](GridDirection d) {
    // Coordinates fall as steps rise, so the ends need ordering. The braces matter: this form of
    // std::minmax returns values, while the one with two arguments would return references to
    // temporaries that are gone by then.
    return std::minmax(
        {Coordinate(d, first[d] * StepCount(d)), Coordinate(d, end[d] * StepCount(d))});
  };
  const auto [min_x, max_x] = span(kAlongI);
  const auto [min_z, max_z] = span(kAlongJ);
  return {{min_x, box_.min.y, min_z}, {max_x, box_.max.y, max_z}};
}

void PzBiCubicParser::CellCorners(const PzCellSteps& steps, PzByDirection<int> cell,
                                  const std::vector<float>& heights,
                                  std::vector<PzFPoint3>& corners) const {
  const std::span<const int> steps_i = KeptSteps(steps, kAlongI, cell[kAlongI]);
  const std::span<const int> steps_j = KeptSteps(steps, kAlongJ, cell[kAlongJ]);
  corners.clear();
  size_t sample = 0;
  for (const int step_i : steps_i) {
    const float x = Coordinate(kAlongI, cell[kAlongI] * StepCount(kAlongI) + step_i);
    for (const int step_j : steps_j) {
      // Reads the samples in the order in which SampleCell wrote them, so both must be given the
      // same steps.
      const float y = std::max(box_.min.y, std::min(heights[sample++], box_.max.y));
      corners.push_back({x, y, Coordinate(kAlongJ, cell[kAlongJ] * StepCount(kAlongJ) + step_j)});
    }
  }
}

void PzBiCubicParser::ForEachQuad(
    const std::function<void(const PzSurfaceQuad&)>& visit, const PzCellSteps& steps,
    const std::function<bool(const PzFBox3&)>& may_show, bool backwards,
    const std::function<bool(std::span<const PzFPoint3>, PzByDirection<int>)>& inside_shown) const {
  // Blocks are asked once each, as the walk first enters them, so that the cells keep their order.
  constexpr int kBlock = 16;
  const PzByDirection<int> cells{CellCount(kAlongI), CellCount(kAlongJ)};
  // Rounded up, so that a partly filled block counts: 40 cells across make 3 blocks.
  const int blocks_across = (cells[kAlongJ] + kBlock - 1) / kBlock;
  enum class Shown : char { kUnasked, kNo, kYes };
  std::vector<Shown> shown;
  if (may_show && cells[kAlongI] > 0 && cells[kAlongJ] > 0) {
    shown.assign(static_cast<size_t>((cells[kAlongI] + kBlock - 1) / kBlock) * blocks_across,
                 Shown::kUnasked);
  }
  const auto is_shown = [&](PzByDirection<int> cell) {
    // No answers are stored when the caller gave no test, and then every cell is shown.
    if (shown.empty()) return true;
    const PzByDirection<int> block{cell[kAlongI] / kBlock, cell[kAlongJ] / kBlock};
    Shown& answer = shown[static_cast<size_t>(block[kAlongI]) * blocks_across + block[kAlongJ]];
    if (answer == Shown::kUnasked) {
      const PzByDirection<int> first{block[kAlongI] * kBlock, block[kAlongJ] * kBlock};
      const PzByDirection<int> end{std::min(first[kAlongI] + kBlock, cells[kAlongI]),
                                   std::min(first[kAlongJ] + kBlock, cells[kAlongJ])};
      // The block's box has the full height of the plot's box, as no heights have been sampled
      // yet. One answer serves up to 256 cells.
      answer = may_show(CellsBox(first, end)) ? Shown::kYes : Shown::kNo;
    }
    return answer == Shown::kYes;
  };
  std::vector<float> heights, second;
  std::vector<PzFPoint3> corners;
  ForEachIndex(cells, fastest_, backwards, [&](PzByDirection<int> cell) {
    if (!is_shown(cell)) return;
    SampleCell(heights_, steps, cell, heights);
    if (second_) SampleCell(*second_, steps, cell, second);
    // One fewer than the kept steps, which include both ends.
    const PzByDirection<int> sub_cells{
        static_cast<int>(KeptSteps(steps, kAlongI, cell[kAlongI]).size()) - 1,
        static_cast<int>(KeptSteps(steps, kAlongJ, cell[kAlongJ]).size()) - 1};
    bool inside = true;
    if (inside_shown) {
      CellCorners(steps, cell, heights, corners);
      inside = inside_shown(corners, sub_cells);
    }
    const auto on_edge = [&](PzByDirection<int> kept) {
      return std::ranges::any_of(kGridDirections, [&](GridDirection d) {
        // The far side counts only in the last cell, since elsewhere the next cell has that line
        // as its leading edge. An inner cell of 5 by 5 sub-cells whose inside isn't shown thus
        // still visits 9 of them.
        return kept[d] == 0 || (kept[d] + 1 == sub_cells[d] && cell[d] + 1 == cells[d]);
      });
    };
    ForEachIndex(sub_cells, fastest_, backwards, [&](PzByDirection<int> kept) {
      if (inside || on_edge(kept)) {
        // Without a second grid the heights stand in for it, so second_values is always filled.
        visit(MakeQuad(steps, cell, kept, heights, second_ ? second : heights));
      }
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
    // Without smoothing across, `step` moves the line's place but not its heights. The far border
    // is then reached with the cell index CellCount(across) and step 0.
    if (smoothing_[across] <= 0) return at(0);
    const float t = static_cast<float>(step) / static_cast<float>(smoothing_[across]);
    return PzCubicSegment(at(-1), at(0), at(1), at(2)).ValueAt(t);
  };

  std::vector<PzFPoint3> line;
  const float fixed = Coordinate(across, cell * StepCount(across) + step);
  for (int along = 0; along < CellCount(direction); ++along) {
    SegmentWalk curve(smoothing_[direction], [&](int k) { return control(along + k); });
    const bool is_last = along + 1 == CellCount(direction);
    // Each cell leaves its end to the next one, and only the last adds it: 3 cells of 4 steps give
    // 4 + 4 + 5 = 13 points.
    for (int count = StepCount(direction) + is_last; count > 0; --count) {
      const float y = std::max(box_.min.y, std::min(curve.Next(), box_.max.y));
      // The number of points so far is also the step number of the next one, so this must be read
      // before the point is added.
      const float moving = Coordinate(direction, line.size());
      line.push_back(direction == kAlongI ? PzFPoint3{moving, y, fixed}
                                          : PzFPoint3{fixed, y, moving});
    }
  }
  return line;
}

}  // namespace pz
