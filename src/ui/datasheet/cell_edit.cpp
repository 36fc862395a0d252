/*
 * Serves as the in-place editor of the data sheet, dividing the keys between the edit window and
 * the selection. A message is handled here first and then, unless it is swallowed, by
 * CPzValueEdit, which keeps the value in step with the text. Disown clears selection_, so each use
 * of that pointer tests it first.
 */
#include "ui/datasheet/cell_edit.h"

#include "foundation/locale/number_text.h"
#include "foundation/values/numbers.h"
#include "graphics/gdi/font_description.h"
#include "graphics/gdi/gdi_resources.h"
#include "ui/datasheet/sheet_painter.h"
#include "ui/datasheet/sheet_selection.h"
#include "win/system_text.h"

namespace pz {

bool PzDgvCellEdit::Open(HWND view, const PzClassRecord& value_class) {
  constexpr int kControlId = 1;
  if (!CreateChild("Edit", "", ES_AUTOHSCROLL, {}, view, kControlId)) return false;
  SetValueClass(value_class);
  // Only numbers drop the blanks around an entry; for other classes the blanks are read too.
  SetTrimming(&value_class == &PzDouble::ClassRecord());
  const PzFont font = SheetFont();
  LOGFONTA description = DescribeFont(font);
  description.lfHeight = FontHeight(double{font.size} * PzGetDefaultResolution().y);
  font_.Reset(CreateFontIndirectA(&description));
  SetFont(font_.Get());
  return true;
}

void PzDgvCellEdit::Type(const std::string& text) {
  Send(EM_REPLACESEL, /*can_undo=*/TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  CommitText();
}

bool PzDgvCellEdit::HasNewValue() {
  // Emptying the edit leaves a null value. If "x" is then typed for a number, parsing fails and
  // the null stays, so the text has to be tested as well.
  CommitText();
  // A text that was emptied, and then went on to be no value, clears nothing.
  return IsEdited() && (GetValue() || Text().find_first_not_of(' ') == std::string::npos);
}

std::string PzDgvCellEdit::OwnText(const PzValue& value) const {
  return value.IsDouble() ? ShortestText(value.GetAsDouble()) : value.ToText();
}

void PzDgvCellEdit::OnKeyDown(int key, int repeats) {
  if (key == VK_DELETE) return SetText("");
  // One message can stand for several repeats, and a Disown during one of them ends the loop.
  for (int i = 0; i < repeats && selection_; ++i) PzRef(selection_)->OnKeyDown(key);
}

// The system would read the halves in the keyboard layout's code page, which need not be ours.
bool PzDgvCellEdit::TypeDoubleByte(char byte) {
  // A lead byte is held back and reported as handled; the next byte joins it, and both go in at
  // once.
  if (const char lead = std::exchange(lead_byte_, 0)) {
    Type({lead, byte});
    return true;
  }
  if (IsLeadByte(byte)) lead_byte_ = byte;
  return lead_byte_ != 0;
}

LRESULT PzDgvCellEdit::OnEditMessage(const PzWindowMessage& message) {
  const int key = static_cast<int>(message.wparam);
  switch (message.id) {
    // Makes the dialog pass on Tab, Enter and Escape too.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (key == VK_LEFT || key == VK_RIGHT) break;
      OnKeyDown(key, LOWORD(message.lparam));
      return 0;
    case WM_CHAR:
      if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) return 0;
      if (TypeDoubleByte(static_cast<char>(key))) return 0;
      break;
    case WM_SETFOCUS:
      if (selection_) selection_->Show();
      break;
    case WM_KILLFOCUS:
      if (selection_) selection_->ParkEditor();
      break;
  }
  const LRESULT result = CPzValueEdit::OnEditMessage(message);
  // A fast typist presses the next key before releasing this one.
  if (message.id == WM_CHAR) CommitText();
  return result;
}

}  // namespace pz
