#pragma once

#include "foundation/values/value.h"
#include "model/axes/axis_placement.h"

namespace pz {

class PzAxis;

// Where a text stands in the plot box: the arguments of PzMatrix4::SetAxisOrientation for the plane
// whose origin is the first corner of its block.
struct PzTextPose {
  PzFPoint3 anchor;
  Dimension plane = Dimension::kX;
  Dimension direction = Dimension::kY;
};

// The depth-ordered scene of a plot, as its axes fill it. Points are in the plot box's frame.
class PzAxisScene {
 public:
  // An axis as one element, to be drawn with PzAxis::Draw.
  virtual void AddAxis(PzAxis& axis) = 0;

  // The parts of an axis whose labels stand upright among the data, to be drawn with
  // PzAxis::DrawLinePart, DrawLabelPart and DrawTitlePart. A title's depth is 0.
  virtual void AddAxisLine(PzAxis& axis, const PzFBox3& ends, float depth) = 0;
  virtual void AddAxisLabel(PzAxis& axis, int level, PzRef<PzValue> value, const PzTextPose& pose,
                            float depth) = 0;
  virtual void AddAxisTitle(PzAxis& axis, const PzTextPose& pose) = 0;

 protected:
  ~PzAxisScene() = default;
};

}  // namespace pz
