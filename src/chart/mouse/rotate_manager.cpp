#include "chart/mouse/rotate_manager.h"

#include <algorithm>

#include "chart/mouse/select_managers.h"
#include "chart/selection/section_selection.h"
#include "chart/window/window.h"

namespace pz {
namespace {

constexpr int kQuarterDegrees = 90;
constexpr int kFullDegrees = 360;

int DegreesFor(int32_t travel, int32_t extent, int degrees_per_extent) {
  return extent > 0 ? travel * degrees_per_extent / extent : 0;
}

PzRef<PzChPlotSelection> GetPressedPlot(const PzWindow& window) {
  return dynamic_cast<PzChPlotSelection*>(window.GetPressedSelection().Get());
}

}  // namespace

PzChRotateManager& PzChRotateManager::Instance() {
  static constinit PzChRotateManager manager;
  return manager;
}

void PzChRotateManager::BeginRotate(PzChPlotSelection& selection, PzTurn start, Range range) {
  selection.GetWindow()->SetMouseManager(this);
  turn_ = start;
  range_ = range;
  ShowCursorFor(&selection);
  selection.InvertRotationFrame(turn_);
}

void PzChRotateManager::OnMouseMove(PzWindow& window, const PzMouseEvent& event) {
  const PzRef<PzChPlotSelection> selection = GetPressedPlot(window);
  if (!selection) return;
  PzDragState& drag = selection->Drag();
  PzIPoint travel = event.point - drag.current_point;
  if (range_ == Range::kReversedQuarter) travel.x = -travel.x;

  const PzIPoint extent = drag.start_frame.Size();
  const bool limited = range_ != Range::kFullTurn;
  PzTurn turn = turn_;
  turn.rotation += DegreesFor(travel.x, extent.x, limited ? kQuarterDegrees : kFullDegrees);
  if (limited) turn.rotation = std::clamp(turn.rotation, 0, kQuarterDegrees - 1);
  turn.elevation += DegreesFor(travel.y, extent.y, kQuarterDegrees);
  turn.elevation = std::clamp(turn.elevation, 0, kQuarterDegrees);
  if (turn == turn_) return;  // Small moves add up until they make a degree.

  selection->InvertRotationFrame(std::exchange(turn_, turn));
  selection->InvertRotationFrame(turn_);
  drag.previous_point = std::exchange(drag.current_point, event.point);
}

void PzChRotateManager::OnLButtonUp(PzWindow& window, const PzMouseEvent&) {
  const PzRef<PzChPlotSelection> selection = GetPressedPlot(window);
  window.CancelPress();
  if (!selection) return;
  selection->InvertRotationFrame(turn_);
  selection->ApplyRotation(turn_);
}

}  // namespace pz
