/*
 * Turns the lines of filled series into closed polygons. The area method takes its base from the
 * stack's outline and joins it to its own line through OutlineBetween. The step method makes a
 * rectangle for each dated point and lets Staircase merge them. Both replace the outline with
 * their own upper edge, so the series of a group have to be built from the bottom up.
 */
#include "plot/methods/area_methods.h"

#include <algorithm>
#include <cmath>

#include "model/axes/axis.h"
#include "plot/methods/area_outline.h"

namespace pz {
namespace {

// The range need not hold 0: on an axis from 10 to 50 this is the level of 10.
float GetZeroLevel(const PzAxis& axis) { return axis.ValueToCoordinate(axis.GetRange().Clamp(0)); }

// Joins rectangles that follow each other from left to right into clockwise polygons.
class Staircase {
 public:
  void Add(const PzFRect& step) {
    if (!Touches(step)) Close();
    top_.insert(top_.end(), {{step.min.x, step.max.y}, step.max});
    bottom_.insert(bottom_.end(), {step.min, {step.max.x, step.min.y}});
  }

  std::vector<PzPolygon> Finish() {
    Close();
    return std::move(polygons_);
  }

 private:
  // The steps have to meet in height as well: one from 0 to 50 and a next from 60 to 80 become
  // separate polygons.
  bool Touches(const PzFRect& step) const {
    constexpr float kReach = 0.5f;
    return !top_.empty() && std::abs(top_.back().x - step.min.x) < kReach &&
           top_.back().y >= step.min.y - kReach && bottom_.back().y <= step.max.y + kReach;
  }

  void Close() {
    if (top_.empty()) return;
    PzPolygon& polygon = polygons_.emplace_back();
    // The bottom was gathered from left to right, so it is added backwards to lead the ring home.
    top_.insert(top_.end(), bottom_.rbegin(), bottom_.rend());
    for (const PzFPoint corner : top_) polygon.push_back(corner);
    top_.clear();
    bottom_.clear();
  }

  std::vector<PzFPoint> top_;
  std::vector<PzFPoint> bottom_;
  std::vector<PzPolygon> polygons_;
};

}  // namespace

PzLinePoint PzAreaMethod::GetVertex(const Pass& pass, int point) const {
  PzLinePoint vertex = PzLineMethod::GetVertex(pass, point);
  // The cell was already stacked as 0, so the point lies on the series below. An undated point
  // stays missing, as it has no place along X.
  if (vertex.state == PzLinePoint::kEmpty) vertex.state = PzLinePoint::kPresent;
  return vertex;
}

PzPolygon PzAreaMethod::GetBaseLine(const Pass& pass) {
  PzPolygon base = pass.series.Group().stack->outline.First();
  if (base.empty()) {
    const int last = pass.x.GetMajorCount() - (pass.x.IsOnTicks() ? 0 : 1);
    for (const int category : {0, last}) {
      base.push_back(
          PzFPoint{pass.InPlane(pass.x.IndexToCoordinate(category)), GetZeroLevel(pass.y)});
    }
  }
  // OutlineBetween needs a base that runs to the right, also where the axis runs to the left.
  if (base[0].x > base[base.size() - 1].x) std::ranges::reverse(base);
  return base;
}

void PzAreaMethod::FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const {
  PzPolylineShape& shape = element.Shape();
  // This copy has to be made before TraceStackedRuns clears the outline.
  const PzPolygon base = GetBaseLine(pass);
  std::vector<Station> dated = WalkRightwards(pass, shape);
  // Left in, these points would split the area into several runs.
  std::erase_if(dated, [&](const Station& at) { return shape.points[at.point].IsMissing(); });
  for (const PzPolygon& line : TraceStackedRuns(pass, dated, shape)) {
    shape.path.NewPart() = OutlineBetween(line, base);
  }
}

void PzStepMethod::FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const {
  constexpr float kLeastHeight = 0.1f;
  PzPolylineShape& shape = element.Shape();
  ClampToValueRange(pass, shape);
  shape.baseline.y = GetZeroLevel(pass.y);
  const float half_width = pass.x.Geometry().division_spacing / 2;
  PzPolygonList& outline = pass.series.Group().stack->outline;
  outline.Clear();

  Staircase stairs;
  for (const auto& [point, place] : WalkRightwards(pass, shape)) {
    // An empty cell still gets its step, at the amount it has with 0 added.
    if (shape.points[point].state == PzLinePoint::kUndated) continue;
    const auto [x, y] = place;
    PzFRect step{{x - half_width, element.GetBasePoint(point)->y}, {x + half_width, y}};
    // A step without height would enclose nothing, so it gets a little.
    if (step.Normalize().Height() == 0) step.max.y += kLeastHeight;
    stairs.Add(step);
    outline.Add(PzFPoint{step.min.x, step.max.y});
    outline.Add(step.max);
  }
  shape.path.SetParts(stairs.Finish());
}

}  // namespace pz
