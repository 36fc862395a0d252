#include "chart/selection/selection.h"

#include "chart/window/window.h"

namespace pz {
namespace {

int32_t ConstrainStep(int32_t step, int32_t low, int32_t high, int32_t min, int32_t max) {
  if (low + step < min) return min - low;
  return high + step > max ? max - high : step;
}

StdCursor CursorFor(HandleCode handle) {
  const auto [x, y] = SidesOf(handle);
  if (x == 0) return y == 0 ? PzWindow::kDefaultCursor : StdCursor::kSizeNs;
  if (y == 0) return StdCursor::kSizeWe;
  return x == y ? StdCursor::kSizeNwse : StdCursor::kSizeNesw;
}

}  // namespace

PzIPoint SidesOf(HandleCode handle) {
  switch (handle) {
    using enum HandleCode;
    case kTop: return {0, -1};
    case kBottom: return {0, 1};
    case kRight: return {1, 0};
    case kLeft: return {-1, 0};
    case kBottomRight: return {1, 1};
    case kBottomLeft: return {-1, 1};
    case kTopRight: return {1, -1};
    case kTopLeft: return {-1, -1};
    default: return {};
  }
}

PzSelection& PzSelection::operator=(const PzSelection& other) {
  editing_ = other.editing_;
  shown_ = other.shown_;
  frame_shown_ = other.frame_shown_;
  window_ = other.window_;
  handle_code_ = other.handle_code_;
  drag_ = other.drag_;
  return *this;
}

bool PzSelection::IsSelected() const { return window_ && window_->GetSelection() == this; }

PzError PzSelection::Select() {
  if (!window_) return PzError::kNotAllowed;
  window_->SetSelection(this);
  return PzError::kOk;
}

PzError PzSelection::Deselect() {
  const PzError edit = editing_ ? FinishEdit() : PzError::kOk;
  if (!IsSelected()) return PzError::kNotAllowed;
  window_->SetSelection(nullptr);
  return edit;
}

PzError PzSelection::FinishEdit() {
  editing_ = false;
  return PzError::kOk;
}

void PzSelection::Hide() {
  if (shown_) Show();
  shown_ = false;
}

PzRef<PzCursor> PzSelection::GetCursor() const {
  return PzApplication::LoadStdCursor(CursorFor(handle_code_));
}

PzIPoint PzSelection::ConstrainDelta(PzIPoint delta) const {
  if (!limit_) return delta;
  const PzIRect& frame = drag_.frame;
  return {ConstrainStep(delta.x, frame.min.x, frame.max.x, limit_->min.x, limit_->max.x),
          ConstrainStep(delta.y, frame.min.y, frame.max.y, limit_->min.y, limit_->max.y)};
}

void PzSelection::EraseFrame(void (PzSelection::*draw)(const PzIRect&, PzIPoint)) {
  if (frame_shown_) (this->*draw)(drag_.previous_frame, drag_.previous_point - drag_.press_point);
  frame_shown_ = false;
}

void PzSelection::RepaintDragFrame() {
  if (frame_shown_) DrawDragFrame(drag_.frame, drag_.current_point - drag_.press_point);
}

PzError PzSelection::CommitResize(const PzIRect& frame, bool) {
  drag_.previous_frame = std::exchange(drag_.frame, frame);
  return PzError::kOk;
}

HBRUSH PzSelection::CtlColor(HDC, HWND) { return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)); }

}  // namespace pz
