// The managers that a window has while nothing is being dragged.
#pragma once

#include "chart/mouse/mouse_manager.h"
#include "foundation/object/ref.h"

namespace pz {

class PzSelection;

// A press selects, a double click activates, and the cursor tells what lies under it.
class PzSelectManager : public PzMouseManager {
 public:
  static PzSelectManager& Instance();

  void OnLButtonDown(PzWindow& window, const PzMouseEvent& event) override;
  void OnLButtonDblClk(PzWindow& window, const PzMouseEvent& event) override;
  void OnMouseMove(PzWindow& window, const PzMouseEvent& event) override;
  void OnKeyPress(PzWindow& window, int key) final;
  void OnKeyRelease(PzWindow& window, int key) final;

 protected:
  virtual PzRef<PzSelection> FindPressed(PzWindow& window, const PzMouseEvent& event);
  virtual void Press(PzWindow& window, PzSelection& selection);

 private:
  void FollowControlKey(PzWindow& window, uint32_t key_flags);
};

// For charts. Some parts wait for a double click before they are pressed, Ctrl reaches through the
// data to the plot, and the right button opens the format menu.
class PzChSelectManager final : public PzSelectManager {
 public:
  static PzChSelectManager& Instance();

  void End(PzWindow& window) override;
  void OnLButtonDown(PzWindow& window, const PzMouseEvent& event) override;
  void OnLButtonDblClk(PzWindow& window, const PzMouseEvent& event) override;
  void OnRButtonDown(PzWindow& window, const PzMouseEvent& event) override;
  void OnMouseMove(PzWindow& window, const PzMouseEvent& event) override;

 private:
  PzRef<PzSelection> FindPressed(PzWindow& window, const PzMouseEvent& event) override;
  void Press(PzWindow& window, PzSelection& selection) override;
};

// Shows the cursor that the selection asks for, or without one the usual one.
void ShowCursorFor(const PzSelection* selection);

}  // namespace pz
