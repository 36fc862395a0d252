#pragma once

#include "graphics/gdi/pane_mapper.h"
#include "ui/datasheet/sheet_geometry.h"

namespace pz {

class PzDgvSelection;

constexpr Pane PaneOf(PzSheetPlace place) {
  return place.x < 0 ? Pane::kLeft : place.y < 0 ? Pane::kTop : Pane::kCenter;
}

// Shows a data grid as a sheet whose labels stay in sight, and lets the user edit one item at a
// time. It scrolls by whole rows and columns, and follows every change of the grid.
class PzDgView final : public PzRecorded<PzDgView, PzScrollWindow> {
 public:
  static constexpr PzClassInfo kClass{"PzDgView"};

  PzDgView();
  ~PzDgView() override;

  // Selects the first cell.
  void SetDataGrid(PzRef<PzDataGrid> grid);
  PzDataGrid& GetDataGrid() const { return *grid_; }
  PzValue* GetValue(PzSheetPlace place) const;
  void SetValue(PzSheetPlace place, PzRef<PzValue> value);

  const PzSheetGeometry& Geometry() const { return geometry_; }
  // Where the item is now, in the window or outside it.
  PzIRect DeviceRect(PzSheetPlace place) const;
  // Whether scrolling has taken the item under the labels.
  bool IsScrolledAway(PzSheetPlace place) const;
  // How many whole columns or rows the window shows; at least 1.
  int32_t VisibleCount(ScrollAxis axis) const;
  void EnsureVisible(PzSheetPlace place);

  // Null after a click beside the sheet.
  PzRef<PzDgvSelection> Current() const;
  void Select(PzSheetPlace place);
  // Stores what an open editor holds, and closes it.
  void EndEdit();

  // Whether the selection, with the focus, names a row or column, or a level of their labels.
  bool CanEditLines(GridLine line) const;
  bool CanEditLevels(GridLine line) const;
  // One each, at the selection; kInvalidArgument without one. "Before" is further from the cells.
  PzError InsertLine(GridLine line);
  PzError DeleteLine(GridLine line);
  PzError InsertLevel(GridLine line, bool before);
  PzError DeleteLevel(GridLine line);

  void InitFromHwnd() override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  PzRef<PzSelection> HitTest(PzIPoint point) override;
  PzMouseManager* DefaultMouseManager() const override;
  void OnScroll(ScrollAxis axis, int code, int thumb) override;

 private:
  PzError PaintContents(const PzIRect& update) override;
  void OnNotify(const PzNotification& change) override;
  void OnSetFocus() override;
  void OnKeyDown(int key, int repeats) override;
  void OnKeyCommand(int key) override;
  void OnCharTyped(char byte) override;

  ScrollScale ComputeScrollRanges(ScrollAxis axis) const override;
  int32_t ScrollTarget(ScrollAxis axis, int code, int thumb) const override;

  void Layout();
  PzIPoint ToPixels(PzIPoint twips) const;
  PzPaneMapper Mapper() const;
  // The selection's coordinate that counts such lines; -1 without a selection.
  int32_t SelectedIndex(GridLine line) const;
  int32_t SelectedLevel(GridLine line) const;

  PzRef<PzDataGrid> grid_ = MakeRef<PzDataGrid>();
  PzSheetGeometry geometry_;
  std::string typed_;  // The first half of a double-byte character.
};

}  // namespace pz
