/*
 * Divides an axis into slots for data points or series, and fits levels of labels to them.
 * MeasureLabels comes first: it sets the number of divisions and rebuilds levels_ with the groups
 * and their text sizes. LayoutLabels then thins and turns the labels, asks the placement for room
 * and records each level's depth, which the drawing methods read. It answers whether the plot box
 * must be fitted again. While levels_ is empty, no room is asked for and no labels are drawn.
 */
#include "model/axes/category_axis.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/axes/axis_canvas.h"
#include "resources/axes_ids.h"

namespace pz {
namespace {

constexpr float kMargin = PzAxis::kLabelMargin;

// Between neighbouring labels. A backdrop brings its own.
int GetGap(const PzAxis& axis) {
  constexpr int kBareGap = 60;
  const PzAxisScaleBlock* block = axis.FindLabelLevel(0);
  return block && block->GetBackdrop() && block->GetBackdrop()->IsVisible() ? 0 : kBareGap;
}

// A label that is wider than its slot keeps to the end where the labelled category begins.
VerticalAlignment AlignToCategory(const PzAxisGeometry& geometry, TextOrientation orientation) {
  const bool forwards = geometry.signs.direction > 0;
  // Text that reads upwards has its top towards the start of a forward axis, hence kTop. Reversing
  // the axis or using another orientation swaps the end; doing both restores it.
  return forwards == (orientation == TextOrientation::kUp) ? VerticalAlignment::kTop
                                                           : VerticalAlignment::kBottom;
}

}  // namespace

PzCategoryAxis::PzCategoryAxis(LabelKind kind, std::vector<int32_t> index_map)
    : kind_(kind), index_map_(std::move(index_map)) {}

int PzCategoryAxis::GetTypeNameId() const { return IDS_CATEGORY_AXIS_NAME; }

TickStyle PzCategoryAxis::GetDefaultTickStyle() const { return TickStyle::kOutside; }

int PzCategoryAxis::GetLabelLevelCount(const PzChartDataSource& source) const {
  // At least one level, because LayoutLabels takes an empty levels_ to mean no labels and would
  // skip the spacing too.
  return std::max(source.GetLabelLevelCount(kind_), 1);
}

float PzCategoryAxis::ValueToPosition(const PzAxis& axis, double value) const {
  return IndexToPosition(axis, TruncateToInt(value));
}

float PzCategoryAxis::IndexToPosition(const PzAxis& axis, int index) const {
  // Category 2 lies at division 2 on the ticks, or at 2.5, the middle of its slot, between them.
  return GetInterval() ? GetInterval()->DivisionPosition(index + (axis.IsOnTicks() ? 0 : 0.5)) : 0;
}

std::vector<PzCategoryAxis::Group> PzCategoryAxis::ReadGroups(const PzChartDataSource& source,
                                                              int count, int level) const {
  std::vector<PzValue*> labels(source.GetCount(kind_));
  for (size_t index = 0; index < labels.size(); ++index) {
    labels[index] = source.GetLabel(kind_, static_cast<int>(index), level);
    // A map may pick a data index that has no label. With labels at 0 and 4 only, index 3 takes
    // the label of 0, carried along through 1 and 2.
    if (!labels[index] && index > 0 && !index_map_.empty()) labels[index] = labels[index - 1];
  }

  std::vector<Group> groups;
  for (int first = 0; first < count; first += groups.back().span) {
    const auto index =
        static_cast<size_t>(std::ssize(index_map_) > first ? index_map_[first] : first);
    // At least 1, so that the loop advances, and no more than what is left: with 5 categories, a
    // span of 4 from category 3 becomes 2.
    const int span =
        std::clamp(source.GetLabelSpan(kind_, first, level, index_map_), 1, count - first);
    // An index past the labels gives a null value: the group keeps its slots and separator but has
    // no label.
    groups.push_back({first, span, index < labels.size() ? labels[index] : nullptr});
  }
  return groups;
}

void PzCategoryAxis::MeasureLevel(PzDs3d& surface, const PzAxis& axis, int index, Level& level) {
  PzAxisScaleBlock& block = *axis.FindLabelLevel(index);
  const bool manual = axis.Settings().manual_label_layout;
  const TextOrientation orientation = block.GetTextLayout().orientation;
  // Sizes are taken with the text level, and LayoutLabels swaps them if it is turned. Stacked text
  // has a shape of its own, so a manual layout is measured as it is.
  if (!manual || orientation != TextOrientation::kStacked) {
    block.SetOrientation(TextOrientation::kHorizontal);
  }
  for (const Group& group : level.groups) {
    if (!IsLabelled(axis, index, group)) continue;
    const PzIPoint size = block.Measure(surface, group.value);
    level.label_size = Enclosing(level.label_size, size);
    // A label 900 wide over 3 categories needs only 300 of each.
    level.slot_size = Enclosing(level.slot_size, {size.x / group.span, size.y / group.span});
  }
  if (manual) {
    block.SetOrientation(orientation);
  } else {
    block.SetVerticalAlignment(VerticalAlignment::kCenter);
  }
}

bool PzCategoryAxis::IsLabelled(const PzAxis& axis, int level, const Group& group) {
  // Spacing thins the innermost level alone: a spacing of 3 labels categories 0, 3 and 6.
  return group.value && (level > 0 || group.first % axis.Settings().scale.label_spacing == 0);
}

void PzCategoryAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) {
  levels_.clear();
  if (!GetInterval()) return;
  // Series that share a slot have no one name.
  if (context.group_count > 0 && context.group_count != context.series_count) {
    // The slots are still divided, but levels_ stays empty, so no labels follow.
    GetInterval()->SetDivisions(context.group_count, 1);
    axis.Withdraw();
    return;
  }
  const bool counts_series = kind_ == LabelKind::kSeries && context.series_count >= 0;
  const int count = counts_series ? context.series_count : context.source.GetCount(kind_);
  // On the ticks, 5 categories bound 4 divisions; between them they fill 5.
  GetInterval()->SetDivisions(count - axis.IsOnTicks(), 1);
  if (!axis.IsManuallyScaled()) {
    // Reset before measuring, since IsLabelled would otherwise skip the labels that the last
    // layout thinned out, and their sizes would be missed.
    axis.Settings().scale.label_spacing = axis.Settings().scale.tick_spacing = 1;
  }

  levels_.resize(GetLabelLevelCount(context.source));
  for (int index = 0; Level & level : levels_) {
    level.groups = ReadGroups(context.source, count, index);
    MeasureLevel(surface, axis, index++, level);
  }
}

// Labels that are too wide are turned, so it is their height that must fit.
void PzCategoryAxis::ChooseLabelSpacing(PzAxis& axis, int gap) const {
  const bool stacked =
      axis.FindLabelLevel(0)->GetTextLayout().orientation == TextOrientation::kStacked;
  const PzIPoint slot = levels_.front().slot_size;
  const double label_room = (stacked ? slot.x : slot.y) + gap;
  const int fitting = std::max(TruncateToInt(axis.Geometry().length / label_room), 1);
  // Rounds up the division of categories by labels that fit. With a length of 6000 and 300 for
  // each label, 20 fit, so 50 categories give 49 / 20 + 1 = 3, and 40 give 2.
  axis.Settings().scale.label_spacing = std::max((axis.GetMajorCount() - 1) / fitting + 1, 1);
}

bool PzCategoryAxis::LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement, bool) {
  const PzAxisGeometry& geometry = axis.Geometry();
  const PzAxisSettings& settings = axis.Settings();
  if (!geometry.shown || settings.hidden || levels_.empty()) return axis.LabelSpace(placement, 0);

  UpdateDivisionSpacing(axis);
  const int gap = GetGap(axis);
  if (!axis.IsManuallyScaled()) ChooseLabelSpacing(axis, gap);

  const bool on_ticks = axis.IsOnTicks();
  const float room = geometry.division_spacing - (on_ticks ? 1.f : 0.f);
  // Labels on the ticks start beyond the tick marks. Between ticks, the separators run in among
  // the labels and need no room of their own.
  float band = on_ticks ? settings.tick_extent : 0;
  bool grew = false;
  for (int index = 0; Level & level : levels_) {
    PzAxisScaleBlock& block = *axis.FindLabelLevel(index++);
    const bool too_wide = static_cast<float>(level.slot_size.x + gap) >= room;
    // These are copies, so swapping them leaves the measured size intact for another pass.
    auto [along, across] = level.label_size;
    if (OrientLabel(surface, axis, too_wide, block)) std::swap(along, across);
    if (settings.scale.label_spacing > 1) {
      block.SetVerticalAlignment(AlignToCategory(geometry, block.GetTextLayout().orientation));
    }
    if (on_ticks) {
      // The first and last labels are centred on the ends of the line, so half of each sticks out.
      grew |= placement.GrowStart(static_cast<float>(along) / 2);
      grew |= placement.GrowEnd(static_cast<float>(along) / 2);
    }
    level.across = across;
    band += static_cast<float>(across) + kMargin;
  }
  // LabelSpace stands first because || would skip it once grew is true, and the room across would
  // not be asked for.
  return axis.LabelSpace(placement, band) || grew;
}

void PzCategoryAxis::FinishScale(PzAxis& axis) {
  // The box may have shrunk since the spacing was last worked out.
  UpdateDivisionSpacing(axis);
  ReadBackScale(axis);
}

std::optional<PzTick> PzCategoryAxis::GridTick(const PzAxis& axis, const PzTick& tick) const {
  if (tick.major_index % axis.Settings().scale.tick_spacing != 0) return std::nullopt;
  return tick;
}

void PzCategoryAxis::DrawSeparators(PzAxisCanvas& canvas, size_t level, float reach) const {
  const PzAxis& axis = canvas.Axis();
  // Where a group of the next level begins, that level draws a longer one.
  const auto left_to_next_level = [&](int first) {
    // The search relies on groups ascending by first, as ReadGroups builds them.
    return !axis.IsOnTicks() && level + 1 < levels_.size() &&
           std::ranges::binary_search(levels_[level + 1].groups, first, {}, &Group::first);
  };
  PzAxisCanvas::MarksTogether together(canvas);
  for (const Group& group : levels_[level].groups) {
    if (group.first % axis.Settings().scale.tick_spacing == 0 && !left_to_next_level(group.first)) {
      canvas.DrawMark(GetInterval()->DivisionPosition(group.first), 0, reach);
    }
  }
  together.Draw();
}

void PzCategoryAxis::DrawLevel(PzAxisCanvas& canvas, int level, float corner_across) const {
  const PzAxis& axis = canvas.Axis();
  const PzAxisGeometry& geometry = axis.Geometry();
  for (const Group& group : levels_[level].groups) {
    if (!IsLabelled(axis, level, group)) continue;
    // The corner must be the end that comes first in the frame. On a reversed axis that is the
    // group's far edge: division 5 for a span of 3 from category 2.
    const int edge = geometry.signs.direction < 0 ? group.first + group.span : group.first;
    // Half a division back centres the slot on its tick, so category 2 covers 1.5 to 2.5.
    const float along = GetInterval()->DivisionPosition(edge - (axis.IsOnTicks() ? 0.5 : 0));
    const PzIPoint corner = ToIPoint(geometry.InFrame(along, corner_across));
    const int length = TruncateToInt(static_cast<float>(group.span) * geometry.division_spacing);
    canvas.PlaceLabel(level, group.value,
                      {corner, corner + geometry.InFrame(length, levels_[level].across)},
                      geometry.IsVertical());
  }
}

void PzCategoryAxis::DrawLabels(PzAxisCanvas& canvas) const {
  const PzAxis& axis = canvas.Axis();
  if (axis.Role().shares_linked_grid) return;
  canvas.DrawAxisLine();

  const bool on_ticks = axis.IsOnTicks();
  const bool has_marks = axis.Settings().tick_style != TickStyle::kNone;
  const auto side = static_cast<float>(axis.Geometry().signs.tick_side);
  float band_start = on_ticks ? axis.Settings().tick_extent : 0;
  float reach = band_start;
  for (size_t level = 0; level < levels_.size(); ++level) {
    const auto across = static_cast<float>(levels_[level].across);
    const float band_end = band_start + kMargin + across;
    // Separators reach to the middle of their labels.
    if (!on_ticks) reach = band_end - across / 2;
    // On the ticks, reach stays at the tick extent, so further levels would only repeat the same
    // marks.
    if (has_marks && (level == 0 || !on_ticks)) DrawSeparators(canvas, level, reach * side);
    if (!canvas.IsCopy())
      DrawLevel(canvas, static_cast<int>(level), side < 0 ? -band_end : band_start);
    band_start = band_end;
  }
  // Separators mark where groups begin, so the end of the last one needs its own, as long as the
  // outermost level's.
  if (has_marks && !on_ticks) canvas.DrawMark(axis.Geometry().SignedLength(), 0, reach * side);
}

void PzZClusteredAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) {
  PzAxisContext one_group = context;
  // With one group, the base class makes a single division and withdraws the axis, unless
  // series_count is also 1; then it goes on to label that series.
  one_group.group_count = 1;
  PzCategoryAxis::MeasureLabels(surface, axis, one_group);
}

}  // namespace pz
