#pragma once

#include <array>

#include "model/axes/axis.h"
#include "plot/painters/plot_boxes.h"

namespace pz {

// The ways in which the four axes are arranged on the plot box.
enum class AxisLayout {
  kFlat,
  kBox,  // On the edges nearest the viewer.
  kOblique,
  kSidewaysFlat,  // These three have the categories running down, and the values across.
  kSidewaysBox,
  kSidewaysOblique,
  kPolar,            // From the crossing point, which is the centre.
  kCrossing,         // Like kBox, but through the crossing point.
  kObliqueCrossing,  // The same, seen obliquely.
};

// An edge of the boxes, as an axis uses it.
struct PzBoxEdge {
  // Where one coordinate comes from.
  enum Source { kPlotMin, kPlotMax, kOuterMin, kOuterMax, kCrossing };

  PzAxisDirections directions;
  // Of the start of the line, which runs from there to the far side of the plot box.
  std::array<Source, 3> origin;
  PzBoxSide label_side;           // Of the inset.
  Dimension grid;                 // The direction of the grid lines.
  bool grid_from_origin = false;  // Rather than across the plot box alone.
};

// The place of one axis during one layout.
class PzBoxPlacement final : public PzAxisPlacement {
 public:
  // `boxes` outlive the placement. The angles are degrees, as the viewer sees the box; any rotation
  // will do.
  PzBoxPlacement(PzPlotBoxes& boxes, AxisLayout layout, AxisId axis, float rotation,
                 float elevation);

  PzAxisDirections GetDirections() const override { return edge_.directions; }
  PzFPoint3 GetOrigin() const override;
  float GetOffset() const override;
  float GetLength() const override;
  float GetAcrossExtent() const override;
  PzAxisFrame GetLineFrame() const override { return MakeFrame(edge_.directions.labels); }
  PzAxisFrame GetGridFrame() const override { return MakeFrame(edge_.grid); }

  bool GrowStart(float room) override;
  bool GrowEnd(float room) override;
  bool GrowAcross(float room) override;
  void ClearEnd() override;

 private:
  enum Request { kStart, kEnd, kAcross };

  void MoveToCrossing(bool seen_from_low);
  // Into the upright plane through the line, below it.
  void StandLabelsUp();
  // The side of the plot box that the line runs to.
  PzBoxSide GetEndSide() const;
  PzAxisFrame MakeFrame(Dimension across) const;
  bool Grow(Request request, PzBoxSide side, float room);
  bool GrowBothSides(PzBoxSide side, float room);

  PzPlotBoxes& boxes_;
  AxisLayout layout_;
  PzBoxEdge edge_;
  bool is_radial_ = false;
  bool is_crossing_ = false;
  std::array<bool, 3> has_just_grown_{true, true, true};  // By request.
};

}  // namespace pz
