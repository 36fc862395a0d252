// Walks a grid of values as a surface of B-spline patches. A grid's first index is i, which runs
// along x, and its second is j, which runs along z.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/geometry/point3.h"

namespace pz {

enum GridDirection { kAlongI, kAlongJ };
inline constexpr GridDirection kGridDirections[] = {kAlongI, kAlongJ};
constexpr GridDirection Across(GridDirection direction) {
  return direction == kAlongI ? kAlongJ : kAlongI;
}
// One T for each direction.
template <class T>
using PzByDirection = std::array<T, 2>;

class PzBiCubicData {
 public:
  // The values stand with j varying fastest.
  PzBiCubicData(PzByDirection<int> size, std::vector<float> values)
      : size_(size), values_(std::move(values)) {}

  const PzByDirection<int>& Size() const { return size_; }
  // The border's values repeat beyond it.
  float GetValue(int i, int j) const;

 private:
  PzByDirection<int> size_;
  std::vector<float> values_;
};

// The lines that cut a smoothed grid into sub-cells, from the rarest kind to the most common.
enum class GridLineKind { kBorder, kDataLine, kInsideCell };

// One sub-cell. Its corners are (i0, j0), (i0, j1), (i1, j0) and (i1, j1).
struct PzSurfaceQuad {
  std::array<PzFPoint3, 4> corners;
  std::array<float, 4> second_values;
  PzByDirection<GridLineKind> leading_edge;  // At i0, and at j0.
  PzByDirection<bool> is_last;               // Whether i1, or j1, is the far border.
  PzByDirection<int> place;                  // Among the kept sub-cells of its cell.
};

// Of each cell in each direction, the steps that its sub-cells start at, and its end; every step
// where there is no list.
struct PzCellSteps {
  PzByDirection<std::vector<std::vector<int>>> kept;
};

class PzBiCubicParser {
 public:
  // `heights` has at least two positions each way; its first lies at the maximum x and z of `box`
  // and its last at the minimum. The heights also stand in for a second grid that is missing or of
  // another size. `smoothing` is the steps in a cell, or 0 for the values as they are.
  PzBiCubicParser(PzBiCubicData heights, std::optional<PzBiCubicData> second, const PzFBox3& box,
                  PzByDirection<int> smoothing, GridDirection fastest);

  int CellCount(GridDirection direction) const { return heights_.Size()[direction] - 1; }
  // In each cell; at least 1.
  int StepCount(GridDirection direction) const { return std::max(smoothing_[direction], 1); }
  // The steps that a device of pixels shows of the contours drawn flat: in each direction a cell
  // keeps no more of its steps, spread evenly, than the device pixels that it spans there, at least
  // one, so that a band's border or a line moves by less than a pixel. `to_pixels` maps a point of
  // the box to device pixels.
  PzCellSteps FollowPixelsEvenly(const std::function<PzFPoint(PzFPoint3)>& to_pixels) const;

  // The steps that a device of pixels shows: in each direction a cell keeps no more of its steps,
  // spread evenly, than the device pixels that it spans there, at least one, and the steps nearest
  // to where the curves of its heights turn, wherever the pixels tell a turn from the line that
  // would replace it, so that its peaks and troughs stay. A second grid of contours keeps every
  // step. `to_pixels` maps a point of the box to device pixels.
  PzCellSteps FollowPixels(const std::function<PzFPoint(PzFPoint3)>& to_pixels) const;
  // The steps that the sub-cells of a cell start at, and then the cell's end: 0 to StepCount.
  std::span<const int> KeptSteps(const PzCellSteps& steps, GridDirection direction, int cell) const;

  // Cell by cell, and within a cell strip by strip; both run in the fastest direction, or
  // `backwards`, the last first. Of each cell only the sub-cells between the kept steps, which they
  // span. Where `may_show` is given, it is asked of the box around a block of cells, heights from
  // the bottom to the top of the box; the cells of a block that it turns down are neither sampled
  // nor visited. Where `inside_shown` is given, it is asked of each cell visited, before its
  // sub-cells, with the corners of all of them (j varying fastest, their heights kept inside the
  // box) and how many sub-cells there are each way; of a cell that it turns down only the sub-cells
  // along the cell's leading edges and the far border are visited.
  void ForEachQuad(const std::function<void(const PzSurfaceQuad&)>& visit,
                   const PzCellSteps& steps = {},
                   const std::function<bool(const PzFBox3&)>& may_show = {}, bool backwards = false,
                   const std::function<bool(std::span<const PzFPoint3>, PzByDirection<int>)>&
                       inside_shown = {}) const;
  // The mesh line that runs in `direction`, through a step of a cell of the other one; the cell
  // after the last gives the far border. Its heights are kept inside the box.
  std::vector<PzFPoint3> BuildLine(GridDirection direction, int cell, int step) const;

 private:
  // The values at the corners of a cell's kept sub-cells, with j varying fastest.
  void SampleCell(const PzBiCubicData& grid, const PzCellSteps& steps, PzByDirection<int> cell,
                  std::vector<float>& patch) const;
  // Of the line `step` steps from the grid's first.
  float Coordinate(GridDirection direction, int step) const;
  // Around the cells from `first` up to but not including `end`, heights over the whole box.
  PzFBox3 CellsBox(PzByDirection<int> first, PzByDirection<int> end) const;
  // Into `corners`, those of a cell's kept sub-cells, of the values that SampleCell gave.
  void CellCorners(const PzCellSteps& steps, PzByDirection<int> cell,
                   const std::vector<float>& heights, std::vector<PzFPoint3>& corners) const;
  // Of a sub-cell, whose kept steps are `kept` in a cell's lists.
  PzSurfaceQuad MakeQuad(const PzCellSteps& steps, PzByDirection<int> cell, PzByDirection<int> kept,
                         const std::vector<float>& heights, const std::vector<float>& second) const;
  // The evenly spread steps of each cell that the pixels ask for.
  std::vector<std::vector<int>> EvenSteps(
      GridDirection direction, const std::function<PzFPoint(PzFPoint3)>& to_pixels) const;
  // Adds to each cell's kept steps those that the pixels tell from the line between the kept steps
  // on either side, along the lines through `across`, the steps kept in the other direction.
  void AddSteps(GridDirection direction, const std::vector<std::vector<int>>& across,
                const std::function<PzFPoint(PzFPoint3)>& to_pixels,
                std::vector<std::vector<int>>& steps) const;

  PzBiCubicData heights_;
  std::optional<PzBiCubicData> second_;
  PzFBox3 box_;
  PzByDirection<int> smoothing_;
  GridDirection fastest_;
  PzByDirection<std::vector<int>> every_step_;  // 0 to StepCount.
};

}  // namespace pz
