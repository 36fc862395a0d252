#pragma once

#include <cstdint>

#include "foundation/geometry/point.h"

namespace pz {

class PzWindow;

struct PzMouseEvent {
  PzIPoint point;          // Client pixels.
  uint32_t key_flags = 0;  // The system's MK_ bits.
};

// How a window takes the mouse: selecting, dragging, resizing or rotating. Each kind has one
// instance, which all windows share. The window outlives every call.
class PzMouseManager {
 public:
  // The window has installed this manager.
  virtual void Begin(PzWindow&) {}
  // The window changes managers, gives up its press or goes away: forget it, and stop its timer.
  virtual void End(PzWindow&) {}

  virtual void OnLButtonDown(PzWindow&, const PzMouseEvent&) {}
  virtual void OnLButtonUp(PzWindow&, const PzMouseEvent&) {}
  virtual void OnLButtonDblClk(PzWindow&, const PzMouseEvent&) {}
  virtual void OnRButtonDown(PzWindow&, const PzMouseEvent&) {}
  virtual void OnMouseMove(PzWindow&, const PzMouseEvent&) {}
  // VK_SHIFT or VK_CONTROL.
  virtual void OnKeyPress(PzWindow&, int /*key*/) {}
  virtual void OnKeyRelease(PzWindow&, int /*key*/) {}

 protected:
  ~PzMouseManager() = default;
};

}  // namespace pz
