#pragma once

#include <optional>

#include "foundation/application/application.h"
#include "foundation/geometry/rect.h"
#include "model/hit_target.h"
#include "win/win32.h"

namespace pz {

class PzWindow;

// What of a selection the mouse has grabbed.
enum class HandleCode {
  kNone,
  kTop,
  kBottom,
  kRight,
  kLeft,
  kBottomRight,
  kBottomLeft,
  kTopRight,
  kTopLeft,
  kMove,
};

// The edges that a handle moves: on each axis -1 for the low one, 1 for the high one, or 0.
PzIPoint SidesOf(HandleCode handle);

// The course of a press, as the mouse managers record it.
struct PzDragState {
  uint32_t key_flags = 0;  // Of the last mouse message.
  PzIPoint press_point;
  PzIPoint previous_point;
  PzIPoint current_point;
  PzIRect start_frame;
  PzIRect previous_frame;
  PzIRect frame;
};

// Something in a window that can be selected, and perhaps dragged or edited. All coordinates are
// client pixels. Feedback inverts, so drawing it again removes it. The window holds its selections
// by reference; a selection does not hold its window, and is of no use once that has gone.
class PzSelection : public PzRecorded<PzSelection, PzModelSelection, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzSelection"};

  explicit PzSelection(PzWindow* window = nullptr) : window_(window) {}
  PzSelection(const PzSelection&) = delete;
  // Takes everything but the limit.
  PzSelection& operator=(const PzSelection& other);

  PzWindow* GetWindow() const { return window_; }
  void SetWindow(PzWindow* window) { window_ = window; }
  bool IsSelected() const;
  bool IsEditing() const { return editing_; }

  // Becomes the window's current selection; kNotAllowed without a window.
  virtual PzError Select();
  // Finishes an edit. kNotAllowed when it is not the current selection, as when the window has just
  // taken another.
  virtual PzError Deselect();
  // A button has gone down on it. One that does not press immediately waits for a double click.
  virtual PzError Press() { return Select(); }
  virtual bool PressesImmediately() const { return true; }
  // What a press with Ctrl held takes in place of the finer parts within this one; may be null.
  virtual PzRef<PzSelection> Refine() { return nullptr; }
  // A double click.
  virtual PzError Activate() { return BeginEdit(); }
  // Opens a property sheet, or an editor in place.
  virtual PzError BeginEdit() { return PzError::kOk; }
  virtual PzError FinishEdit();

  bool IsShown() const { return shown_; }
  virtual void Show() { shown_ = true; }
  virtual void Hide();
  // A paint has wiped the feedback out.
  void ForgetFeedback() { shown_ = false; }

  // May record the handle that lies there.
  virtual bool ContainsPoint(PzIPoint) { return false; }
  HandleCode GetHandleCode() const { return handle_code_; }
  void SetHandleCode(HandleCode code) { handle_code_ = code; }
  virtual PzRef<PzCursor> GetCursor() const;

  PzDragState& Drag() { return drag_; }
  const PzDragState& Drag() const { return drag_; }
  // What a move or a resize may not carry the frame out of.
  const std::optional<PzIRect>& GetLimit() const { return limit_; }
  void SetLimit(const PzIRect& limit) { limit_ = limit; }
  // As much of a step as the limit allows. A frame too large for it keeps to its first corner.
  virtual PzIPoint ConstrainDelta(PzIPoint delta) const;

  // `travel` is the way of the mouse since the press.
  virtual void DrawDragFrame(const PzIRect& /*frame*/, PzIPoint /*travel*/) { frame_shown_ = true; }
  virtual void DrawResizeFrame(const PzIRect& frame, PzIPoint travel) {
    DrawDragFrame(frame, travel);
  }
  // Both draw the previous frame again, if one is shown.
  void EraseDragFrame() { EraseFrame(&PzSelection::DrawDragFrame); }
  void EraseResizeFrame() { EraseFrame(&PzSelection::DrawResizeFrame); }
  // Within a paint, puts back what that has wiped out of the frame.
  void RepaintDragFrame();
  virtual void CommitDrag() {}
  virtual PzError CommitResize(const PzIRect& frame, bool changed);

  virtual PzError Cut() { return PzError::kOk; }
  virtual PzError Copy() { return PzError::kOk; }
  virtual PzError Clear() { return PzError::kOk; }
  virtual PzError Paste() { return PzError::kOk; }
  virtual void OnKeyDown(int /*key*/) {}
  virtual void OnWindowSize() {}
  // The background of an editor in place.
  virtual HBRUSH CtlColor(HDC dc, HWND control);

  void OnHit(const PzHitRecord&) override {}

 protected:
  bool editing_ = false;
  bool shown_ = false;
  bool frame_shown_ = false;

 private:
  void EraseFrame(void (PzSelection::*draw)(const PzIRect&, PzIPoint));

  PzWindow* window_;
  HandleCode handle_code_ = HandleCode::kNone;
  PzDragState drag_;
  std::optional<PzIRect> limit_;
};

}  // namespace pz
