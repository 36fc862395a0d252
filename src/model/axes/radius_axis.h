// The value axes that run from the centre of polar and radar plots outwards.
#pragma once

#include "model/axes/value_axis.h"

namespace pz {

// Drawn once along each major spoke, with circles for a grid. It scales by magnitudes, and puts a
// negative value on the other side of the centre.
class PzValuePolarAxis : public PzCopyable<PzValuePolarAxis, PzValueAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzValuePolarAxis"};

  // The partner is the other axis of the same plot. Without one there are no spokes.
  explicit PzValuePolarAxis(const PzAxis* angle_axis = nullptr) : angle_axis_(angle_axis) {}

  bool HasTitle() const override { return false; }
  float ValueToPosition(const PzAxis& axis, double value) const override;
  float IndexToPosition(const PzAxis& axis, int index) const override;
  void IncludeValue(double value) override;
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;
  // Of tick marks and circles that fall on the same device pixels, one is drawn.
  void DrawAxis(PzAxisCanvas& canvas) const override;
  void DrawGrid(PzDs3d& surface, const PzAxis& axis) const override;
  void DrawLabels(PzAxisCanvas& canvas) const override;
  void GetSelectionOutline(const PzDs3d& surface, const PzAxis& axis,
                           PzPointList& points) const override;
  void GetGridOutline(const PzDs3d& surface, const PzAxis& axis,
                      PzPointList& points) const override;

 protected:
  // From a tick to the first corner of its label, whose tick mark reaches `mark` to either side.
  virtual PzFPoint GetLabelOffset(float angle, PzFPoint size, float mark) const;

 private:
  void DrawGridLine(PzDs3d& surface, const PzAxis& axis, const PzTick& tick) const override;

  const PzAxis* angle_axis_;
};

// The same with a plain scale, whose minimum lies at the centre.
class PzValueRadarAxis final : public PzCopyable<PzValueRadarAxis, PzValuePolarAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzValueRadarAxis"};

  explicit PzValueRadarAxis(const PzAxis* angle_axis = nullptr) : PzCopyable(angle_axis) {}

  float ValueToPosition(const PzAxis& axis, double value) const override {
    return PzValueAxis::ValueToPosition(axis, value);
  }
  float IndexToPosition(const PzAxis& axis, int index) const override {
    return PzValueAxis::IndexToPosition(axis, index);
  }
  void IncludeValue(double value) override { PzValueAxis::IncludeValue(value); }
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override {
    PzValueAxis::MeasureLabels(surface, axis, context);
  }

 private:
  PzFPoint GetLabelOffset(float angle, PzFPoint size, float mark) const override;
};

}  // namespace pz
