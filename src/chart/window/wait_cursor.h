#pragma once

#include "foundation/application/application.h"
#include "win/win32.h"

namespace pz {

// Shows the hourglass for as long as this lives, unless the host has switched cursors off.
class [[nodiscard]] PzWaitCursor {
 public:
  PzWaitCursor() {
    if (!PzApplication::TheApplication().IsCursorEnabled()) return;
    previous_ = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (!previous_) previous_ = LoadCursorA(nullptr, IDC_ARROW);
  }
  PzWaitCursor(const PzWaitCursor&) = delete;
  ~PzWaitCursor() {
    if (previous_) SetCursor(previous_);
  }

 private:
  HCURSOR previous_ = nullptr;
};

}  // namespace pz
