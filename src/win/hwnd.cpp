#include "win/hwnd.h"

#include "resources/dialogs_ids.h"
#include "win/resources.h"
#include "win/system_text.h"

namespace pz {

std::vector<PzHwnd> PzHwnd::Children() const {
  std::vector<PzHwnd> children;
  for (HWND child = GetWindow(handle_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.emplace_back(child);
  }
  return children;
}

bool PzHwnd::IsOfClass(const char* name) const {
  char own[64];
  return GetClassNameA(handle_, own, sizeof own) && lstrcmpiA(own, name) == 0;
}

void PzHwnd::PostCommand(int id, int code, HWND control) const {
  if (!handle_) return;
  PostMessageA(handle_, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

std::string PzHwnd::Text() const {
  // Some controls report their length in characters, and each may take two bytes.
  std::string text(2 * GetWindowTextLengthA(handle_) + 1, '\0');
  text.resize(GetWindowTextA(handle_, text.data(), text.size()));
  return text;
}

void PzHwnd::Focus() const {
  if (handle_) SetFocus(handle_);
}

void PzHwnd::Invalidate() const {
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

RECT PzHwnd::ClientRect() const {
  RECT rect{};
  GetClientRect(handle_, &rect);
  return rect;
}

RECT PzHwnd::ScreenRect() const {
  RECT rect{};
  GetWindowRect(handle_, &rect);
  return rect;
}

RECT PzHwnd::Placement() const {
  RECT rect = ScreenRect();
  if (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD) {
    MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

void PzHwnd::Place(const RECT& rect) const {
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // Giving a combo box the height it seems to have would take the room for its list away.
  const RECT old = ScreenRect();
  if (Width(old) == Width(rect) && Height(old) == Height(rect)) flags |= SWP_NOSIZE;
  SetWindowPos(handle_, nullptr, rect.left, rect.top, Width(rect), Height(rect), flags);
}

void PzHwnd::CenterOnDesktop() const {
  const RECT desktop = PzHwnd(GetDesktopWindow()).ClientRect();
  RECT rect = ScreenRect();
  OffsetRect(&rect, (Width(desktop) - Width(rect)) / 2 - rect.left,
             (Height(desktop) - Height(rect)) / 2 - rect.top);
  Place(rect);
}

int PzItemList::Insert(int index, const std::string& text, LPARAM data) const {
  if (!handle_) return kNone;
  index = Ask(LB_INSERTSTRING, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  if (index >= 0) Ask(LB_SETITEMDATA, CB_SETITEMDATA, index, data);
  return index;
}

std::string PzItemList::ItemText(int index) const {
  const LRESULT length = Ask(LB_GETTEXTLEN, CB_GETLBTEXTLEN, index);
  if (length <= 0) return {};
  std::string text(2 * length + 1, '\0');
  Ask(LB_GETTEXT, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.c_str();
}

int PzItemList::FindData(LPARAM data) const {
  for (int i = 0, count = Count(); i < count; ++i) {
    if (ItemData(i) == data) return i;
  }
  return kNone;
}

void PzItemList::SetItems(const std::vector<Entry>& items) const {
  const int top = Ask(LB_GETTOPINDEX, CB_GETTOPINDEX);
  Clear();
  for (const auto& [text, data] : items) Add(text, data);
  Ask(LB_SETTOPINDEX, CB_SETTOPINDEX, top);
}

void PzItemList::Select(int index) const {
  Ask(LB_SETCURSEL, CB_SETCURSEL, index >= 0 && index < Count() ? index : kNone);
}

std::string FillInString(int id, std::initializer_list<std::string_view> arguments) {
  std::string text = LoadResourceString(id).value_or("");
  size_t position = 0;
  for (std::string_view argument : arguments) {
    position = text.find('%', position);
    if (position == std::string::npos) break;
    text.replace(position, 2, argument);
    position += argument.size();
  }
  return text;
}

std::vector<std::string> LoadStringList(int id) {
  const std::optional<std::string> list = LoadResourceString(id);
  if (!list) return {};
  std::vector<std::string> pieces(1);
  bool trail_byte = false;  // One of these may look like the separator.
  for (char byte : *list) {
    if (byte == '|' && !trail_byte) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
    trail_byte = !trail_byte && IsLeadByte(byte);
  }
  return pieces;
}

void ShowWarning(HWND owner, const std::string& text, const char* caption) {
  MessageBoxA(owner, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

void ShowHelpTopic(HWND owner, int context) {
  if (const auto file = LoadResourceString(IDS_HELP_FILE)) {
    WinHelpA(owner, file->c_str(), HELP_CONTEXT, context);
  }
}

int WindowsMajorVersion() { return LOBYTE(GetVersion()); }

}  // namespace pz
