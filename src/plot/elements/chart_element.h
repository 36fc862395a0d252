#pragma once

#include "foundation/geometry/rect.h"

namespace pz {

class PzDs3d;

// The elements of a plot are painted stage by stage. Each stage holds one family of classes.
enum class PaintStage {
  kAxesBehindWalls,
  kBase,
  kAxesBehindData,
  kData,
  kAxesOverData,
};

// Something that a layout has left to be drawn. It lives in the chart's element tree until the next
// layout, and its place in the painting order never changes.
class PzChartElement {
 public:
  PzChartElement(const PzChartElement&) = delete;
  virtual ~PzChartElement() = default;

  PaintStage GetStage() const { return stage_; }
  // Grows away from the viewer.
  float GetDepth() const { return depth_; }
  // Elements of which neither precedes the other are painted in the order they were added.
  bool Precedes(const PzChartElement& other) const {
    return stage_ != other.stage_ ? stage_ < other.stage_ : PrecedesInStage(other);
  }

  // Whether a flat plot cuts the element off at the ends of its axes.
  virtual bool IsClipped() const { return false; }
  // `content` is the plot's rectangle in the chart's plane, which labels do not leave.
  virtual void Draw(PzDs3d& surface, const PzFRect& content) const = 0;
  // Follows when all elements have been drawn, and is never clipped.
  virtual void DrawLabelPass(PzDs3d&, const PzFRect& /*content*/) const {}

 protected:
  PzChartElement(PaintStage stage, float depth) : stage_(stage), depth_(depth) {}

  virtual bool PrecedesInStage(const PzChartElement& other) const { return depth_ > other.depth_; }

 private:
  PaintStage stage_;
  float depth_;
};

}  // namespace pz
