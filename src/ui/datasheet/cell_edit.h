#pragma once

#include "ui/controls/value_edit.h"
#include "win/owned_handle.h"

namespace pz {

class PzDgvSelection;

// The editor that opens over a cell or a label. Left and Right move its caret; the other keys that
// navigate go to the selection.
class PzDgvCellEdit final : public CPzValueEdit {
 public:
  explicit PzDgvCellEdit(PzDgvSelection& selection) : selection_(&selection) {}

  // Makes the window, still hidden and empty.
  bool Open(HWND view, const PzClassRecord& value_class);
  // The selection lets go of it, and is told nothing more.
  void Disown() { selection_ = nullptr; }

  void Type(const std::string& text);
  // Whether the user has made another value. A text that is as it was, or that
  // never was a value, is no change: the item then keeps what it has, to the last bit.
  bool HasNewValue();

 private:
  // A number shows every digit that it takes to read back as the same number.
  std::string OwnText(const PzValue& value) const override;
  LRESULT OnEditMessage(const PzWindowMessage& message) override;
  void OnKeyDown(int key, int repeats);
  // Whether the byte is half of a double-byte character.
  bool TypeDoubleByte(char byte);

  PzDgvSelection* selection_;
  PzOwnedFont font_;
  char lead_byte_ = 0;
};

}  // namespace pz
