// Windows and plain controls by their handles. Nothing here owns a window, and everything is
// harmless on a null handle.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "win/win32.h"

namespace pz {

constexpr int Width(const RECT& rect) { return rect.right - rect.left; }
constexpr int Height(const RECT& rect) { return rect.bottom - rect.top; }

class PzHwnd {
 public:
  PzHwnd(HWND handle = nullptr) : handle_(handle) {}

  HWND Handle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  PzHwnd Item(int id) const { return GetDlgItem(handle_, id); }
  PzHwnd Parent() const { return GetParent(handle_); }
  // The direct children, in tab order.
  std::vector<PzHwnd> Children() const;
  // As the 16 bits that templates and commands hold.
  int Id() const { return LOWORD(GetDlgCtrlID(handle_)); }
  bool IsOfClass(const char* name) const;

  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const {
    return SendMessageA(handle_, message, wparam, lparam);
  }
  void PostCommand(int id, int code = 0, HWND control = nullptr) const;

  std::string Text() const;
  void SetText(const std::string& text) const { SetWindowTextA(handle_, text.c_str()); }
  HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
  void SetFont(HFONT font) const { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
  bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

  bool IsEnabled() const { return IsWindowEnabled(handle_); }
  void Enable(bool enable) const { EnableWindow(handle_, enable); }
  void Show(bool show) const { ShowWindow(handle_, show ? SW_SHOW : SW_HIDE); }
  bool HasFocus() const { return handle_ && GetFocus() == handle_; }
  void Focus() const;
  void Invalidate() const;

  RECT ClientRect() const;
  RECT ScreenRect() const;
  // Both in the parent's client coordinates for a child, else in the screen's.
  RECT Placement() const;
  void Place(const RECT& rect) const;
  void CenterOnDesktop() const;

 protected:
  HWND handle_;
};

// The items of a list box or a combo box.
class PzItemList : public PzHwnd {
 public:
  static constexpr int kNone = -1;

  struct Entry {
    std::string text;
    LPARAM data = 0;
  };

  explicit PzItemList(PzHwnd control) : PzHwnd(control), combo_(IsOfClass("ComboBox")) {}

  int Count() const { return Ask(LB_GETCOUNT, CB_GETCOUNT); }
  void Clear() const { Ask(LB_RESETCONTENT, CB_RESETCONTENT); }
  // Before `index`, or at the end for kNone. Answers the item's index, negative on failure.
  int Insert(int index, const std::string& text, LPARAM data = 0) const;
  int Add(const std::string& text, LPARAM data = 0) const { return Insert(kNone, text, data); }
  void Remove(int index) const { Ask(LB_DELETESTRING, CB_DELETESTRING, index); }
  // Replaces all items, without scrolling.
  void SetItems(const std::vector<Entry>& items) const;

  std::string ItemText(int index) const;
  LPARAM ItemData(int index) const { return Ask(LB_GETITEMDATA, CB_GETITEMDATA, index); }
  // The first item with this data, or kNone.
  int FindData(LPARAM data) const;

  int Selection() const { return handle_ ? Ask(LB_GETCURSEL, CB_GETCURSEL) : kNone; }
  // An index without an item selects nothing.
  void Select(int index) const;

 private:
  LRESULT Ask(UINT of_list, UINT of_combo, WPARAM wparam = 0, LPARAM lparam = 0) const {
    return Send(combo_ ? of_combo : of_list, wparam, lparam);
  }

  bool combo_;
};

// A string resource with each "%s" or "%d" replaced by the next argument.
std::string FillInString(int id, std::initializer_list<std::string_view> arguments = {});
// The pieces between the "|" of a string resource.
std::vector<std::string> LoadStringList(int id);

// A message box with the exclamation icon.
void ShowWarning(HWND owner, const std::string& text, const char* caption = nullptr);
// Opens the library's help file at a topic.
void ShowHelpTopic(HWND owner, int context);

int WindowsMajorVersion();

}  // namespace pz
