/*
 * Keeps a typed value and the text of an edit window in step. Refresh writes the value out as text
 * and CommitText reads the text back; known_text_, the text last written or read, shows whether
 * there is anything new to read. original_ keeps the value as it was given, so that a rounded
 * display does not cost it digits.
 */
#include "ui/controls/value_edit.h"

#include "win/gdi_scopes.h"

namespace pz {

PzRef<PzValue> PzControl::MakeValue() const {
  // Parsing works on a clone, so a text that fails leaves the held value as it was.
  if (value_) return CloneOf(value_);
  const PzRef<PzObject> made = value_class_ ? value_class_->Create() : nullptr;
  return made ? made->As<PzValue>() : nullptr;
}

void CPzValueEdit::Draw(HDC dc, const RECT& rect) {
  const PzSelected pen(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  std::string text;
  if (Failed(FormatValue(text))) return;
  RECT inside = rect;
  InflateRect(&inside, -1, -1);
  ExtTextOutA(dc, inside.left, inside.top, ETO_CLIPPED | ETO_OPAQUE, &inside, text.data(),
              text.size(), nullptr);
}

void CPzValueEdit::SetValue(const PzValue* value, bool refresh) {
  PzControl::SetValue(value, refresh);
  original_.emplace(CloneOf(value));
  edited_ = false;
  if (refresh) Refresh();
}

void CPzValueEdit::SetFormat(std::string_view code) {
  int position = 0;
  if (Failed(format_.emplace().Parse(code, position))) format_.reset();
  Refresh();
}

PzError CPzValueEdit::FormatValue(std::string& text) const {
  const PzValue* value = GetValue();
  if (!value || !format_) {
    text = value ? OwnText(*value) : "";
    return PzError::kOk;
  }
  PzFormatted formatted;
  PZ_TRY(format_->Format(*value, formatted));
  text = std::move(formatted.text);
  return PzError::kOk;
}

void CPzValueEdit::Refresh() {
  std::string text;
  if (!handle_ || Failed(FormatValue(text))) return;
  SetText(text);
  // Read back from the window, since that is what CommitText compares with.
  known_text_ = Text();
  if (original_ && !edited_) original_->text = known_text_;
}

void CPzValueEdit::CommitText() {
  std::string text = Text();
  if (!handle_ || text == known_text_) return;
  // Set before parsing, so a text that fails is not tried again until it changes.
  known_text_ = text;
  if (original_ && text == original_->text) {
    PzControl::SetValue(original_->value.Get(), false);
    edited_ = false;
    return;
  }
  if (trim_) {
    // For a text of blanks only, npos + 1 is 0 and everything is erased, which then counts as no
    // value.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
  }
  PzRef<PzValue> value;
  if (!text.empty()) {
    value = MakeValue();
    if (!value || Failed(value->SetFromText(text))) return;
  }
  PzControl::SetValue(value.Get(), false);
  edited_ = true;
}

LRESULT CPzValueEdit::OnMessage(const PzWindowMessage& message) {
  const PzRef<CPzValueEdit> alive(this);
  return OnEditMessage(message);
}

LRESULT CPzValueEdit::OnEditMessage(const PzWindowMessage& message) {
  const LRESULT result = PzSubclassed::OnMessage(message);
  // Pasting with the mouse, or an input method, changes the text without a key release.
  if (message.id == WM_KEYUP || message.id == WM_KILLFOCUS) CommitText();
  // Comes after CommitText, or it would overwrite the entry before it is read.
  if (message.id == WM_KILLFOCUS) Refresh();
  return result;
}

}  // namespace pz
