#pragma once

#include "pzchart/styles.h"
#include "win/owned_handle.h"
#include "win/subclassed.h"

namespace pz {

// An owner-drawn combo box that drops down a menu of swatches, in columns of equal length, in place
// of its list. The menu is made for each drop-down.
class PzMenuPicker : public PzSubclassed {
 public:
  void OnDrawItem(const DRAWITEMSTRUCT& item) final;

 protected:
  static constexpr int kSeparator = 0;

  // One item of the open menu, as it is drawn.
  struct MenuItem {
    HDC dc;
    int command;
    int position;  // Counted column by column.
    RECT rect;
    bool selected;
  };

  virtual std::vector<std::vector<int>> MenuColumns() const = 0;
  // The system adds room for a check mark to the width.
  virtual SIZE MeasureMenuItem(int command, bool last_column) const = 0;
  virtual int MenuHeight() const = 0;
  // The state of the device context need not be restored.
  virtual void DrawMenuItem(const MenuItem& item) const = 0;
  virtual void DrawFace(HDC dc, const RECT& rect) const = 0;
  virtual void OnPicked(int command) = 0;

  // The item's rectangle, stretched across these columns.
  RECT SpanColumns(const MenuItem& item, int first, int last) const;
  // Tells the dialog of a changed selection.
  void NotifyChange() const { Parent().PostCommand(Id(), CBN_SELCHANGE, handle_); }

  LRESULT OnMessage(const PzWindowMessage& message) override;

 private:
  void DropDown();
  POINT MenuOrigin() const;

  PzOwnedMenu menu_;  // While it is open.
  std::vector<std::vector<int>> columns_;
};

COLORREF ColorRefOf(const PzColorRec& color);
// One line just inside the rectangle.
void DrawBevel(HDC dc, const RECT& rect, bool sunken);
// On one line, in the selected font, leaving the background as it is.
void DrawCenteredText(HDC dc, RECT rect, const std::string& text, COLORREF color);

}  // namespace pz
