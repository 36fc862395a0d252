/*
 * Runs the data sheet window between its grid and its current selection. Keys, characters and
 * clicks are turned into calls on the selection, which writes values back through `SetValue`. The
 * grid then reports its changes to `OnNotify`, and that repaints an item or, for a new shape, lays
 * out the whole sheet. `Layout` derives the geometry from the grid and the resolution, so it has
 * to run before places are looked up in a changed grid. Scroll positions count whole rows and
 * columns, not pixels.
 */
#include "ui/datasheet/sheet_view.h"

#include "chart/mouse/select_managers.h"
#include "graphics/gdi/basic_surface.h"
#include "ui/datasheet/sheet_painter.h"
#include "ui/datasheet/sheet_selection.h"
#include "win/system_text.h"

namespace pz {

PzDgView::PzDgView() = default;

// The grid tells its listeners when it goes.
PzDgView::~PzDgView() { IgnoreError(Detach(*grid_)); }

void PzDgView::SetDataGrid(PzRef<PzDataGrid> grid) {
  // The selection goes first, while the view still has the grid it belongs to. `Layout` comes
  // before `Nearest`, which reads the new geometry. The grid must not be null.
  SetSelection(nullptr);
  IgnoreError(Detach(*grid_));
  grid_ = std::move(grid);
  Attach(*grid_);
  Layout();
  Select(geometry_.Nearest({}));
}

PzValue* PzDgView::GetValue(PzSheetPlace place) const {
  if (IsCell(place)) return grid_->GetCell(place.y, place.x);
  // A label has exactly one negative coordinate, so the larger is its index and the smaller holds
  // its level: {-2, 5} is the label of row 5 at level 1.
  return grid_->GetLabel(LabelledLine(place), std::max(place.x, place.y),
                         FlipLevel(std::min(place.x, place.y)));
}

// A place that does not exist takes nothing.
void PzDgView::SetValue(PzSheetPlace place, PzRef<PzValue> value) {
  IgnoreError(IsCell(place)
                  ? grid_->SetData(place.y, place.x, std::move(value))
                  : grid_->SetLabel(LabelledLine(place), std::max(place.x, place.y),
                                    FlipLevel(std::min(place.x, place.y)), std::move(value)));
}

void PzDgView::Layout() {
  geometry_ = PzSheetGeometry(*grid_, GetResolution());
  SetContentSize(ToPixels(geometry_.Extent()), {ToPixels(geometry_.Origin()), {}});
  InvalidateWindow();
}

PzIPoint PzDgView::ToPixels(PzIPoint twips) const {
  return PzPaneMapper{GetResolution()}.LogicalSizeToDevice(twips);
}

PzPaneMapper PzDgView::Mapper() const {
  PzPaneMapper mapper{GetResolution()};
  SelectPane(Pane::kCenter, mapper);
  return mapper;
}

PzIRect PzDgView::DeviceRect(PzSheetPlace place) const {
  return Mapper().LogicalRectToDevice(geometry_.Rect(place));
}

bool PzDgView::IsScrolledAway(PzSheetPlace place) const {
  // A negative coordinate belongs to the labels, which do not scroll along that axis. With the bar
  // at column 3, column 2 is scrolled away, while a row label is judged by its row alone.
  return std::ranges::any_of(kScrollAxes, [&](ScrollAxis axis) {
    return place.*axis >= 0 && place.*axis < GetBarPosition().*axis;
  });
}

int32_t PzDgView::VisibleCount(ScrollAxis axis) const {
  // The inner bound prevents a division by zero when a cell is less than a pixel. A page of 200
  // pixels with cells of 64 shows 3 whole ones.
  return std::max(PageLength(axis) / std::max(ToPixels(geometry_.CellSize()).*axis, 1), 1);
}

void PzDgView::EnsureVisible(PzSheetPlace place) {
  for (const ScrollAxis axis : kScrollAxes) {
    const int32_t index = place.*axis;
    if (index < 0) continue;
    // Moves no further than needed. With 5 visible, item 9 needs a first item from 5 to 9: a
    // position of 0 becomes 5, 7 stays, and 12 becomes 9. `VisibleCount` is at least 1, which
    // keeps the bounds of the clamp in order.
    OnScroll(axis, SB_THUMBTRACK,
             std::clamp(GetBarPosition().*axis, index + 1 - VisibleCount(axis), index));
  }
}

PzScrollWindow::ScrollScale PzDgView::ComputeScrollRanges(ScrollAxis axis) const {
  if (!Overflows(axis)) return {};
  const int32_t cell = ToPixels(geometry_.CellSize()).*axis;
  // The range ends at the last index, so 20 rows give 19 and even the last one can become the
  // first shown. An empty grid gives 0 instead of -1.
  return {std::max(geometry_.Counts().*axis - 1, 0), cell, cell};
}

int32_t PzDgView::ScrollTarget(ScrollAxis axis, int code, int thumb) const {
  const int32_t first = GetBarPosition().*axis;
  switch (code) {
    case SB_PAGEUP: return first - VisibleCount(axis);
    case SB_PAGEDOWN: return first + VisibleCount(axis);
    default: return PzScrollWindow::ScrollTarget(axis, code, thumb);
  }
}

void PzDgView::OnScroll(ScrollAxis axis, int code, int thumb) {
  PzScrollWindow::OnScroll(axis, code, thumb);
  // The editor is a window of its own and has to be moved along with its item.
  if (const auto current = Current()) current->PlaceEditor();
}

PzRef<PzDgvSelection> PzDgView::Current() const {
  // The cast holds because `HitTest` and `Select` make nothing but selections of this class.
  return static_cast<PzDgvSelection*>(GetSelection());
}

void PzDgView::Select(PzSheetPlace place) {
  IgnoreError(PzDgvSelection::Make(*this, place)->Select());
}

void PzDgView::EndEdit() {
  if (const auto current = Current()) IgnoreError(current->FinishEdit());
}

int32_t PzDgView::SelectedIndex(GridLine line) const {
  return Current() ? Current()->Place().*AxisOf(line) : -1;
}

int32_t PzDgView::SelectedLevel(GridLine line) const {
  // The level lies on the other axis. For the row label {-2, 5} it is 1; for the cell {3, 5} the
  // result is -4, and a negative level means that no such label is selected.
  return Current() ? FlipLevel(SelectedIndex(Across(line))) : -1;
}

bool PzDgView::CanEditLines(GridLine line) const { return HasFocus() && SelectedIndex(line) >= 0; }

bool PzDgView::CanEditLevels(GridLine line) const { return HasFocus() && SelectedLevel(line) >= 0; }

PzError PzDgView::InsertLine(GridLine line) {
  return grid_->InsertLines(line, SelectedIndex(line), 1);
}

PzError PzDgView::DeleteLine(GridLine line) {
  return grid_->DeleteLines(line, SelectedIndex(line), 1);
}

PzError PzDgView::InsertLevel(GridLine line, bool before) {
  // Without this test a missing selection would give -1 + 1 = 0 for "before", a valid level.
  // Levels count away from the cells, so adding one inserts on the far side.
  if (SelectedLevel(line) < 0) return PzError::kInvalidArgument;
  return grid_->InsertLevels(line, SelectedLevel(line) + before, 1);
}

PzError PzDgView::DeleteLevel(GridLine line) {
  return grid_->DeleteLevels(line, SelectedLevel(line), 1);
}

void PzDgView::InitFromHwnd() {
  PzWindow::InitFromHwnd();
  SetMouseManager(DefaultMouseManager());
  Layout();
}

PzMouseManager* PzDgView::DefaultMouseManager() const { return &PzSelectManager::Instance(); }

PzRef<PzSelection> PzDgView::HitTest(PzIPoint point) {
  const PzIPoint twips = Mapper().DeviceToLogical(point);
  const PzSheetPlace place = geometry_.PlaceAt(twips);
  // `PlaceAt` answers for any point, even in the gap, where it names the nearest label. Only the
  // test against the item's rectangle makes such a click miss.
  if (!geometry_.Exists(place) || !geometry_.Rect(place).Contains(twips)) return nullptr;
  return PzDgvSelection::Make(*this, place);
}

LRESULT PzDgView::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // In a dialog, Tab, the arrows, Return and Escape would otherwise go to its own navigation and
  // not reach `OnKeyDown`.
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
  // The focus would reopen the editor and scroll back to it, before the click has found its item.
  if (message == WM_LBUTTONDOWN) EndEdit();
  if (message == WM_CTLCOLOREDIT && Current()) {
    return reinterpret_cast<LRESULT>(
        Current()->CtlColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)));
  }
  return PzScrollWindow::WindowProc(message, wparam, lparam);
}

PzError PzDgView::PaintContents(const PzIRect& update) {
  const PzDisplayDc dc(*this);
  // The frame inverts, so it must never meet its own last drawing.
  PatBlt(dc.Get(), update.min.x, update.min.y, update.Width(), update.Height(), WHITENESS);
  PzDsGdiBasic surface;
  // The painter reads the size of a pixel from the surface's mapper when it is made, so the
  // surface is attached first.
  PZ_TRY(surface.Attach(dc.Get()));
  PzSheetPainter painter(*this, surface, update);
  painter.DrawLabels(GridLine::kColumn);
  painter.DrawLabels(GridLine::kRow);
  painter.DrawCells();
  if (const auto current = Current(); current && current->HasFrame())
    painter.DrawFrame(current->Place());
  return PzError::kOk;
}

void PzDgView::OnNotify(const PzNotification& change) {
  const auto* item = static_cast<const PzGridPlace*>(change.argument);
  switch (static_cast<GridChange>(change.code)) {
    // The grid names a cell by row and then column, while a place has the column first. Labels
    // come as index and level.
    case GridChange::kCell: return InvalidateDeviceRect(DeviceRect({item->second, item->first}));
    case GridChange::kRowLabel:
      return InvalidateDeviceRect(
          DeviceRect(LabelPlace(GridLine::kRow, item->first, item->second)));
    case GridChange::kColumnLabel:
      return InvalidateDeviceRect(
          DeviceRect(LabelPlace(GridLine::kColumn, item->first, item->second)));
    case GridChange::kShape:
      Layout();
      // The reference keeps the old selection alive while `Select` replaces it. Its place may be
      // gone from the new shape, hence `Nearest`.
      if (const auto current = Current()) {
        // Its editor has stored its text on losing the focus, and may now stand on another item.
        current->CancelEdit();
        Select(geometry_.Nearest(current->Place()));
      }
  }
}

void PzDgView::OnSetFocus() {
  PzWindow::OnSetFocus();
  // Brings back an editor that was parked when the focus left.
  if (const auto current = Current(); current && current->IsEditing())
    IgnoreError(current->BeginEdit());
}

void PzDgView::OnKeyDown(int key, int repeats) {
  // The selection is fetched anew for each repeat, as the key before may have replaced it.
  for (int i = 0; i < repeats && Current(); ++i) Current()->OnKeyDown(key);
}

// Only releases get here.
void PzDgView::OnKeyCommand(int key) {
  if (key == VK_DELETE) IgnoreError(EditClear());
}

void PzDgView::OnCharTyped(char byte) {
  typed_ += byte;
  // A lone lead byte waits for its second half. The next byte completes the character whatever it
  // is, and the buffer is emptied before the text is passed on.
  if (typed_.size() == 1 && IsLeadByte(byte)) return;
  const std::string character = std::exchange(typed_, {});
  if (const auto current = Current()) current->BeginEditWithChar(character);
}

}  // namespace pz
