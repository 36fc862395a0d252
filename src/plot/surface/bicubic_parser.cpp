#include "plot/surface/bicubic_parser.h"

#include <algorithm>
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
}

float PzBiCubicParser::Coordinate(GridDirection direction, int step) const {
  const float first = direction == kAlongI ? box_.max.x : box_.max.z;
  const float last = direction == kAlongI ? box_.min.x : box_.min.z;
  const auto steps = static_cast<float>(CellCount(direction) * StepCount(direction));
  return first + (last - first) * (static_cast<float>(step) / steps);
}

void PzBiCubicParser::SampleCell(const PzBiCubicData& grid, PzByDirection<int> cell,
                                 std::vector<float>& patch) const {
  const auto row = [&](int j) {
    return SegmentWalk(smoothing_[kAlongI],
                       [&](int k) { return grid.GetValue(cell[kAlongI] + k, cell[kAlongJ] + j); });
  };
  SegmentWalk rows[] = {row(-1), row(0), row(1), row(2)};
  patch.clear();
  for (int a = 0; a <= StepCount(kAlongI); ++a) {
    const float across[] = {rows[0].Next(), rows[1].Next(), rows[2].Next(), rows[3].Next()};
    SegmentWalk curve(smoothing_[kAlongJ], [&](int k) { return across[k + 1]; });
    for (int b = 0; b <= StepCount(kAlongJ); ++b) patch.push_back(curve.Next());
  }
}

PzSurfaceQuad PzBiCubicParser::MakeQuad(PzByDirection<int> cell, PzByDirection<int> step,
                                        const std::vector<float>& heights,
                                        const std::vector<float>& second) const {
  PzSurfaceQuad quad;
  PzByDirection<std::array<float, 2>> sides;
  for (const GridDirection d : kGridDirections) {
    const int line = cell[d] * StepCount(d) + step[d];
    sides[d] = {Coordinate(d, line), Coordinate(d, line + 1)};
    using enum GridLineKind;
    quad.leading_edge[d] = step[d] > 0 ? kInsideCell : (cell[d] > 0 ? kDataLine : kBorder);
    quad.is_last[d] = line + 1 == CellCount(d) * StepCount(d);
  }
  for (int corner = 0; corner < 4; ++corner) {
    const int i = corner / 2, j = corner % 2;
    const int sample = (step[kAlongI] + i) * (StepCount(kAlongJ) + 1) + step[kAlongJ] + j;
    quad.corners[corner] = {sides[kAlongI][i], heights[sample], sides[kAlongJ][j]};
    quad.second_values[corner] = second[sample];
  }
  return quad;
}

void PzBiCubicParser::ForEachQuad(const std::function<void(const PzSurfaceQuad&)>& visit) const {
  std::vector<float> heights, second;
  ForEachIndex({CellCount(kAlongI), CellCount(kAlongJ)}, fastest_, [&](PzByDirection<int> cell) {
    SampleCell(heights_, cell, heights);
    if (second_) SampleCell(*second_, cell, second);
    ForEachIndex({StepCount(kAlongI), StepCount(kAlongJ)}, fastest_, [&](PzByDirection<int> step) {
      visit(MakeQuad(cell, step, heights, second_ ? second : heights));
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
