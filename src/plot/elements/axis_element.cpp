/*
 * Chooses the painting stage of an axis from its geometry, orders axes within a stage and leaves
 * the drawing, whole or by part, to the axis itself.
 */
#include "plot/elements/axis_element.h"

namespace pz {
namespace {

// Runs once, at construction, so the geometry must be settled before an element is made.
PaintStage StageOf(const PzAxis& axis) {
  const PzAxisGeometry& geometry = axis.Geometry();
  if (geometry.facing == Facing::kAway) return PaintStage::kAxesBehindWalls;
  const bool stays_on_its_edge = !geometry.builds_elements && !axis.Settings().manual_intersection;
  return geometry.facing == Facing::kViewer && stays_on_its_edge ? PaintStage::kAxesBehindData
                                                                 : PaintStage::kAxesOverData;
}

}  // namespace

PzAxisElement::PzAxisElement(PzAxis& axis, float depth)
    : PzChartElement(StageOf(axis), depth), axis_(&axis) {}

// Axes come in the order of their ids, but the X axis last.
bool PzAxisElement::PrecedesInStage(const PzChartElement& other) const {
  const AxisId id = axis_->GetId();
  // The cast holds because elements are compared here only within one stage, which has one family
  // of classes.
  const AxisId other_id = static_cast<const PzAxisElement&>(other).axis_->GetId();
  // Two parts of one axis go by depth, the farther first.
  if (id == other_id) return PzChartElement::PrecedesInStage(other);
  return id != AxisId::kX && (other_id == AxisId::kX || id < other_id);
}

void PzAxisElement::Draw(PzDs3d& surface, const PzFRect&) const { axis_->Draw(surface); }

void PzAxisLineElement::Draw(PzDs3d& surface, const PzFRect&) const {
  axis_->DrawLinePart(surface, ends_);
}

void PzAxisLabelElement::Draw(PzDs3d& surface, const PzFRect&) const {
  axis_->DrawLabelPart(surface, level_, value_, pose_);
}

void PzAxisTitleElement::Draw(PzDs3d& surface, const PzFRect&) const {
  axis_->DrawTitlePart(surface, pose_);
}

}  // namespace pz
