#pragma once

#include "chart/selection/handle_selection.h"

namespace pz {

class PzSeriesLabel;

// The label of a series or of a point, which a drag moves from its anchor, within the plot.
class PzChLabelSelection final : public PzCopyable<PzChLabelSelection, PzChHandleSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChLabelSelection"};

  using PzCopyable::PzCopyable;

  PzError Press() override;
  void DrawDragFrame(const PzIRect& frame, PzIPoint travel) override;
  void CommitDrag() override;

 private:
  void GetHandlePoints(PzDs3d& surface, PzPointList& points) const override;
  void PastePicture(PzRef<PzPict> picture) override;

  // As much of the way as keeps the outline within the plot.
  PzIPoint ConstrainLabelDelta(PzIPoint travel) const;
  // In twips along the label's own edges. Nothing for a label that has no area on the screen.
  std::optional<PzIPoint> ComputeLabelOffset(const PzSeriesLabel& label, PzIPoint travel) const;

  // Both as they were at the press.
  std::vector<PzFPoint> outline_;
  PzIRect plot_rect_;
};

}  // namespace pz
