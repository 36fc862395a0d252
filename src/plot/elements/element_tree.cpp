/*
 * Collects the elements of one layout and hands them out in painting order. Adding only appends
 * and marks the list unsorted; the first read after that sorts it and then lets the data elements
 * claim those below them. Data elements are also filed by series in a map that tells whether a
 * series is stacked and which one it stands on. That map is worked out when the first data element
 * arrives and kept until Clear, so a changed series order takes effect only after a Clear.
 */
#include "plot/elements/element_tree.h"

#include <algorithm>

#include "model/sections/plot.h"
#include "model/series/series_order.h"
#include "plot/elements/axis_element.h"
#include "plot/elements/data_element.h"

namespace pz {
namespace {

PzDataElement* AsData(PzChartElement& element) {
  return element.GetStage() == PaintStage::kData ? static_cast<PzDataElement*>(&element) : nullptr;
}

}  // namespace

void PzElementTree::Clear() {
  stack_members_.clear();
  elements_.clear();
}

void PzElementTree::Add(std::unique_ptr<PzChartElement> element) {
  elements_.push_back(std::move(element));
  sorted_ = false;
}

void PzElementTree::AddData(std::unique_ptr<PzDataElement> element, const PzSeriesOrder& order) {
  // The reference outlives the move, which hands over the pointer and leaves the object where it
  // is.
  PzDataElement& added = *element;
  Add(std::move(element));
  if (stack_members_.empty()) FindStackMembers(order);
  StackMember& member = stack_members_[&added.GetSeries()];
  member.elements.push_back(&added);
  added.stacked_ = member.stacked;
  // This passes on what the series below has so far, so its elements must have been added first.
  if (member.below) added.LinkStackBelow(member.below->elements);
}

// A series stands on the last shown one before it in its group. Only stackable series share a
// group.
void PzElementTree::FindStackMembers(const PzSeriesOrder& order) {
  std::unordered_map<int, int> shown_in_group;
  for (const PzRef<PzSeries>& series : order) {
    if (!series->IsHidden()) ++shown_in_group[series->Group().index];
  }

  int group = -1;
  const StackMember* below = nullptr;
  for (const PzRef<PzSeries>& series : order) {
    const bool is_lowest = std::exchange(group, series->Group().index) != series->Group().index;
    if (is_lowest) below = nullptr;
    // With A and C shown and a hidden B between them, the group counts 2. C then has one other
    // shown and is stacked, and it stands on A, since B never becomes `below`.
    const int others_shown = shown_in_group[group] - (series->IsHidden() ? 0 : 1);
    // Later insertions into the map do not move its values, so `below` may point at them.
    StackMember& member = stack_members_[series.Get()];
    member.stacked = !is_lowest && others_shown > 0;
    member.below = below;
    if (!series->IsHidden()) below = &member;
  }
}

void PzElementTree::AddAxis(PzAxis& axis) { Add(std::make_unique<PzAxisElement>(axis)); }

void PzElementTree::AddAxisLine(PzAxis& axis, const PzFBox3& ends, float depth) {
  Add(std::make_unique<PzAxisLineElement>(axis, ends, depth));
}

void PzElementTree::AddAxisLabel(PzAxis& axis, int level, PzRef<PzValue> value,
                                 const PzTextPose& pose, float depth) {
  Add(std::make_unique<PzAxisLabelElement>(axis, level, std::move(value), pose, depth));
}

void PzElementTree::AddAxisTitle(PzAxis& axis, const PzTextPose& pose) {
  Add(std::make_unique<PzAxisTitleElement>(axis, pose));
}

std::span<const std::unique_ptr<PzChartElement>> PzElementTree::GetElements() {
  if (std::exchange(sorted_, true)) return elements_;
  // A stack that mixes bars and lines has no consistent order; a merge sort still ends in bounds.
  std::ranges::stable_sort(elements_, [](auto& a, auto& b) { return a->Precedes(*b); });
  for (const auto& element : elements_) {
    if (PzDataElement* data = AsData(*element)) data->ClaimElementsBelow();
  }
  return elements_;
}

std::vector<const PzDataElement*> PzElementTree::GetElementsOf(const PzSeries& series) {
  std::vector<const PzDataElement*> found;
  for (const auto& element : GetElements()) {
    const PzDataElement* data = AsData(*element);
    if (data && &data->GetSeries() == &series) found.push_back(data);
  }
  return found;
}

PzFRect GetAxisRect(const PzChartPlot& plot) {
  const PzAxisGeometry& x = plot.GetAxis(AxisId::kX).Geometry();
  const PzAxisGeometry& y = plot.GetAxis(AxisId::kY).Geometry();
  return PzFRect{y.InFrame(y.offset, x.offset), y.InFrame(y.End(), x.End())}.Normalize();
}

}  // namespace pz
