#pragma once

#include "chart/window/scroll_window.h"
#include "model/data/data_grid.h"

namespace pz {

// An item of the data sheet: x counts columns and y rows. The labels stand at the negative places,
// level 0 at -1, so a cell has no negative coordinate and a label exactly one.
using PzSheetPlace = PzIPoint;

constexpr ScrollAxis AxisOf(GridLine line) {
  return line == GridLine::kRow ? &PzIPoint::y : &PzIPoint::x;
}
constexpr GridLine LineOf(ScrollAxis axis) {
  return axis == &PzIPoint::y ? GridLine::kRow : GridLine::kColumn;
}
// From a level to its coordinate, and back.
constexpr int32_t FlipLevel(int32_t level) { return -1 - level; }
constexpr bool IsCell(PzSheetPlace place) { return place.x >= 0 && place.y >= 0; }
// Of a label: whether it names a row or a column.
constexpr GridLine LabelledLine(PzSheetPlace label) {
  return label.x < 0 ? GridLine::kRow : GridLine::kColumn;
}

constexpr PzSheetPlace LabelPlace(GridLine line, int index, int level) {
  return line == GridLine::kRow ? PzSheetPlace{FlipLevel(level), index}
                                : PzSheetPlace{index, FlipLevel(level)};
}

// Where the items of a grid of one shape lie on the sheet, in twips with y down.
class PzSheetGeometry {
 public:
  // An empty sheet.
  PzSheetGeometry() = default;
  // Lengths are cut to whole pixels of the resolution.
  PzSheetGeometry(const PzDataGrid& grid, PzIPoint resolution);

  PzIPoint CellSize() const { return cell_; }
  // Columns and rows of data.
  PzIPoint Counts() const { return counts_; }
  // The first corner is the outermost labels' place and the second the last cell's.
  PzIRect Places() const { return {levels_ * -1, counts_ - PzIPoint{1, 1}}; }
  bool Exists(PzSheetPlace place) const {
    return Places().Contains(place) && (place.x >= 0 || place.y >= 0);
  }
  // The first cell when there is no item at all.
  PzSheetPlace Nearest(PzSheetPlace place) const;

  // Of the first cell, and the far corner of the last.
  PzIPoint Origin() const;
  PzIPoint Extent() const { return Rect(counts_).min; }
  PzIRect Rect(PzSheetPlace place) const;
  // The place need not exist, and in the gap between labels and cells it is the nearest label's.
  PzSheetPlace PlaceAt(PzIPoint point) const;

 private:
  PzIPoint cell_{1, 1};
  PzIPoint gap_;
  PzIPoint counts_;
  PzIPoint levels_;  // Of the labels at the left, and of those above.
};

}  // namespace pz
