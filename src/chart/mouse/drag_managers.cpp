/*
 * Lets the user move or resize a selection by a frame that follows the mouse. PzFrameManager takes
 * the mouse events and passes them on as Start, Follow and Finish, which decide what becomes of
 * the frame. Points and frames are kept in the selection's drag state. Each step erases the old
 * frame before changing it, since erasing needs the frame as it was drawn.
 */
#include "chart/mouse/drag_managers.h"

#include <algorithm>
#include <cstdlib>

#include "chart/mouse/select_managers.h"
#include "chart/window/window.h"

namespace pz {
namespace {

// Pixels.
constexpr int kDeadZone = 3;
constexpr int kSmallestFrame = 3;

// Takes the frame that is on the screen away, and moves the frame on to the point.
void EraseAndStep(PzSelection& selection, PzIPoint point) {
  PzDragState& drag = selection.Drag();
  drag.previous_point = std::exchange(drag.current_point, point);
  drag.previous_frame = drag.frame;
  selection.EraseDragFrame();
  // The frame moves by the travel since the last point, not since the press, after the selection
  // has constrained it.
  drag.frame = drag.frame.Moved(selection.ConstrainDelta(point - drag.previous_point));
}

// `side` is negative for the low edge, positive for the high one, and 0 for neither.
void MoveEdge(int side, int32_t travel, int32_t& low, int32_t& high) {
  // The moving edge stops short of the fixed one: with low 10, high 50 and travel 60, low becomes
  // 47 and not 70, so the frame cannot turn inside out.
  if (side < 0) low = std::min(low + travel, high - kSmallestFrame);
  if (side > 0) high = std::max(high + travel, low + kSmallestFrame);
}

void EraseAndResize(PzSelection& selection, PzIPoint point) {
  PzDragState& drag = selection.Drag();
  drag.previous_point = std::exchange(drag.current_point, point);
  drag.previous_frame = drag.frame;
  selection.EraseResizeFrame();

  const PzIPoint side = SidesOf(selection.GetHandleCode());
  const PzIPoint travel = point - drag.press_point;
  // Each step starts again from the first frame with the whole travel since the press. An edge
  // that was stopped at the smallest size thus meets the pointer again when that comes back.
  drag.frame = drag.start_frame;
  MoveEdge(side.x, travel.x, drag.frame.min.x, drag.frame.max.x);
  MoveEdge(side.y, travel.y, drag.frame.min.y, drag.frame.max.y);
  // Comes after the edges have moved, so the limit has the last word even over the smallest size.
  if (selection.GetLimit()) drag.frame.ClipTo(*selection.GetLimit());
}

}  // namespace

void PzFrameManager::OnMouseMove(PzWindow& window, const PzMouseEvent& event) {
  const PzRef<PzSelection> selection = window.GetPressedSelection();
  if (!selection) return;
  if (!has_started_) {
    const PzIPoint travel = event.point - selection->Drag().press_point;
    // A travel of 3 pixels is still a click; 4 in either direction begins the drag. After that the
    // zone no longer counts, so the frame can return to its start.
    if (std::abs(travel.x) <= kDeadZone && std::abs(travel.y) <= kDeadZone) return;
    has_started_ = true;
    Start(*selection);
  }
  Follow(*selection, event.point);
  ShowCursorFor(selection.Get());
}

void PzFrameManager::OnLButtonUp(PzWindow& window, const PzMouseEvent& event) {
  // This reference keeps the selection for Finish after the press has been cancelled.
  const PzRef<PzSelection> selection = window.GetPressedSelection();
  window.CancelPress();
  if (selection) Finish(*selection, event.point);
}

PzDragManager& PzDragManager::Instance() {
  static constinit PzDragManager manager;
  return manager;
}

// The selection is hidden while its frame is dragged, and Finish may have to show it again.
void PzDragManager::Start(PzSelection& selection) const { selection.Hide(); }

void PzDragManager::Follow(PzSelection& selection, PzIPoint point) const {
  EraseAndStep(selection, point);
  selection.DrawDragFrame(selection.Drag().frame, point - selection.Drag().press_point);
}

void PzDragManager::Finish(PzSelection& selection, PzIPoint point) const {
  // Erases the last frame and draws no new one, so none is left on the screen.
  EraseAndStep(selection, point);
  // A drag that changes nothing brings no paint that would show it again.
  if (!selection.IsShown() && selection.IsSelected() && selection.GetWindow()->IsActive()) {
    selection.Show();
  }
  selection.CommitDrag();
}

PzResizeManager& PzResizeManager::Instance() {
  static constinit PzResizeManager manager;
  return manager;
}

void PzResizeManager::Follow(PzSelection& selection, PzIPoint point) const {
  EraseAndResize(selection, point);
  selection.DrawResizeFrame(selection.Drag().frame, point - selection.Drag().press_point);
}

void PzResizeManager::Finish(PzSelection& selection, PzIPoint point) const {
  EraseAndResize(selection, point);
  const PzIRect frame = selection.Drag().frame;
  // The flag tells the selection whether the frame differs from the one it started with.
  IgnoreError(selection.CommitResize(frame, frame != selection.Drag().start_frame));
}

}  // namespace pz
