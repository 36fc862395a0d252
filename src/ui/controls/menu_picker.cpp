/*
 * Replaces the list of a combo box with an owner-drawn popup menu. OnMessage catches the input
 * that would open the list and calls DropDown, which builds the menu from MenuColumns, tracks it
 * and passes a picked command to OnPicked. While the menu is open, its measure and draw messages
 * come back through OnMessage to the derived class. They rely on columns_, which is therefore
 * filled before the menu exists, and on every column having the same length.
 */
#include "ui/controls/menu_picker.h"

#include "win/gdi_scopes.h"

namespace pz {
namespace {

constexpr int kFocusInset = 2;

bool AsksForDropDown(const PzWindowMessage& message) {
  switch (message.id) {
    case WM_LBUTTONDOWN: return true;
    case WM_KEYDOWN: return message.wparam == VK_F4;
    // Alt with an arrow key arrives as a system key.
    case WM_SYSKEYDOWN: return message.wparam == VK_DOWN || message.wparam == VK_UP;
    default: return false;
  }
}

}  // namespace

LRESULT PzMenuPicker::OnMessage(const PzWindowMessage& message) {
  if (AsksForDropDown(message)) {
    DropDown();
    return 0;
  }
  // The second press of a double click has its own message, which would otherwise reach the combo
  // box.
  if (message.id == WM_LBUTTONDBLCLK) return 0;

  // An item's data is its position.
  if (message.id == WM_MEASUREITEM && menu_) {
    auto& item = message.Record<MEASUREITEMSTRUCT>();
    // Positions run down one column and then the next. With 7 columns of 11 items, positions 66 to
    // 76 give 6, the last column.
    const bool last_column = item.itemData / columns_[0].size() == columns_.size() - 1;
    const SIZE size = MeasureMenuItem(item.itemID, last_column);
    item.itemWidth = size.cx;
    item.itemHeight = size.cy;
    return TRUE;
  }
  // The combo's own face is drawn through the same message, so the type tells them apart.
  if (message.id == WM_DRAWITEM && message.Record<DRAWITEMSTRUCT>().CtlType == ODT_MENU) {
    const auto& item = message.Record<DRAWITEMSTRUCT>();
    const PzSavedDc saved(item.hDC);
    DrawMenuItem({item.hDC, static_cast<int>(item.itemID), static_cast<int>(item.itemData),
                  item.rcItem, (item.itemState & (ODS_SELECTED | ODS_FOCUS)) != 0});
    return TRUE;
  }
  return PzSubclassed::OnMessage(message);
}

void PzMenuPicker::DropDown() {
  // Tracking runs its own message loop, so a second request can arrive while the menu is open.
  if (menu_) return;
  Focus();
  // The control that has lost the focus may have refused its entry and taken the focus back.
  if (!HasFocus()) return;

  columns_ = MenuColumns();
  menu_.Reset(CreatePopupMenu());
  for (UINT_PTR position = 0; const std::vector<int>& column : columns_) {
    UINT column_break = position > 0 ? MF_MENUBREAK : 0;
    for (int command : column) {
      // The break flag goes on the first item of each column but the first, and exchange clears it
      // for the rest. Separators take a position too.
      const UINT kind = command == kSeparator ? MF_SEPARATOR : MF_OWNERDRAW;
      AppendMenuA(menu_.Get(), kind | std::exchange(column_break, 0), command,
                  reinterpret_cast<LPCSTR>(position++));
    }
  }
  const POINT origin = MenuOrigin();
  TPMPARAMS combo{sizeof combo, ScreenRect()};
  // MenuOrigin returns the combo's bottom or its top. For a combo from 500 to 521, an origin of
  // 521 hangs the menu below, and 500 stands it above. The excluded rectangle keeps the combo
  // itself uncovered.
  const UINT alignment = origin.y > combo.rcExclude.top ? TPM_TOPALIGN : TPM_BOTTOMALIGN;
  const int command = TrackPopupMenuEx(menu_.Get(), TPM_RETURNCMD | TPM_VERTICAL | alignment,
                                       origin.x, origin.y, handle_, &combo);
  // The menu goes first, because OnPicked may open a modal dialog. A command of 0 means that
  // nothing was picked.
  menu_.Reset();
  if (command != 0) OnPicked(command);
}

// The combo's lower left corner, or the upper one where the desktop has no room below.
POINT PzMenuPicker::MenuOrigin() const {
  const RECT desktop = PzHwnd(GetDesktopWindow()).ClientRect();
  const RECT combo = ScreenRect();
  // Only a combo that straddles the right edge is shifted: on a desktop 1920 wide, one from 1850
  // to 1950 gets its menu at 1820. One wholly beyond the edge keeps its own position.
  const bool overhangs = combo.left < desktop.right && combo.right > desktop.right;
  return {overhangs ? desktop.right - Width(combo) : combo.left,
          combo.bottom + MenuHeight() > desktop.bottom ? combo.top : combo.bottom};
}

RECT PzMenuPicker::SpanColumns(const MenuItem& item, int first, int last) const {
  const int rows = columns_[0].size();
  RECT own{}, left{}, right{};
  // These rectangles are in screen coordinates and item.rect is in the DC's, so only their
  // differences are used. If columns are 20 wide, an item in column 3 that spans from column 0
  // moves its left edge by -60.
  GetMenuItemRect(nullptr, menu_.Get(), item.position, &own);
  GetMenuItemRect(nullptr, menu_.Get(), first * rows, &left);
  GetMenuItemRect(nullptr, menu_.Get(), last * rows, &right);
  return {item.rect.left + left.left - own.left, item.rect.top,
          item.rect.right + right.right - own.right, item.rect.bottom};
}

void PzMenuPicker::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const PzSavedDc saved(item.hDC);
  RECT rect = item.rcItem;
  FillRect(item.hDC, &rect, GetSysColorBrush(IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
  // A disabled combo shows a plain face, without its value.
  if (!IsEnabled()) return;
  if (item.itemState & (ODS_SELECTED | ODS_FOCUS)) {
    SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(item.hDC, GetSysColor(COLOR_WINDOW));
    DrawFocusRect(item.hDC, &rect);
    InflateRect(&rect, -kFocusInset, -kFocusInset);
  }
  DrawFace(item.hDC, rect);
}

COLORREF ColorRefOf(const PzColorRec& color) { return RGB(color.red, color.green, color.blue); }

void DrawBevel(HDC dc, const RECT& rect, bool sunken) {
  RECT edges = rect;
  DrawEdge(dc, &edges, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
}

void DrawCenteredText(HDC dc, RECT rect, const std::string& text, COLORREF color) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  // DT_VCENTER works only with DT_SINGLELINE, and DT_NOPREFIX draws an ampersand as it is.
  DrawTextA(dc, text.data(), text.size(), &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace pz
