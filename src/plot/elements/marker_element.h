#pragma once

#include "plot/elements/data_element.h"

namespace pz {

// The marker of one point in the plot box. It is drawn even when the series' markers are off.
class PzMarker3dElement final : public PzDataElement {
 public:
  // The guide line runs to the height `floor`.
  PzMarker3dElement(PzElementPlace place, const PzFPoint3& position, float floor)
      : PzDataElement(std::move(place), LabelPass::kDeferred), position_(position), floor_(floor) {}

  void AppendHandlePoints(PzDs3d& surface, int point, PzPointList& handles) const override;
  std::optional<int> HitTest(PzDs3d& surface, PzIPoint where, int tolerance) const override {
    return HitTestHandles(surface, where, tolerance);
  }

 private:
  void DrawBody(PzDs3d& surface) const override;

  PzFPoint3 position_;
  float floor_;
};

}  // namespace pz
