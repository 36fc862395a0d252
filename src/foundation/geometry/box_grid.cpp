/*
 * Files numbered boxes under the cells of a uniform grid, and answers a search with the numbers
 * found in the cells it touches. The constructor derives origin, scale and cell counts from the
 * finite boxes, then files each box through Cover, which can later widen a box's cells but not the
 * grid. Filing and searching both turn coordinates into cells through RangeOf, so what lies
 * outside the grid meets in its border cells.
 */
#include "foundation/geometry/box_grid.h"

#include <algorithm>
#include <cmath>

namespace pz {
namespace {

bool IsFinite(const PzFRect& box) {
  return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
         std::isfinite(box.max.y);
}

// In double: between finite floats the distance may be too large for a float.
double Span(float from, float to) { return double{to} - from; }

double Cells(double extent, double mean_box) {
  // Boxes without extent along this axis share one cell.
  if (!(extent > 0)) return 1;
  // The lower bound on the cell size avoids dividing by 0 when every box is a point.
  return std::clamp(std::floor(extent / std::max(mean_box, extent * 1e-6)), 1.0, 1e6);
}

// Clamped, so that boxes that overlap get ranges that overlap.
size_t Index(float at, float origin, double scale, size_t count) {
  const double cell = std::floor((double{at} - origin) * scale);
  return static_cast<size_t>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
}

}  // namespace

PzBoxGrid::PzBoxGrid(std::span<const PzFRect> boxes) : covered_(boxes.size()) {
  PzFRect extent;
  bool any = false;
  double widths = 0, heights = 0;
  for (const PzFRect& box : boxes) {
    if (!IsFinite(box)) continue;
    // Starts from a real box, so that the default rectangle does not stretch the extent.
    if (!any) extent = box;
    any = true;
    extent.Include(box.min);
    extent.Include(box.max);
    widths += Span(box.min.x, box.max.x);
    heights += Span(box.min.y, box.max.y);
  }
  origin_ = extent.min;
  if (any) {
    const double count = static_cast<double>(boxes.size());
    const double width = Span(extent.min.x, extent.max.x);
    const double height = Span(extent.min.y, extent.max.y);
    double columns = Cells(width, widths / count);
    double rows = Cells(height, heights / count);
    const double most = 2 * count + 16;
    if (columns * rows > most) {
      // Shrinks both counts by one factor: 100 boxes on 100 by 100 cells have `most` = 216, a
      // factor of about 0.147, and end with 14 by 14.
      const double shrink = std::sqrt(most / (columns * rows));
      columns = std::max(1.0, std::floor(columns * shrink));
      rows = std::max(1.0, std::floor(rows * shrink));
    }
    columns_ = static_cast<size_t>(columns);
    rows_ = static_cast<size_t>(rows);
    scale_ = {width > 0 ? columns / width : 0, height > 0 ? rows / height : 0};
  }
  cells_.resize(columns_ * rows_);
  // Must follow the resize, since Cover writes into the cells.
  for (size_t number = 0; number < boxes.size(); ++number) Cover(number, boxes[number]);
}

void PzBoxGrid::Cover(size_t number, const PzFRect& box) {
  Covered& covered = covered_[number];
  if (covered.everywhere) return;
  if (!IsFinite(box)) {
    covered.everywhere = true;
    everywhere_.push_back(static_cast<uint32_t>(number));
    return;
  }
  const CellRange wanted = RangeOf(box);
  const CellRange had = covered.cells;
  CellRange& now = covered.cells;
  if (now.Empty()) {
    now = wanted;
  } else {
    // The range stays one rectangle: columns 0 to 1 widened by column 3 also take in column 2.
    now = {std::min(now.column_from, wanted.column_from), std::max(now.column_to, wanted.column_to),
           std::min(now.row_from, wanted.row_from), std::max(now.row_to, wanted.row_to)};
  }
  for (size_t row = now.row_from; row <= now.row_to; ++row) {
    for (size_t column = now.column_from; column <= now.column_to; ++column) {
      // Skips the cells that already list the number, so that no cell holds it twice.
      if (!had.Holds(column, row)) cells_[row * columns_ + column].push_back(uint32_t(number));
    }
  }
}

void PzBoxGrid::Find(const PzFRect& box, std::vector<uint32_t>& numbers) const {
  numbers = everywhere_;
  if (!IsFinite(box)) {
    numbers.resize(covered_.size());
    for (size_t number = 0; number < numbers.size(); ++number) numbers[number] = uint32_t(number);
    return;
  }
  const CellRange range = RangeOf(box);
  for (size_t row = range.row_from; row <= range.row_to; ++row) {
    for (size_t column = range.column_from; column <= range.column_to; ++column) {
      const std::vector<uint32_t>& cell = cells_[row * columns_ + column];
      numbers.insert(numbers.end(), cell.begin(), cell.end());
    }
  }
  std::ranges::sort(numbers);
  // A box that spans several of the searched cells was collected once from each.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

PzBoxGrid::CellRange PzBoxGrid::RangeOf(const PzFRect& box) const {
  return {Index(box.min.x, origin_.x, scale_.x, columns_),
          Index(box.max.x, origin_.x, scale_.x, columns_),
          Index(box.min.y, origin_.y, scale_.y, rows_),
          Index(box.max.y, origin_.y, scale_.y, rows_)};
}

}  // namespace pz
