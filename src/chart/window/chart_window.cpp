#include "chart/window/chart_window.h"

#include <utility>

#include "pzchart/window.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr char kClassName[] = "PzChWin";
constexpr int kHandleWord = 0;

constinit int class_users = 0;

PzChHandle ChartOf(HWND window) {
  return static_cast<PzChHandle>(GetWindowLongA(window, kHandleWord));
}

LRESULT CALLBACK PzChWinClassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The chart may be deleted, or have moved to another window.
  const PzChHandle chart = ChartOf(window);
  return PzChGetHWND(chart) == window ? PzChWinProc(chart, window, message, wparam, lparam, 0)
                                      : DefWindowProcA(window, message, wparam, lparam);
}

// A failure shows when the window is made.
void PzChRegisterWindowClass() {
  if (class_users++ > 0) return;
  const WNDCLASSA description{.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS,
                              .lpfnWndProc = PzChWinClassProc,
                              .cbWndExtra = sizeof(PzChHandle),
                              .hInstance = ResourceModule(),
                              .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                              .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                              .lpszClassName = kClassName};
  RegisterClassA(&description);
}

void PzChUnregisterWindowClass() {
  if (--class_users == 0) UnregisterClassA(kClassName, ResourceModule());
}

}  // namespace

HWND PzChartWindow::Create(HWND parent) {
  PzChRegisterWindowClass();
  const DWORD style = (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_BORDER;
  window_ = CreateWindowExA(0, kClassName, nullptr, style, 0, 0, 0, 0, parent, nullptr,
                            ResourceModule(), nullptr);
  if (!window_) PzChUnregisterWindowClass();
  return window_;
}

void PzChartWindow::ConnectTo(PzChHandle chart) {
  chart_ = chart;
  if (window_) SetWindowLongA(window_, kHandleWord, static_cast<LONG>(chart));
}

void PzChartWindow::Destroy() {
  const HWND window = std::exchange(window_, nullptr);
  if (!window) return;
  // Its parent may have taken it along, and the handle may by now be another window's.
  if (ChartOf(window) == chart_) DestroyWindow(window);
  PzChUnregisterWindowClass();
}

}  // namespace pz
