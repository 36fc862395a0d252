#pragma once

#include "foundation/geometry/rect.h"

namespace pz {

// Equal cells in a rectangle, row by row from the top, with a short last row in the middle.
class PzPieGrid {
 public:
  // Takes the fewest rows that leave the largest square in each cell, beside `extra_height`.
  PzPieGrid(const PzFRect& rect, int count, float gap, float extra_height);

  // False when nothing at all is left.
  bool HasRoom() const { return has_room_; }
  // With the extra height.
  PzFRect GetCell(int index) const;

 private:
  PzFPoint Pitch(int rows) const;
  int ColumnsFor(int rows) const { return (count_ + rows - 1) / rows; }

  PzFRect rect_;
  int count_;
  float gap_;
  int rows_ = 1;
  bool has_room_ = false;
};

}  // namespace pz
