#pragma once

#include "chart/selection/handle_selection.h"

namespace pz {

// An axis or its grid, its labels, or its title. None can be dragged, or takes a picture.
class PzChAxisSelection final : public PzCopyable<PzChAxisSelection, PzChHandleSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChAxisSelection"};

  using PzCopyable::PzCopyable;

  PzError Paste() override { return PzError::kOk; }

 private:
  void GetHandlePoints(PzDs3d& surface, PzPointList& points) const override;
};

}  // namespace pz
