#pragma once

#include "foundation/geometry/point.h"
#include "model/axes/axis_painter.h"

namespace pz {

class PzValue;

// A scale of numbers, with a label at each major tick and, when it is automatic, as many round
// divisions as its labels have room for.
class PzValueAxis : public PzCopyable<PzValueAxis, PzAxisPainter> {
 public:
  static constexpr PzClassInfo kClass{"PzValueAxis"};

  ScaleKind GetScaleKind() const override;
  int GetTypeNameId() const override;
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;
  bool LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement, bool shown) override;
  void FinishScale(PzAxis& axis) override;
  void PrepareScale(PzAxis& axis) override;

 protected:
  void DrawTickMark(PzAxisCanvas& canvas, const PzTick& tick) const override;
  PzRef<PzValue> MakeTickLabel(const PzTick& tick) const;
  // From the line to the nearest labels.
  static float GetLabelGap(const PzAxis& axis);
  // Draws a label of `size` that starts at `along` and stands `distance` from the line.
  static void DrawLabelBeside(PzAxisCanvas& canvas, int level, PzRef<PzValue> value, PzIPoint size,
                              float along, float distance);

 private:
  void MeasureTickLabels(PzDs3d& surface, PzAxisScaleBlock& block);
  void FitMajorCount(PzDs3d& surface, const PzAxis& axis, PzAxisScaleBlock& block);

  PzIPoint label_size_{1, 1};  // Holds every label.
};

// An axis of XY and bubble charts, which always stands where it crosses the other.
class PzXYAxis final : public PzCopyable<PzXYAxis, PzValueAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzXYAxis"};

  bool CrossesOnRequestOnly() const override { return false; }
};

// An axis of XYZ charts, which has neither mark nor label where the three cross.
class PzXYZAxis final : public PzCopyable<PzXYZAxis, PzValueAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzXYZAxis"};

 private:
  void DrawTickMark(PzAxisCanvas& canvas, const PzTick& tick) const override;
};

}  // namespace pz
