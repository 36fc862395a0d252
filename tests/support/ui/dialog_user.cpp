// The script runs on a fiber of its own, which a timer resumes. A timer fires in every modal loop,
// and only when nothing else is waiting, so no test depends on how fast the machine is.

#include "support/ui/dialog_user.h"

#include <gtest/gtest.h>

#include <utility>

#include "resources/dialogs_ids.h"
#include "support/graphics/canvas.h"
#include "support/local_text.h"

namespace pz::test {
namespace {

constexpr char kDialogClass[] = "#32770";
constexpr char kMenuClass[] = "#32768";

// A timer callback gets no pointer of ours, so OnIdle finds the user here. Null outside Run, and
// there is room for only one Run at a time.
DialogUser* current_user = nullptr;

// A modal dialog disables its owner, so asking for an enabled window passes over the dialogs
// beneath it. The thread check keeps out windows of other programs.
PzHwnd FrontWindow(const char* window_class, bool visible = true) {
  for (const PzHwnd& window : PzHwnd(GetDesktopWindow()).Children()) {
    const HWND handle = window.Handle();
    if (window.IsOfClass(window_class) && window.IsEnabled() &&
        (IsWindowVisible(handle) != FALSE) == visible &&
        GetWindowThreadProcessId(handle, nullptr) == GetCurrentThreadId()) {
      return window;
    }
  }
  return nullptr;
}

std::string Utf8(const std::string& local) {
  std::wstring wide(local.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, local.data(), local.size(), wide.data(), wide.size()));
  // A UTF-16 unit takes at most three bytes in UTF-8; a surrogate pair takes four for its two
  // units.
  std::string utf8(3 * wide.size(), '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), utf8.data(), utf8.size(),
                                  nullptr, nullptr));
  return utf8;
}

// Sending returns only when the control has dealt with the message, which may be after a whole
// modal dialog. Call it on the window fiber, through Do.
void PressMouse(PzHwnd control) {
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
    control.Send(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(2, 2));
  }
}

}  // namespace

// `open` may run a modal loop of its own, in which the timer drives the script, or return at once;
// the loop below then carries the script to its end.
void DialogUser::Run(std::function<void()> open, std::function<void(DialogUser&)> script) {
  DialogUser user;
  user.script_ = std::move(script);
  // A thread must be a fiber itself before it can switch to another.
  user.window_fiber_ = ConvertThreadToFiber(nullptr);
  user.script_fiber_ = CreateFiber(0, RunScript, &user);
  current_user = &user;
  // Away from any menu, which would follow the pointer.
  SetCursorPos(0, 0);
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnIdle);
  open();
  for (MSG message; !user.finished_ && GetMessageA(&message, nullptr, 0, 0) > 0;) {
    DispatchMessageA(&message);
  }
  // The timer goes first, as its callback uses the current user and the script's fiber.
  KillTimer(nullptr, timer);
  current_user = nullptr;
  DeleteFiber(user.script_fiber_);
  ConvertFiberToThread();
}

void DialogUser::RunScript(void* parameter) {
  auto& user = *static_cast<DialogUser*>(parameter);
  user.script_(user);
  user.finished_ = true;
  // A fiber function that returns ends its thread, so this switches away for good: once
  // `finished_` is set, OnIdle no longer comes back here.
  SwitchToFiber(user.window_fiber_);
}

void DialogUser::OnIdle(HWND, UINT, UINT_PTR, DWORD) {
  // A new dialog shows itself only when it finds no message at all.
  if (!current_user || FrontWindow(kDialogClass, /*visible=*/false)) return;
  DialogUser& user = *current_user;
  // With the script over, nobody else would close a window that still keeps a modal loop going.
  if (user.finished_) return user.CloseLeftovers();
  SwitchToFiber(user.script_fiber_);
  // The action may open a modal loop in which OnIdle runs again. Taking it out of `action_`
  // beforehand keeps that inner call from running it a second time.
  if (user.action_) std::exchange(user.action_, nullptr)();
}

// Closes one window at a time, a menu before the dialog under it; later ticks take care of the
// rest.
void DialogUser::CloseLeftovers() const {
  if (Menu()) {
    ADD_FAILURE() << "A menu was left open";
    EndMenu();
  } else if (Dialog()) {
    ADD_FAILURE() << "A dialog was left open: " << Caption() << " " << Text(IDC_LABEL);
    Dialog().PostCommand(IDCANCEL);
  }
}

// For the script's fiber only. Returns at a later tick, when no new dialog is waiting to show
// itself, but not necessarily after the action has ended: if that opened a modal dialog, the
// script goes on inside its loop.
void DialogUser::Do(std::function<void()> action) {
  action_ = std::move(action);
  SwitchToFiber(window_fiber_);
}

PzHwnd DialogUser::Dialog() const { return FrontWindow(kDialogClass); }

PzHwnd DialogUser::Menu() const { return FrontWindow(kMenuClass); }

std::string DialogUser::Caption() const { return Utf8(Dialog().Text()); }

std::string DialogUser::Text(int id) const { return Utf8(Item(id).Text()); }

// A failure does not stop the script, which continues with a null window.
PzHwnd DialogUser::UsableItem(int id) const {
  const PzHwnd item = Item(id);
  if (item.IsEnabled() && IsWindowVisible(item.Handle())) return item;
  ADD_FAILURE() << "Control " << id << " of \"" << Caption() << "\" cannot be used";
  return nullptr;
}

void DialogUser::Click(int id) {
  const PzHwnd item = UsableItem(id);
  Do([item] { PressMouse(item); });
}

void DialogUser::ClickTab(int index) { Click(IDC_FIRST_TAB + index); }

void DialogUser::Type(int id, const std::string& text) {
  const PzHwnd edit = UsableItem(id);
  // Focus is a step of its own, so the messages that it causes are handled before the text
  // changes.
  Do([edit] { edit.Focus(); });
  Do([edit, text] { edit.SetText(Local(text)); });
}

void DialogUser::Choose(int id, int index) {
  const PzItemList list(UsableItem(id));
  EXPECT_LT(index, list.Count()) << "in control " << id;
  Do([list] { list.Focus(); });
  list.Select(index);
  // Posts the notification that a choice by hand would bring. LBN_SELCHANGE has the same value, so
  // it suits a list box as well.
  Do([list, id] { list.Parent().PostCommand(id, CBN_SELCHANGE, list.Handle()); });
}

void DialogUser::Press(int key) {
  // The focus is looked up when each step runs, so the release goes to the window that has it by
  // then.
  Do([key] { PostMessageA(GetFocus(), WM_KEYDOWN, key, 1); });
  Do([key] { PostMessageA(GetFocus(), WM_KEYUP, key, 1 | MAKELPARAM(0, KF_UP | KF_REPEAT)); });
}

std::string DialogUser::DismissMessage() {
  const PzHwnd box = Dialog();
  // The library's own dialogs all have a Cancel button.
  if (!box || IsWindowVisible(box.Item(IDCANCEL).Handle())) return {};
  // Read before the box is closed, since Text looks for the dialog in front.
  const std::string text = Text(IDC_LABEL);
  Do([box] { box.PostCommand(IDOK); });
  return text;
}

void DialogUser::DropDown(int id) {
  const PzHwnd picker = UsableItem(id);
  // If the control shows its menu while handling the press, Send does not return until the menu
  // closes; the script meanwhile resumes from the menu's loop.
  Do([picker] { picker.Send(WM_LBUTTONDOWN, MK_LBUTTON); });
}

void DialogUser::PickCommand(int command) {
  const auto menu = reinterpret_cast<HMENU>(Menu().Send(MN_GETHMENU));
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    if (GetMenuItemID(menu, position) != static_cast<UINT>(command)) continue;
    // The first Down selects the first item and separators are skipped: position 3 with a
    // separator at 2 takes three presses. This counts on nothing being selected yet, hence the
    // pointer moved away in Run.
    for (int step = 0; step <= position; ++step) {
      if (GetMenuState(menu, step, MF_BYPOSITION) & MF_SEPARATOR) continue;
      PostMessageA(Menu().Handle(), WM_KEYDOWN, VK_DOWN, 1);
    }
    return Do([this] { PostMessageA(Menu().Handle(), WM_KEYDOWN, VK_RETURN, 1); });
  }
  ADD_FAILURE() << "No open menu has command " << command;
}

void DialogUser::Pick(int id, int command) {
  DropDown(id);
  PickCommand(command);
}

void DialogUser::Screenshot(const std::string& name) const {
  const PzHwnd window = Menu() ? Menu() : Dialog();
  const RECT rect = window.ScreenRect();
  const Canvas canvas(Width(rect), Height(rect));
  // A window DC covers the caption and borders too, as the screen rectangle does.
  const HDC dc = GetWindowDC(window.Handle());
  BitBlt(canvas.Dc(), 0, 0, Width(rect), Height(rect), dc, 0, 0, SRCCOPY);
  ReleaseDC(window.Handle(), dc);
  canvas.Save(name);
}

// The child takes the frame's handle as its parent, so the frame must be created first.
HostWindow::HostWindow()
    : frame(CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 20, 20, 500, 400, nullptr,
                            nullptr, nullptr, nullptr)),
      child(CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 500, 400, frame.Handle(),
                            nullptr, nullptr, nullptr)) {}

}  // namespace pz::test
