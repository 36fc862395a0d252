/*
 * Orders the data elements of a plot, links them into stacks and draws their labels and markers.
 * LinkStackBelow records the matching elements of the series below, and ClaimElementsBelow then
 * makes this element the one that stands on them. GetChain follows those links so that the top of
 * a chain draws the stacked parts and labels for everything under it, while the others draw only
 * their bodies. The label helpers lay a label out first, because its place depends on its size.
 */
#include "plot/elements/data_element.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"

namespace pz {
namespace {

// The middle of a label on the way from `base` to `value`, `clearance` away from the end it is at.
float GetLabelCoordinate(LabelLocation location, float base, float value, float clearance) {
  // Turns the clearance round for a falling value, so that outside stays beyond the value end.
  // With base 0, value -10 and clearance 3, a label goes to -13 by default, to -7 inside and to -3
  // at the base.
  if (value < base) clearance = -clearance;
  switch (location) {
    case LabelLocation::kBelow:
    case LabelLocation::kInside: return value - clearance;
    case LabelLocation::kCentre: return (base + value) / 2;
    case LabelLocation::kBase: return base + clearance;
    default: return value + clearance;
  }
}

}  // namespace

// The order and group are read through `series_`, as `place.series` has been moved from by then.
// The member `series_` must therefore stay declared before them. Both are copies, so later changes
// to the series do not move the element in the painting order.
PzDataElement::PzDataElement(PzElementPlace place, LabelPass label_pass)
    : PzChartElement(PaintStage::kData, place.depth),
      series_(std::move(place.series)),
      point_(place.point),
      series_depth_(place.series_depth),
      stack_order_(series_->Settings().order),
      stack_group_(series_->Group().index),
      label_pass_(label_pass) {}

bool PzDataElement::PrecedesInStage(const PzChartElement& other) const {
  return PrecedesData(static_cast<const PzDataElement&>(other));
}

std::optional<int> PzDataElement::HitTestHandles(PzDs3d& surface, PzIPoint where,
                                                 int tolerance) const {
  PzPointList handles;
  AppendHandlePoints(surface, GetPoint(), handles);
  for (const PzFPoint handle : handles.First()) {
    if (IsWithin(handle, where, tolerance)) return GetPoint();
  }
  return std::nullopt;
}

bool PzDataElement::PrecedesData(const PzDataElement& other) const {
  if (series_depth_ != other.series_depth_) return series_depth_ > other.series_depth_;
  // A point's own depth counts only between two single points. If either element shows a whole
  // series, the stack level decides next.
  if (point_ >= 0 && other.point_ >= 0 && GetDepth() != other.GetDepth()) {
    return GetDepth() > other.GetDepth();
  }
  const int level = GetStackLevel();
  const int other_level = other.GetStackLevel();
  return level != other_level ? level < other_level : stack_group_ > other.stack_group_;
}

std::span<PzDataElement* const> PzDataElement::Showing(std::span<PzDataElement* const> elements,
                                                       int point) {
  // The first element speaks for the whole series: if it shows all points, there is nothing to
  // select.
  if (point < 0 || elements.empty() || elements.front()->point_ < 0) return elements;
  // A binary search, which needs the elements in ascending order of point. Among points 0, 1, 1
  // and 3, asking for 1 gives the middle two and asking for 2 gives none.
  return std::ranges::equal_range(elements, point, {}, &PzDataElement::point_);
}

void PzDataElement::LinkStackBelow(std::span<PzDataElement* const> series_below) {
  const auto linked = Showing(series_below, point_);
  below_.assign(linked.begin(), linked.end());
  for (PzDataElement* element : below_) element->stacked_ = true;
}

// A later claim replaces an earlier one, so an element under several others belongs to the chain
// of the last that claimed it.
void PzDataElement::ClaimElementsBelow() {
  for (PzDataElement* element : below_) element->above_ = this;
}

std::vector<const PzDataElement*> PzDataElement::GetChain() const {
  std::vector<const PzDataElement*> chain;
  if (above_) return chain;
  // A stack may have thousands of series, which is too deep for recursion.
  for (std::vector<const PzDataElement*> pending{this}; !pending.empty();) {
    const PzDataElement* element = pending.back();
    pending.pop_back();
    // A hidden element is left out, but its links are still followed, so that shown ones beneath
    // it are drawn.
    if (!element->series_->IsHidden()) chain.push_back(element);
    for (const PzDataElement* below : element->below_) {
      // Several elements may list the same one below them. Following it only from its claimant
      // keeps it from being drawn twice.
      if (below->above_ == element) pending.push_back(below);
    }
  }
  // The walk went from the top down, but painting starts with the lowest.
  std::ranges::reverse(chain);
  return chain;
}

template <class Use>
void PzDataElement::WithChain(Use use) const {
  if (above_) return;
  if (below_.empty()) {  // Most elements stand alone, and need no list.
    const PzDataElement* const alone[] = {this};
    return use(std::span(alone, series_->IsHidden() ? 0 : 1));
  }
  // The list is a temporary that lasts until this call returns, so `use` must not keep the span.
  use(std::span<const PzDataElement* const>(GetChain()));
}

void PzDataElement::Draw(PzDs3d& surface, const PzFRect& content) const {
  if (!series_->IsHidden()) DrawBody(surface);
  WithChain([&](std::span<const PzDataElement* const> chain) {
    for (const PzDataElement* element : chain) element->DrawStacked(surface);
    // A second loop, so that no stacked part of the chain is painted over a label of a lower
    // element.
    for (const PzDataElement* element : chain) {
      if (element->label_pass_ == LabelPass::kWithBody) element->DrawLabels(surface, content);
    }
  });
}

void PzDataElement::DrawLabelPass(PzDs3d& surface, const PzFRect& content) const {
  WithChain([&](std::span<const PzDataElement* const> chain) {
    for (const PzDataElement* element : chain) {
      if (element->label_pass_ == LabelPass::kDeferred) element->DrawLabels(surface, content);
    }
  });
}

std::optional<PzFPoint> PzDataElement::GetBasePoint(int point) const {
  // An element of one point has only matching elements below it and takes them all; one for a
  // whole series has to look up `point`.
  const auto below = Showing(below_, point_ < 0 ? point : kAllPoints);
  if (below.empty()) return std::nullopt;
  return below.front()->GetValuePoint(point);
}

bool PzDataElement::IsWithin(PzFPoint handle, PzIPoint where, int tolerance) {
  const PzFPoint distance = handle - ToFPoint(where);
  const auto reach = static_cast<float>(tolerance);
  // The reach is a square: with a tolerance of 3, a distance of (3, -3) is a hit and (4, 0) is
  // not.
  return std::abs(distance.x) <= reach && std::abs(distance.y) <= reach;
}

void PzDataElement::DrawPointMarker(PzDs3d& surface, int point, PzFPoint where) const {
  const PzMarker& marker = series_->GetPointMarker(point);
  if (!marker.shown) return;
  const auto target = series_->RegisterHitTarget(surface, StartPage::kFill, point);
  IgnoreError(marker.Draw(surface, where));
}

bool PzDataElement::HasPointLabel(int point) const {
  return series_->GetPointLabelSettings(point).location != LabelLocation::kNone;
}

// A placement function takes a heap block, so these two ask first.
void PzDataElement::DrawPointLabel(PzDs3d& surface, int point, PzFPoint base, PzFPoint value,
                                   bool horizontal, const PzFRect& content) const {
  if (!HasPointLabel(point)) return;
  const auto along = horizontal ? &PzFPoint::x : &PzFPoint::y;
  PzFPoint target = (base + value) * 0.5f;
  // The leader line aims at the value end, halfway between the two points across the bar. An
  // upright bar from (4, 0) to (6, 10) gives (5, 10).
  target.*along = value.*along;
  DrawPointLabelAt(surface, point, target, content, [&](PzFPoint half_size, float margin) {
    PzFPoint middle = target;
    // Half the label's size is added to the margin, so that the gap is measured from its edge and
    // not its middle.
    middle.*along = GetLabelCoordinate(series_->GetPointLabelPlacement(point), base.*along,
                                       value.*along, margin + half_size.*along);
    return middle;
  });
}

void PzDataElement::DrawPointLabelAround(PzDs3d& surface, int point, PzFPoint centre,
                                         PzFPoint radii, const PzFRect& content) const {
  if (!HasPointLabel(point)) return;
  DrawPointLabelAt(surface, point, centre, content, [&](PzFPoint half_size, float margin) {
    // With a vertical radius of 10, a half height of 4 and a margin of 2, a label above has its
    // middle 16 from the centre.
    const PzFPoint reach = radii + half_size + PzFPoint{margin, margin};
    switch (series_->GetPointLabelPlacement(point)) {
      case LabelLocation::kAbove: return centre + PzFPoint{0, reach.y};
      case LabelLocation::kBelow: return centre - PzFPoint{0, reach.y};
      case LabelLocation::kLeft: return centre - PzFPoint{reach.x, 0};
      case LabelLocation::kRight: return centre + PzFPoint{reach.x, 0};
      default: return centre;
    }
  });
}

void PzDataElement::DrawPointLabelAt(PzDs3d& surface, int point, PzFPoint target,
                                     const PzFRect& content,
                                     const std::function<PzFPoint(PzFPoint, float)>& locate) const {
  const PzSeriesPointLabel& settings = series_->GetPointLabelSettings(point);
  if (settings.location == LabelLocation::kNone) return;
  PzSeriesLabel& label = series_->GetPointLabelBlock(point);
  // Must come before the size is read, as both `locate` and the corner depend on it.
  IgnoreError(label.Layout(surface));
  const PzFPoint half_size = ToFPoint(label.GetRect().Size()) * 0.5f;
  const PzFPoint corner = locate(half_size, static_cast<float>(label.GetMargin())) - half_size;

  // Stays in force until the label and its leader line have been drawn.
  const auto hit_target = series_->RegisterLabelHitTarget(surface, point);
  IgnoreError(label.PlaceAndDraw(
      surface, {ToIPoint(corner), settings.offset, settings.line, ToIPoint(target)}, content));
}

}  // namespace pz
