#pragma once

#include "chart/mouse/rotate_manager.h"
#include "chart/selection/handle_selection.h"

namespace pz {

// The title, the footnote or the legend. Moving it, or resizing it by one of its eight handles,
// gives the section a custom location.
class PzChSectionSelection : public PzCopyable<PzChSectionSelection, PzChHandleSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChSectionSelection"};

  using PzCopyable::PzCopyable;

  PzError Press() override;
  // Anywhere in the section, or on a handle.
  bool ContainsPoint(PzIPoint point) final;
  void DrawDragFrame(const PzIRect& frame, PzIPoint travel) final;
  void CommitDrag() final;
  PzError CommitResize(const PzIRect& frame, bool changed) final;

 protected:
  void GetHandlePoints(PzDs3d& surface, PzPointList& points) const override;

 private:
  void PastePicture(PzRef<PzPict> picture) final;
  // Moves each edge of the section as far as that of the frame has moved.
  void FollowFrame(const PzIRect& frame);
};

// The plot, whose 3D view is turned by a drag with Ctrl held.
class PzChPlotSelection final : public PzCopyable<PzChPlotSelection, PzChSectionSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzChPlotSelection"};

  using PzCopyable::PzCopyable;

  PzRef<PzSelection> Refine() override;
  PzError Press() override;
  PzRef<PzCursor> GetCursor() const override;

  // The rotation of a turn counts from the start of the quadrant in which the drag began.
  void InvertRotationFrame(PzTurn turn);
  void ApplyRotation(PzTurn turn);

 private:
  void GetHandlePoints(PzDs3d& surface, PzPointList& points) const override;

  bool IsControlDown() const { return Drag().key_flags & MK_CONTROL; }
  PzChRotateManager::Range GetRotationRange() const;

  float quadrant_base_ = 0;
};

}  // namespace pz
