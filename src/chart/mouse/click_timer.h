#pragma once

#include "chart/selection/selection.h"

namespace pz {

// A press that waits out the double-click time. There is one mouse, so there is one at most.
class PzClickTimer {
 public:
  static PzClickTimer& Instance();

  // Presses the selection when the time is up. If the system has no timer to give, the press goes
  // on waiting for the mouse.
  void Start(PzWindow& window, PzRef<PzSelection> selection);
  bool IsRunning(const PzWindow& window) const { return window_ == &window; }
  // Answers the selection that has been waiting in this window, or null.
  PzRef<PzSelection> Stop(const PzWindow& window);
  // Whether a click there would be no double click. The timer must be running.
  bool OutsideDoubleClickRect(PzIPoint point) const;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

  PzWindow* window_ = nullptr;
  HWND handle_ = nullptr;
  PzRef<PzSelection> selection_;
};

}  // namespace pz
