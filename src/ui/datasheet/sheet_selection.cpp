/*
 * Handles the selected item of the data sheet: moving on by key, editing in place, and the
 * clipboard. An edit takes its value from the grid through the view, and `StoreEditorValue` writes
 * back what was typed; `CancelEdit` closes the editor without storing, so `FinishEdit` stores
 * first. The clipboard commands go to the editor while one is open and to the grid's value
 * otherwise. The cell and label classes supply the class of the value and the jumps of keys such
 * as Home and End, and the base class does the rest.
 */
#include "ui/datasheet/sheet_selection.h"

#include <cstring>

#include "foundation/locale/number_text.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "ui/datasheet/cell_edit.h"
#include "win/clipboard.h"
#include "win/global_block.h"

namespace pz {
namespace {

// The colour of the stock LTGRAY_BRUSH, behind a selected label's editor.
constexpr COLORREF kLightGray = RGB(192, 192, 192);

// A number as the shortest text that reads back as exactly that number.
std::string MakeClipboardText(const PzValue* value) {
  if (!value || !value->IsDouble()) return value ? value->ToText() : "";
  return ShortestText(value->GetAsDouble());
}

// Nullopt means there is no text to read, which `Paste` ignores, while an empty text makes it
// clear the item. The length is bounded by the block, as its content need not end in a zero.
std::optional<std::string> ReadClipboardText(HWND window) {
  const PzClipboard clipboard(window);
  const PzLockedBlock block(clipboard ? clipboard.Get(CF_TEXT) : nullptr);
  const char* text = block.As<char>();
  if (!text) return std::nullopt;
  return std::string(text, strnlen(text, block.Bytes().size()));
}

// Keys such as Escape, Return and Backspace also arrive as characters and must not open an editor.
// The unsigned comparison keeps bytes from 0x80 up: 0xE9 as a signed char would be -23 and count
// as a control character. The text must not be empty.
bool IsPrintable(const std::string& character) {
  constexpr char kDelete = 0x7F;
  return static_cast<unsigned char>(character.front()) >= ' ' && character.front() != kDelete;
}

}  // namespace

PzRef<PzDgvSelection> PzDgvSelection::Make(PzDgView& view, PzSheetPlace place) {
  if (IsCell(place)) return MakeRef<PzDgvCellSelection>(&view, place);
  return MakeRef<PzDgvLabelSelection>(&view, place);
}

PzDgvSelection::PzDgvSelection(PzDgView* view, PzSheetPlace place)
    : PzRecorded(view), place_(place) {}

PzDgvSelection::~PzDgvSelection() {
  if (editor_) editor_->Disown();
}

bool PzDgvSelection::HasFrame() const {
  return View().Geometry().Exists(place_) &&
         (View().HasFocus() || (editor_ && editor_->HasFocus()));
}

// The same place selected again while idle keeps the current object, and this one is not used.
PzError PzDgvSelection::Select() {
  const PzRef<PzDgvSelection> current = View().Current();
  if (!current || current->IsEditing() || current->place_ != place_) View().SetSelection(this);
  View().EnsureVisible(place_);
  return PzError::kOk;
}

void PzDgvSelection::Show() {
  constexpr PzIPoint kFrameOverhang{3, 3};
  View().InvalidateDeviceRect(View().DeviceRect(place_).Inflated(kFrameOverhang));
}

std::optional<PzIPoint> PzDgvSelection::StepFor(int key) const {
  switch (key) {
    case VK_TAB: return PzIPoint{View().IsKeyDown(VK_SHIFT) ? -1 : 1, 0};
    case VK_LEFT: return PzIPoint{-1, 0};
    case VK_RIGHT: return PzIPoint{1, 0};
    case VK_UP: return PzIPoint{0, -1};
    case VK_DOWN:
    case VK_RETURN: return PzIPoint{0, 1};
    default: return std::nullopt;
  }
}

void PzDgvSelection::OnKeyDown(int key) {
  if (key == VK_ESCAPE) return CancelEdit();
  const PzSheetGeometry& sheet = View().Geometry();
  std::optional<PzSheetPlace> target = JumpFor(key);
  // A jump takes precedence over a step. A step off the sheet either falls back to the item
  // itself, and selecting that ends the edit, or leads nowhere and changes nothing. With three
  // columns, Right from cell {2, 0} gives {2, 0} again; Left from {0, 0} gives the label {-1, 0},
  // or nothing if rows have no labels.
  if (const auto step = StepFor(key); step && !target) {
    target = sheet.Exists(place_ + *step) || !StopsAtEdge(*step) ? place_ + *step : place_;
  }
  if (target && sheet.Exists(*target)) View().Select(*target);
}

bool PzDgvSelection::CreateEditor() {
  if (!View().Geometry().Exists(place_)) return false;
  auto editor = MakeRef<PzDgvCellEdit>(*this);
  // `editor_` is set only after the window has opened, so a failure leaves the selection without
  // an editor.
  if (!editor->Open(View().GetHwnd(), ValueClass())) return false;
  editor_ = std::move(editor);
  editing_ = true;
  return true;
}

void PzDgvSelection::PlaceEditor() {
  if (!editor_) return;
  // An item under the labels has its editor moved by its own far corner: a rectangle from {80, 40}
  // to {144, 56} goes to {-64, -16} and {0, 0}, just outside the window.
  PzIRect rect = View().DeviceRect(place_);
  // Hiding it would take the focus away.
  if (View().IsScrolledAway(place_)) rect = rect.Moved(rect.max * -1);
  editor_->Place({rect.min.x + 2, rect.min.y + 2, rect.max.x - 1, rect.max.y - 1});
}

void PzDgvSelection::ReloadEditor() {
  const PzValue* value = View().GetValue(place_);
  // The value is rebuilt in the class that is typed here, a number for a cell and a text for a
  // label, whatever class the grid holds. Without a value the editor gets null.
  const auto shown = StaticRefCast<PzValue>(ValueClass().Create());
  if (value)
    IgnoreError(IsCell(place_) ? shown->SetFromDouble(value->GetAsDouble())
                               : shown->SetFromText(value->ToText()));
  editor_->SetValue(value ? shown.Get() : nullptr, /*refresh=*/true);
}

void PzDgvSelection::FocusEditor() {
  // Scrolling comes first, since the editor's position depends on it. The caller makes sure that
  // there is an editor.
  View().EnsureVisible(place_);
  PlaceEditor();
  editor_->Show(true);
  editor_->Focus();
}

PzError PzDgvSelection::BeginEdit() {
  // An editor that is already open, as after parking, keeps its content and is only selected whole
  // and shown again.
  if (!editor_) {
    if (!CreateEditor()) return PzError::kNotAllowed;
    ReloadEditor();
  }
  editor_->Send(EM_SETSEL, 0, -1);
  FocusEditor();
  return PzError::kOk;
}

void PzDgvSelection::BeginEditWithChar(const std::string& character) {
  // Unlike `BeginEdit`, this does not load the old value into a new editor, so the character
  // replaces it.
  if (!IsPrintable(character) || (!editor_ && !CreateEditor())) return;
  FocusEditor();
  editor_->Type(character);
}

void PzDgvSelection::StoreEditorValue() {
  // The grid gets a clone, so it never shares an object with the editor.
  if (editor_ && editor_->HasNewValue()) View().SetValue(place_, CloneOf(editor_->GetValue()));
}

PzError PzDgvSelection::FinishEdit() {
  StoreEditorValue();
  CancelEdit();
  return PzError::kOk;
}

void PzDgvSelection::CancelEdit() {
  // The members are emptied before the focus moves. `SetFocus` can come back through the view's
  // `OnSetFocus`, which would reopen an edit that still looked active. The local reference keeps
  // the editor alive until it is hidden, and a second call finds nothing to do.
  const PzRef<PzDgvCellEdit> editor = std::move(editor_);
  editing_ = false;
  if (!editor) return;
  editor->Disown();
  if (editor->HasFocus()) View().SetFocus();
  editor->Show(false);
}

void PzDgvSelection::ParkEditor() {
  StoreEditorValue();
  // Reloading after the store makes the hidden editor hold what the grid now has.
  ReloadEditor();
  editor_->Show(false);
  Hide();
}

bool PzDgvSelection::PassToEditor(UINT message) {
  if (editor_) editor_->Send(message);
  return editor_ != nullptr;
}

PzError PzDgvSelection::Copy() {
  if (PassToEditor(WM_COPY)) return PzError::kOk;
  const std::string text = MakeClipboardText(View().GetValue(place_));
  // The extra byte is the final zero that CF_TEXT requires.
  PzOwnedGlobal block = MakeGlobalBlock(std::as_bytes(std::span(text.c_str(), text.size() + 1)));
  PzClipboard clipboard(View().GetHwnd());
  // The order of the tests matters: the clipboard is emptied only once the block exists and the
  // clipboard is open.
  const bool placed =
      block && clipboard && clipboard.Empty() && clipboard.Put(CF_TEXT, std::move(block));
  return placed ? PzError::kOk : PzError::kNotAllowed;
}

PzError PzDgvSelection::Cut() {
  if (PassToEditor(WM_CUT)) return PzError::kOk;
  // A failed copy returns here, so the value is not lost from both places.
  PZ_TRY(Copy());
  return Clear();
}

PzError PzDgvSelection::Clear() {
  CancelEdit();
  View().SetValue(place_, nullptr);
  return PzError::kOk;
}

PzError PzDgvSelection::Paste() {
  if (PassToEditor(WM_PASTE)) return PzError::kOk;
  const std::optional<std::string> text = ReadClipboardText(View().GetHwnd());
  if (!text) return PzError::kOk;
  if (text->empty()) return Clear();
  const auto value = StaticRefCast<PzValue>(ValueClass().Create());
  // Text that the value class refuses leaves the item as it was.
  if (!Failed(value->SetFromText(*text))) View().SetValue(place_, value);
  return PzError::kOk;
}

const PzClassRecord& PzDgvCellSelection::ValueClass() const { return PzDouble::ClassRecord(); }

std::optional<PzSheetPlace> PzDgvCellSelection::JumpFor(int key) const {
  const auto [column, row] = Place();
  const PzSheetPlace last = View().Geometry().Places().max;
  const int32_t page = View().VisibleCount(&PzIPoint::y);
  switch (key) {
    case VK_HOME: return PzSheetPlace{};
    case VK_END: return last;
    // Paging stops at the first and last rows: Page Up from row 3 with a page of 10 gives max(-7,
    // 0) = 0. On row 0 there is no target, so an open edit goes on.
    case VK_PRIOR:
      return row > 0 ? std::optional(PzSheetPlace{column, std::max(row - page, 0)}) : std::nullopt;
    case VK_NEXT: return PzSheetPlace{column, std::min(row + page, last.y)};
    // Return runs down a column and on to the top of the next. In the last cell it is left to the
    // ordinary step, which ends the edit there.
    case VK_RETURN:
      return row == last.y && column < last.x ? std::optional(PzSheetPlace{column + 1, 0})
                                              : std::nullopt;
    default: return std::nullopt;
  }
}

const PzClassRecord& PzDgvLabelSelection::ValueClass() const { return PzString::ClassRecord(); }

std::optional<PzSheetPlace> PzDgvLabelSelection::JumpFor(int key) const {
  const GridLine line = LabelledLine(Place());
  const PzDataGrid& grid = View().GetDataGrid();
  // Home leads to the outermost label of the first line and End to the innermost of the last. With
  // two levels of row labels, Home gives level 1 and so the place {-2, 0}.
  if (key == VK_HOME) return LabelPlace(line, 0, grid.GetLevelCount(line) - 1);
  if (key == VK_END) return LabelPlace(line, grid.GetLineCount(line) - 1, 0);
  return std::nullopt;
}

HBRUSH PzDgvLabelSelection::CtlColor(HDC dc, HWND) {
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, kLightGray);
  // A stock brush belongs to the system, so nobody has to delete it.
  return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

}  // namespace pz
