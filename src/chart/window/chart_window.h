#pragma once

#include "pzchart/base.h"
#include "win/win32.h"

namespace pz {

// The owner of a window of the class "PzChWin", which is registered while any such owner has one.
// The window passes its messages to PzChWinProc.
class PzChartWindow {
 public:
  PzChartWindow() = default;
  PzChartWindow(const PzChartWindow&) = delete;
  ~PzChartWindow() { Destroy(); }

  // A visible child of `parent`, or a pop-up without one, of no size. Null when it cannot be made.
  HWND Create(HWND parent);
  // Until this is called the system handles the window's messages.
  void ConnectTo(PzChHandle chart);
  void Destroy();

 private:
  HWND window_ = nullptr;
  PzChHandle chart_ = 0;
};

}  // namespace pz
