#pragma once

#include "chart/mouse/mouse_manager.h"

namespace pz {

class PzChPlotSelection;

// Whole degrees.
struct PzTurn {
  int rotation = 0;
  int elevation = 0;

  bool operator==(const PzTurn&) const = default;
};

// Turns a 3D view: a drag across the plot's width through all its rotations, and one down its
// height from level to overhead. Until the release only an outline turns.
class PzChRotateManager final : public PzMouseManager {
 public:
  enum class Range { kFullTurn, kQuarter, kReversedQuarter };

  static PzChRotateManager& Instance();

  // Installs the manager in the window whose pressed selection this is.
  void BeginRotate(PzChPlotSelection& selection, PzTurn start, Range range);
  void OnMouseMove(PzWindow& window, const PzMouseEvent& event) override;
  void OnLButtonUp(PzWindow& window, const PzMouseEvent& event) override;

 private:
  PzTurn turn_;  // As last shown.
  Range range_ = Range::kFullTurn;
};

}  // namespace pz
