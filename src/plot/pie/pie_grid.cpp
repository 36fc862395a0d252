/*
 * Picks the number of rows that gives the largest square cells and places each cell by its index.
 */
#include "plot/pie/pie_grid.h"

#include <algorithm>

namespace pz {

PzPieGrid::PzPieGrid(const PzFRect& rect, int count, float gap, float extra_height)
    : rect_(rect), count_(count), gap_(gap) {
  float largest = 0;
  for (int rows = 1; rows <= count; ++rows) {
    const PzFPoint pitch = Pitch(rows);
    // Only a strictly larger side replaces the last, so ties keep fewer rows. With no side above 0
    // there is no room.
    if (const float side = std::min(pitch.x, pitch.y - extra_height) - gap; side > largest) {
      largest = side;
      rows_ = rows;
      has_room_ = true;
    }
  }
}

PzFPoint PzPieGrid::Pitch(int rows) const {
  return {(rect_.Width() + gap_) / static_cast<float>(ColumnsFor(rows)),
          (rect_.Height() + gap_) / static_cast<float>(rows)};
}

PzFRect PzPieGrid::GetCell(int index) const {
  const int columns = ColumnsFor(rows_);
  const int rows_below = rows_ - 1 - index / columns;
  // Rows count from the bottom, as y grows upwards. Five cells in two rows of three leave one
  // vacant, which shifts the last row by half a column.
  const int vacant = rows_below == 0 ? columns * rows_ - count_ : 0;
  const PzFPoint pitch = Pitch(rows_);
  const float column = static_cast<float>(index % columns) + static_cast<float>(vacant) / 2;
  const PzFPoint corner =
      rect_.min + PzFPoint{column * pitch.x, static_cast<float>(rows_below) * pitch.y};
  return {corner, corner + pitch - PzFPoint{gap_, gap_}};
}

}  // namespace pz
