// The elements of plots whose X positions are values or angles.
#pragma once

#include "plot/elements/polyline_elements.h"

namespace pz {

// A line between two value axes. Its markers are cut off at their ends too.
class PzXY2dElement final : public PzPolyline2dElement {
 public:
  using PzPolyline2dElement::PzPolyline2dElement;

 private:
  void DrawLabels(PzDs3d& surface, const PzFRect& content) const override;
  void DrawGuideLines(PzDs3d& surface) const override;
};

// A flat line or area about the origin, from which its guide lines start.
template <class Flat>
class PzAroundPole final : public Flat {
 public:
  using Flat::Flat;

  bool IsClipped() const override { return false; }
  std::optional<PzFPoint> GetBasePoint(int) const override { return PzFPoint{}; }
  std::optional<PzFPoint> GetValuePoint(int point) const override {
    const PzLinePoint* found = this->FindPoint(point);
    return found && !found->IsMissing() ? std::optional(found->marker) : std::nullopt;
  }

 private:
  void DrawLabels(PzDs3d& surface, const PzFRect& content) const override {
    this->DrawPointLabelsAround(surface, content);
    this->DrawMarkers(surface);
  }
};

using PzPolar2dElement = PzAroundPole<PzPolyline2dElement>;
using PzRadar2dElement = PzAroundPole<PzPolygon2dElement>;

// One bubble. Larger ones lie behind smaller ones, whatever their series.
class PzBubble2dElement final : public PzDataElement {
 public:
  // The guide lines run to the x and to the y of `baseline`.
  PzBubble2dElement(PzElementPlace place, const PzEllipse& bubble, PzFPoint baseline)
      : PzDataElement(std::move(place), LabelPass::kDeferred),
        bubble_(bubble),
        baseline_(baseline) {}

  void AppendHandlePoints(PzDs3d& surface, int point, PzPointList& handles) const override;
  std::optional<int> HitTest(PzDs3d& surface, PzIPoint where, int tolerance) const override {
    return HitTestHandles(surface, where, tolerance);
  }

 private:
  bool PrecedesData(const PzDataElement& other) const override;
  void DrawBody(PzDs3d& surface) const override;
  void DrawLabels(PzDs3d& surface, const PzFRect& content) const override;

  PzEllipse bubble_;
  PzFPoint baseline_;
};

}  // namespace pz
