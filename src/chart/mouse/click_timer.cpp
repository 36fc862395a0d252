/*
 * Delays a press until a second click can no longer make it a double click. Start replaces a press
 * that is still waiting, and Stop ends the wait and hands the selection back. The window pointer
 * marks the timer as running.
 */
#include "chart/mouse/click_timer.h"

#include <cstdlib>
#include <new>

#include "chart/window/window.h"

namespace pz {
namespace {

constexpr UINT_PTR kTimerId = 32;
constexpr UINT kGraceMilliseconds = 10;

}  // namespace

PzClickTimer& PzClickTimer::Instance() {
  static PzClickTimer timer;
  return timer;
}

void PzClickTimer::Start(PzWindow& window, PzRef<PzSelection> selection) {
  if (window_) Stop(*window_);
  window_ = &window;
  handle_ = window.GetHwnd();
  selection_ = std::move(selection);
  if (handle_) SetTimer(handle_, kTimerId, GetDoubleClickTime() + kGraceMilliseconds, OnTimer);
}

PzRef<PzSelection> PzClickTimer::Stop(const PzWindow& window) {
  if (!IsRunning(window)) return nullptr;
  if (handle_) KillTimer(handle_, kTimerId);
  window_ = nullptr;
  return std::move(selection_);
}

bool PzClickTimer::OutsideDoubleClickRect(PzIPoint point) const {
  const PzIPoint travel = point - selection_->Drag().press_point;
  return std::abs(travel.x) >= GetSystemMetrics(SM_CXDOUBLECLK) ||
         std::abs(travel.y) >= GetSystemMetrics(SM_CYDOUBLECLK);
}

void CALLBACK PzClickTimer::OnTimer(HWND handle, UINT, UINT_PTR, DWORD) {
  PzClickTimer& timer = Instance();
  const PzRef<PzWindow> window = timer.window_;  // The host's handler may let go of it.
  // A timer message already queued can still arrive after KillTimer, when no press is waiting.
  if (!window || handle != timer.handle_) return;
  try {
    // Stop clears the state before the press runs, so code called by the press may start the timer
    // again.
    IgnoreError(timer.Stop(*window)->Press());
  } catch (const std::bad_alloc&) {
    // The click is lost.
  }
}

}  // namespace pz
