/*
 * Converts between places in the sheet and rectangles in logical units. Cells count from 0, labels
 * have negative places, and a gap separates the two, so Rect and PlaceAt treat the two sides of
 * zero differently.
 */
#include "ui/datasheet/sheet_geometry.h"

#include "graphics/gdi/pane_mapper.h"

namespace pz {

PzSheetGeometry::PzSheetGeometry(const PzDataGrid& grid, PzIPoint resolution)
    : counts_{grid.GetColumnCount(), grid.GetRowCount()} {
  constexpr PzIPoint kCell{1080, 288};
  constexpr PzIPoint kGap{72, 72};
  const PzPaneMapper mapper{resolution};
  // Going to device units and back fits the sizes to whole pixels, so rounding does not build up
  // from cell to cell.
  cell_ = mapper.DeviceSizeToLogical(mapper.LogicalSizeToDevice(kCell));
  gap_ = mapper.DeviceSizeToLogical(mapper.LogicalSizeToDevice(kGap));
  if (counts_ == PzIPoint()) return;
  levels_ = {grid.GetLevelCount(GridLine::kRow), grid.GetLevelCount(GridLine::kColumn)};
}

PzSheetPlace PzSheetGeometry::Nearest(PzSheetPlace place) const {
  const auto [first, last] = Places();
  place = {std::min(std::max(place.x, first.x), last.x),
           std::min(std::max(place.y, first.y), last.y)};
  for (const PzSheetPlace candidate : {place, PzSheetPlace{0, place.y}, PzSheetPlace{place.x, 0}}) {
    if (Exists(candidate)) return candidate;
  }
  return {};
}

PzIPoint PzSheetGeometry::Origin() const {
  return {gap_.x + levels_.x * cell_.x, gap_.y + levels_.y * cell_.y};
}

PzIRect PzSheetGeometry::Rect(PzSheetPlace place) const {
  PzIPoint corner;
  for (const ScrollAxis axis : kScrollAxes) {
    // With two levels, cells of 100 and a gap of 10, the places -2, -1 and 0 start at 0, 100 and
    // 210.
    corner.*axis = (place.*axis + levels_.*axis) * cell_.*axis + (place.*axis < 0 ? 0 : gap_.*axis);
  }
  return {corner, corner + cell_};
}

PzSheetPlace PzSheetGeometry::PlaceAt(PzIPoint point) const {
  PzSheetPlace place;
  for (const ScrollAxis axis : kScrollAxes) {
    // In such a sheet, 205 lies in the gap: 205 / 100 - 2 is 0, and the minimum turns that into
    // the label at -1.
    const int32_t into_cells = point.*axis - Origin().*axis;
    place.*axis = into_cells >= 0 ? into_cells / cell_.*axis
                                  : std::min(point.*axis / cell_.*axis - levels_.*axis, -1);
  }
  return place;
}

}  // namespace pz
