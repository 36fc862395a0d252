#pragma once

#include <functional>
#include <string>

#include "win/hwnd.h"

namespace pz::test {

// Works whichever dialog is in front. Each action returns once the dialogs have nothing left to do,
// even if it has opened another one, and fails the test on a missing or disabled control. Texts are
// UTF-8.
class DialogUser {
 public:
  // Runs `open`, which shows modal dialogs, while `script` works them. The test fails if the script
  // leaves a dialog or a menu open.
  static void Run(std::function<void()> open, std::function<void(DialogUser&)> script);

  // Null when none is open.
  PzHwnd Dialog() const;
  PzHwnd Item(int id) const { return Dialog().Item(id); }
  std::string Caption() const;
  std::string Text(int id) const;
  int FocusedId() const { return PzHwnd(GetFocus()).Id(); }

  void Click(int id);
  void ClickTab(int index);
  // Replaces an edit's text.
  void Type(int id, const std::string& text);
  // An item of a list or combo box.
  void Choose(int id, int index);
  // A key for whatever has the focus, or for the open menu.
  void Press(int key);

  // The text of the message box in front, which is then closed; empty when there is none.
  std::string DismissMessage();

  // The window of the open menu, if any.
  PzHwnd Menu() const;
  // Opens a picker's menu.
  void DropDown(int id);
  // Moves to the item of the open menu that has this command, and takes it.
  void PickCommand(int command);
  void Pick(int id, int command);

  // Anything else that may open a dialog.
  void Do(std::function<void()> action);

  // Writes `name`.bmp of the open menu, else of the dialog, into the build folder.
  void Screenshot(const std::string& name) const;

 private:
  static void CALLBACK RunScript(void* user);
  static void CALLBACK OnIdle(HWND, UINT, UINT_PTR, DWORD);
  void CloseLeftovers() const;
  PzHwnd UsableItem(int id) const;

  std::function<void(DialogUser&)> script_;
  std::function<void()> action_;
  void* script_fiber_ = nullptr;
  void* window_fiber_ = nullptr;
  bool finished_ = false;
};

// A visible top-level window with a child, as a host gives its chart.
class HostWindow {
 public:
  HostWindow();
  HostWindow(const HostWindow&) = delete;
  ~HostWindow() { DestroyWindow(frame.Handle()); }

  PzHwnd frame;
  PzHwnd child;
};

}  // namespace pz::test
