/*
 * Gives a placed axis, or its line, a label or its title, a place in the painting order, and keeps
 * what the axis needs to draw that part later.
 */
#pragma once

#include "model/axes/axis.h"
#include "model/axes/axis_scene.h"
#include "plot/elements/chart_element.h"

namespace pz {

// A whole axis, which has been placed. The derived classes are the parts of one whose labels stand
// upright among the data.
class PzAxisElement : public PzChartElement {
 public:
  // Within a stage the depth decides only between elements of the same axis.
  explicit PzAxisElement(PzAxis& axis, float depth = 0);

  void Draw(PzDs3d& surface, const PzFRect& content) const override;

 protected:
  PzRef<PzAxis> axis_;

 private:
  // Final, so that the parts cannot sort by differing rules.
  bool PrecedesInStage(const PzChartElement& other) const final;
};

class PzAxisLineElement final : public PzAxisElement {
 public:
  PzAxisLineElement(PzAxis& axis, const PzFBox3& ends, float depth)
      : PzAxisElement(axis, depth), ends_(ends) {}

  void Draw(PzDs3d& surface, const PzFRect& content) const override;

 private:
  PzFBox3 ends_;
};

class PzAxisLabelElement final : public PzAxisElement {
 public:
  PzAxisLabelElement(PzAxis& axis, int level, PzRef<PzValue> value, const PzTextPose& pose,
                     float depth)
      : PzAxisElement(axis, depth), level_(level), value_(std::move(value)), pose_(pose) {}

  void Draw(PzDs3d& surface, const PzFRect& content) const override;

 private:
  int level_;
  PzRef<PzValue> value_;
  PzTextPose pose_;
};

class PzAxisTitleElement final : public PzAxisElement {
 public:
  // The title counts as depth 0, so parts of its axis with a greater depth are painted before it.
  PzAxisTitleElement(PzAxis& axis, const PzTextPose& pose) : PzAxisElement(axis), pose_(pose) {}

  void Draw(PzDs3d& surface, const PzFRect& content) const override;

 private:
  PzTextPose pose_;
};

}  // namespace pz
