#pragma once

#include "plot/methods/line_method.h"

namespace pz {

// Fills what lies between the series' line and that of the series below, or else the level of 0. An
// empty cell adds nothing to the stack, and leaves no gap.
class PzAreaMethod final : public PzLineMethod {
 public:
  using PzLineMethod::PzLineMethod;

 private:
  bool IsFilled() const override { return true; }
  PzLinePoint GetVertex(const Pass& pass, int point) const override;
  void FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const override;

  static PzPolygon GetBaseLine(const Pass& pass);
};

// A rectangle as wide as its category for each point, on top of the same point of the series below.
// Those that touch make one polygon.
class PzStepMethod final : public PzLineMethod {
 public:
  using PzLineMethod::PzLineMethod;

 private:
  bool IsFilled() const override { return true; }
  void FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const override;
};

}  // namespace pz
