#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/geometry/rect.h"

namespace pz {

// Buckets of numbered boxes by the cells of a grid that they touch, so that a search meets only
// the boxes near it. The cells are about as many as the boxes, and about as large as one. A box
// that is not finite is in every cell.
class PzBoxGrid {
 public:
  explicit PzBoxGrid(std::span<const PzFRect> boxes);

  // Widens the cells in which the box `number` is found to those that `box` touches.
  void Cover(size_t number, const PzFRect& box);
  // The numbers of the boxes whose cells `box` touches, in order: all that it meets, and some
  // near it.
  void Find(const PzFRect& box, std::vector<uint32_t>& numbers) const;

 private:
  // Inclusive.
  struct CellRange {
    size_t column_from = 1, column_to = 0, row_from = 1, row_to = 0;

    bool Empty() const { return column_from > column_to; }
    bool Holds(size_t column, size_t row) const {
      return column >= column_from && column <= column_to && row >= row_from && row <= row_to;
    }
  };
  struct Covered {
    CellRange cells;
    bool everywhere = false;
  };

  CellRange RangeOf(const PzFRect& box) const;

  PzFPoint origin_;
  PzPoint<double> scale_;
  size_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<Covered> covered_;
  std::vector<uint32_t> everywhere_;
};

}  // namespace pz
