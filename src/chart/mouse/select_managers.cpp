#include "chart/mouse/select_managers.h"

#include "chart/chart.h"
#include "chart/mouse/click_timer.h"

namespace pz {

void ShowCursorFor(const PzSelection* selection) {
  const PzRef<PzCursor> cursor =
      selection ? selection->GetCursor() : PzApplication::LoadStdCursor(PzWindow::kDefaultCursor);
  IgnoreError(PzApplication::TheApplication().SetCursor(cursor.Get()));
}

PzSelectManager& PzSelectManager::Instance() {
  static constinit PzSelectManager manager;
  return manager;
}

PzRef<PzSelection> PzSelectManager::FindPressed(PzWindow& window, const PzMouseEvent& event) {
  return window.HitTest(event.point);
}

void PzSelectManager::Press(PzWindow&, PzSelection& selection) { IgnoreError(selection.Press()); }

void PzSelectManager::OnLButtonDown(PzWindow& window, const PzMouseEvent& event) {
  const PzRef<PzSelection> selection = FindPressed(window, event);
  window.SetPressedSelection(selection);
  if (!selection) return window.SetSelection(nullptr);

  PzDragState& drag = selection->Drag();
  drag.key_flags = event.key_flags;
  drag.press_point = drag.previous_point = drag.current_point = event.point;
  drag.start_frame = drag.previous_frame = drag.frame;
  Press(window, *selection);
}

void PzSelectManager::OnLButtonDblClk(PzWindow& window, const PzMouseEvent& event) {
  const PzRef<PzSelection> selection = window.GetSelection();
  if (!selection) return;
  selection->Drag().key_flags = event.key_flags;
  IgnoreError(selection->Activate());
}

void PzSelectManager::OnMouseMove(PzWindow& window, const PzMouseEvent& event) {
  const PzRef<PzSelection> selection = window.SelectionAt(event.point);
  if (selection) selection->Drag().key_flags = event.key_flags;
  ShowCursorFor(selection.Get());
}

void PzSelectManager::OnKeyPress(PzWindow& window, int key) {
  if (key == VK_CONTROL) FollowControlKey(window, MK_CONTROL);
}

void PzSelectManager::OnKeyRelease(PzWindow& window, int key) {
  if (key == VK_CONTROL) FollowControlKey(window, 0);
}

void PzSelectManager::FollowControlKey(PzWindow& window, uint32_t key_flags) {
  const PzIPoint position = PzWindow::GetCursorPosition();
  if (PzWindow::WindowFromScreenPoint(position) != &window) return;
  OnMouseMove(window, {window.ScreenToClient(position), key_flags});
}

PzChSelectManager& PzChSelectManager::Instance() {
  static constinit PzChSelectManager manager;
  return manager;
}

void PzChSelectManager::End(PzWindow& window) { PzClickTimer::Instance().Stop(window); }

PzRef<PzSelection> PzChSelectManager::FindPressed(PzWindow& window, const PzMouseEvent& event) {
  if (event.key_flags & MK_CONTROL) {
    const PzRef<PzSelection> section = window.SelectionAt(event.point);
    if (PzRef<PzSelection> refined = section ? section->Refine() : nullptr) return refined;
  }
  return PzSelectManager::FindPressed(window, event);
}

void PzChSelectManager::Press(PzWindow& window, PzSelection& selection) {
  if (selection.PressesImmediately()) return PzSelectManager::Press(window, selection);
  PzClickTimer::Instance().Start(window, &selection);
}

void PzChSelectManager::OnLButtonDown(PzWindow& window, const PzMouseEvent& event) {
  if (PzClickTimer::Instance().IsRunning(window)) return OnLButtonDblClk(window, event);
  PzSelectManager::OnLButtonDown(window, event);
}

void PzChSelectManager::OnLButtonDblClk(PzWindow& window, const PzMouseEvent& event) {
  PzClickTimer::Instance().Stop(window);
  PzSelectManager::OnLButtonDblClk(window, event);
}

void PzChSelectManager::OnRButtonDown(PzWindow& window, const PzMouseEvent& event) {
  auto& chart = static_cast<PzChart&>(window);
  const auto format_menu = ChartUiDLL::Table().format_menu;
  if (chart.Options().allow_user_changes && format_menu) format_menu(chart, event.point);
}

void PzChSelectManager::OnMouseMove(PzWindow& window, const PzMouseEvent& event) {
  PzClickTimer& timer = PzClickTimer::Instance();
  if (!timer.IsRunning(window)) return PzSelectManager::OnMouseMove(window, event);
  if (!timer.OutsideDoubleClickRect(event.point)) return;
  // The press may start a drag, of which this is the first step.
  IgnoreError(timer.Stop(window)->Press());
  if (PzMouseManager* manager = window.GetMouseManager()) manager->OnMouseMove(window, event);
}

}  // namespace pz
