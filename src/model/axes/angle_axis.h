// The axes that run around polar and radar plots. Their positions are angles in degrees, and their
// intervals linear ones.
#pragma once

#include <vector>

#include "foundation/geometry/point3.h"
#include "foundation/values/value.h"
#include "model/axes/axis_painter.h"

namespace pz {

// A unit vector of the plot's plane.
PzFPoint3 DirectionOf(float degrees);
// The major divisions of an angle axis as they are drawn: at least one, and none below a degree.
int CountSectors(const PzAxis& angle_axis);

// A full turn in sectors, with a label and a spoke at each minor division.
class PzPolarAxis : public PzCopyable<PzPolarAxis, PzAxisPainter> {
 public:
  static constexpr PzClassInfo kClass{"PzPolarAxis"};

  // The partner is the other axis of the same plot. Without one nothing is drawn.
  explicit PzPolarAxis(const PzAxis* radius_axis = nullptr) : radius_axis_(radius_axis) {}

  int GetTypeNameId() const override;
  bool HasTitle() const override { return false; }
  float ValueToPosition(const PzAxis& axis, double degrees) const override;
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;
  bool LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement, bool shown) override;
  // The radius axis draws the major spokes.
  void DrawAxis(PzAxisCanvas&) const override {}
  void DrawLabels(PzAxisCanvas& canvas) const override;
  void DrawGrid(PzDs3d& surface, const PzAxis& axis) const override;
  void GetSelectionOutline(const PzDs3d& surface, const PzAxis& axis,
                           PzPointList& points) const override;
  void GetGridOutline(const PzDs3d& surface, const PzAxis& axis,
                      PzPointList& points) const override;

 protected:
  // Takes the labels of the divisions, from angle 0 on.
  void SetLabels(PzDs3d& surface, const PzAxis& axis, std::vector<PzRef<PzValue>> labels);
  // Whether each label is drawn at the size of the largest.
  virtual bool HasUniformLabels() const { return true; }

 private:
  // The directions of the minor divisions, with or without those that are major ones too.
  std::vector<PzFPoint3> GetSpokes(const PzAxis& axis, bool with_major) const;

  const PzAxis* radius_axis_;
  std::vector<PzRef<PzValue>> labels_;
  PzIPoint largest_label_;
};

// One spoke for each data point, labelled with its name.
class PzRadarAxis final : public PzCopyable<PzRadarAxis, PzPolarAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzRadarAxis"};

  explicit PzRadarAxis(const PzAxis* radius_axis = nullptr) : PzCopyable(radius_axis) {}

  int GetTypeNameId() const override;
  float IndexToPosition(const PzAxis& axis, int index) const override;
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;

 private:
  bool HasUniformLabels() const override { return false; }
};

}  // namespace pz
