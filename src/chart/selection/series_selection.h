#pragma once

#include "chart/selection/handle_selection.h"
#include "model/series/series.h"

namespace pz {

// One point of a series. A slice of a pie or a doughnut can be pulled out.
class PzChDataPointSelection : public PzCopyable<PzChDataPointSelection, PzChHandleSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChDataPointSelection"};

  using PzCopyable::PzCopyable;

  PzError Press() override;
  void DrawDragFrame(const PzIRect& frame, PzIPoint travel) final;
  void CommitDrag() final;

 protected:
  void GetHandlePoints(PzDs3d& surface, PzPointList& points) const override;

 private:
  void PastePicture(PzRef<PzPict> picture) final;
};

// All points of a series, and its entry in the legend. Once it is selected, a single click on one
// of the points goes on to select that.
class PzChSeriesSelection final : public PzCopyable<PzChSeriesSelection, PzChDataPointSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChSeriesSelection"};

  using PzCopyable::PzCopyable;

  void OnHit(const PzHitRecord& hit) override;
  bool ContainsPoint(PzIPoint point) override;
  PzError Press() override;

 private:
  void GetHandlePoints(PzDs3d& surface, PzPointList& points) const override;
  bool MayShowHandle(const PzDs3d& surface, PzIPoint handle) const override;

  int hit_point_ = kAllPoints;
};

}  // namespace pz
