// The managers that carry the pressed selection's frame along until the button comes up.
#pragma once

#include "chart/mouse/mouse_manager.h"

namespace pz {

class PzSelection;

// Ignores the mouse until it has gone a few pixels from the press. The release gives the window
// its default manager back before the selection hears of it.
class PzFrameManager : public PzMouseManager {
 public:
  void Begin(PzWindow&) final { has_started_ = false; }
  void OnMouseMove(PzWindow& window, const PzMouseEvent& event) final;
  void OnLButtonUp(PzWindow& window, const PzMouseEvent& event) final;

 private:
  virtual void Start(PzSelection&) const {}
  virtual void Follow(PzSelection& selection, PzIPoint point) const = 0;
  virtual void Finish(PzSelection& selection, PzIPoint point) const = 0;

  bool has_started_ = false;
};

class PzDragManager final : public PzFrameManager {
 public:
  static PzDragManager& Instance();

 private:
  void Start(PzSelection& selection) const override;
  void Follow(PzSelection& selection, PzIPoint point) const override;
  void Finish(PzSelection& selection, PzIPoint point) const override;
};

// Moves the edges that meet at the handle.
class PzResizeManager final : public PzFrameManager {
 public:
  static PzResizeManager& Instance();

 private:
  void Follow(PzSelection& selection, PzIPoint point) const override;
  void Finish(PzSelection& selection, PzIPoint point) const override;
};

}  // namespace pz
