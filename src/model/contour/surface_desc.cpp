/*
 * Keeps the contour levels in order and derives from them the two tables that painters read.
 * Recompute works in a fixed sequence: it chooses and scales the level axis, remaking automatic
 * levels from its ticks, then applies palette colours, then turns values into coordinates and
 * fills the tables. The later steps read level_axis_ as the first one left it. Adding, replacing
 * or removing a level notifies but does not itself rebuild the tables, which hold references and
 * so keep a removed level alive until the next ComputeContouring.
 */
#include "model/contour/surface_desc.h"

#include <algorithm>
#include <cmath>

#include "model/axes/axis.h"
#include "model/axes/value_axis.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "model/series/series.h"

namespace pz {
namespace {

constexpr PzColor kDefaultGradientLow{255, 0, 0};
constexpr PzColor kDefaultGradientHigh{255, 255, 0};
constexpr float kOwnAxisDivisionSpacing = 720;
constexpr int kOwnAxisMajorCount = 10;
constexpr PzValueRange kRangeWithoutData{0, 1};

PzValueRange NotEmpty(PzValueRange range) {
  // The negated test also catches a NaN bound, which a plain maximum <= minimum would let through.
  if (!(range.maximum > range.minimum)) range.maximum = MaximumAbove(range.minimum);
  return range;
}

void SetScaleRange(PzAxis& axis, PzValueRange range) {
  if (PzScaleInterval* interval = axis.GetInterval()) {
    interval->SetMinimum(range.minimum);
    interval->SetMaximum(range.maximum);
  }
}

// Colour `index` of `count` that run from one colour to another.
PzColor GradientColor(PzColor low, PzColor high, int index, int count) {
  // Five colours span four steps, so index 0 gives exactly `low` and index 4 exactly `high`. A
  // single colour would leave zero steps to divide by.
  return count < 2 ? low : PzColor::Interpolate(low, high, index, count - 1);
}

}  // namespace

double SurfaceCellValue(const PzChartDataSource& source, const PzAxis* axis, int point,
                        int series) {
  double value = 0;
  if (axis) {
    value = axis->GetPointValue(source, point, series).value_or(PzPointValue{}).value;
  } else if (const PzValue* cell = source.GetCell(point, series)) {
    value = cell->GetAsDouble();
  }
  // An infinity let through here would end up in the range that scales the level axis.
  return std::isfinite(value) ? value : 0;
}

PzValueRange SurfaceValueRange(const PzChartDataSource& source, const PzAxis* axis,
                               const PzIRect& cells) {
  if (cells.Width() < 0 || cells.Height() < 0) return kRangeWithoutData;
  // Starts inside out, so that the first cell sets both ends.
  PzValueRange range{HUGE_VAL, -HUGE_VAL};
  for (int point = cells.min.x; point <= cells.max.x; ++point) {
    for (int series = cells.min.y; series <= cells.max.y; ++series) {
      const double value = SurfaceCellValue(source, axis, point, series);
      range = {std::min(range.minimum, value), std::max(range.maximum, value)};
    }
  }
  return range;
}

// The level axis starts as the own axis, so it is not null before a plot has been seen. This
// relies on own_axis_ being declared before level_axis_.
PzSurfaceDesc::PzSurfaceDesc()
    : gradient_low_(std::in_place, kDefaultGradientLow),
      gradient_high_(std::in_place, kDefaultGradientHigh),
      own_axis_(MakeRef<PzAxis>()),
      level_axis_(own_axis_) {}

PzSurfaceDesc::~PzSurfaceDesc() = default;

void PzSurfaceDesc::Assign(const PzSurfaceDesc& other) {
  method_ = other.method_;
  automatic_levels_ = other.automatic_levels_;
  gradient_low_ = other.gradient_low_;
  gradient_high_ = other.gradient_high_;
  levels_ = other.levels_;
  // Gives this object levels of its own; recolouring or editing shared ones would change the other
  // description too.
  IgnoreError(levels_->CloneMembers());  // Every level can be cloned.
}

PzError PzSurfaceDesc::CopyFrom(const PzObject& other) {
  // An error here leaves the settings as they were.
  PZ_TRY(PzStored::CopyFrom(other));
  settings_ = other.As<PzSurfaceDesc>()->settings_;
  return PzError::kOk;
}

void PzSurfaceDesc::SetToDefaults(PzChartPlot& plot) {
  IgnoreError(CopyFrom(PzSurfaceDesc()));
  // The copy may have changed split_data, which decides the axis, so the choice is made again.
  GetLevelAxis(plot);
}

void PzSurfaceDesc::Changed() { Notify(static_cast<int>(PlotChange::kContours)); }

PzError PzSurfaceDesc::SetContourOptions(PzChartContext& chart, ContourMethod method,
                                         PzHostFlag automatic) {
  const bool colours_levels =
      method == ContourMethod::kPalette || method == ContourMethod::kGradient;
  method_ = automatic && !colours_levels ? ContourMethod::kGradient : method;
  automatic_levels_ = automatic;
  Recompute(chart);
  // Recompute drops the error of ComputeContouring, so the empty table is what tells of it. It is
  // read before the notification, so that nothing an observer does can alter the answer.
  const PzError result = level_table_.empty() ? PzError::kNoContourLevels : PzError::kOk;
  Changed();
  return result;
}

// With split data the contours come from other series than the heights, so they need a scale apart
// from the plot's Y axis. Call this again after split_data changes: the other methods go on using
// the axis chosen last.
PzAxis& PzSurfaceDesc::GetLevelAxis(PzChartPlot& plot) {
  if (settings_.elevation.split_data) {
    level_axis_ = own_axis_;
    own_axis_->SetDivisionSpacing(kOwnAxisDivisionSpacing);
  } else {
    level_axis_ = &plot.GetAxis(AxisId::kY);
  }
  return *level_axis_;
}

void PzSurfaceDesc::GetContouring() {
  const bool logarithmic = own_axis_->Settings().value_scale_type == ValueScaleType::kLogarithmic;
  own_axis_->SetPainter(MakeAxisPainter<PzValueAxis>(logarithmic ? PzCreateScaleInterval(*own_axis_)
                                                                 : MakeRef<PzScaleInterval>()));
}

PzCLineItem* PzSurfaceDesc::GetContour(int index) {
  PzCLineItem* level = levels_[index];
  // Of four levels, index 3 takes the pen of index 2, and the stored level is changed by it. A
  // single level has none before it and keeps its own pen. The gradient method has already given
  // every level its line colour.
  if (method_ != ContourMethod::kGradient && index > 0 && index == GetContourCount() - 1) {
    level->pen = levels_[index - 1]->pen;
  }
  return level;
}

// The search stops at the null after the last level. Adding 2 to 1, 2, 2, 3 passes both equal
// values and answers index 3. Palette colours go by index, so the levels behind the new one must
// be coloured again.
int PzSurfaceDesc::AddContour(PzRef<PzCLineItem> level) {
  int index = 0;
  while (levels_[index] && levels_[index]->Compare(*level) <= 0) ++index;
  IgnoreError(levels_->InsertAt(index, std::move(level)));
  ApplySeriesColours();
  Changed();
  return index;
}

PzError PzSurfaceDesc::SetContour(int& index, PzRef<PzCLineItem> level) {
  if (!levels_[index] || !level) return PzError::kInvalidArgument;
  PZ_TRY(levels_->SetAt(index, std::move(level)));
  index = ReorderContour(index);
  Changed();
  return PzError::kOk;
}

// At most one of the two loops moves the target, and equal neighbours stay where they are. In 1,
// 5, 3, 4 the 5 at index 1 gets target 3; erasing it leaves 1, 3, 4, and inserting at 3 gives 1,
// 3, 4, 5. The target needs no correction for the erased slot.
int PzSurfaceDesc::ReorderContour(int index) {
  // Holds the level while it is out of the list, between EraseAt and InsertAt.
  const PzRef<PzCLineItem> level = levels_[index];
  int target = index;
  while (target > 0 && level->Compare(*levels_[target - 1]) < 0) --target;
  if (target == index) {
    while (levels_[target + 1] && level->Compare(*levels_[target + 1]) > 0) ++target;
  }
  levels_->EraseAt(index);
  IgnoreError(levels_->InsertAt(target, level));
  return target;
}

std::optional<int> PzSurfaceDesc::RemoveContour(int index) {
  if (!levels_[index]) return std::nullopt;
  levels_->EraseAt(index);
  // Counts after the removal: taking index 2 of three levels answers 1, and taking the only level
  // answers 0.
  const int nearest = std::max(std::min(index, GetContourCount() - 1), 0);
  ApplySeriesColours();
  Changed();
  return nearest;
}

PzLevelGrid PzSurfaceDesc::GetLevelGrid(const PzChartDataSource* source) const {
  if (!source) return {};
  const PzIRect all{{0, 0}, {source->GetPointCount() - 1, source->GetSeriesCount() - 1}};
  PzLevelGrid grid{all, all};
  if (settings_.elevation.split_data) {
    // Six series give heights 0 to 2 and contours 3 to 5. With five, the contours get the odd one:
    // 0 to 1 and 2 to 4. A single series goes to the heights and leaves the contour block empty,
    // for which the range is 0 to 1.
    grid.heights.max.y = (source->GetSeriesCount() - 2) / 2;
    grid.contours.min.y = grid.heights.max.y + 1;
  }
  return grid;
}

PzValueRange PzSurfaceDesc::GetDataRange(const PzChartDataSource* source) const {
  return source ? SurfaceValueRange(*source, nullptr, GetLevelGrid(source).contours)
                : kRangeWithoutData;
}

void PzSurfaceDesc::Recompute(PzChartContext& chart) {
  ComputeBandColours(chart);
  ApplySeriesColours();
  IgnoreError(ComputeContouring());
}

void PzSurfaceDesc::ComputeBandColours(PzChartContext& chart) {
  // Must come first, since MakeAutomaticLevels works on level_axis_.
  PzAxis& axis = GetLevelAxis(chart.GetPlot());
  if (automatic_levels_) {
    MakeAutomaticLevels(chart.GetDataSource());
  } else if (settings_.elevation.split_data) {
    // Levels set by hand stay as they are, and the own axis is fitted around them instead.
    SetScaleRange(axis, NotEmpty(RangeAroundLevels(chart.GetDataSource())));
    if (axis.GetInterval()) axis.GetInterval()->ComputeStep();
  }
  // Comes after the scaling above, because it takes over the axis range.
  if (!HasOwnGradientRange()) SetGradientRange(axis.GetRange());
}

// One level at each major tick above the minimum.
void PzSurfaceDesc::MakeAutomaticLevels(const PzChartDataSource* source) {
  PzAxis& axis = *level_axis_;
  if (settings_.elevation.split_data) {
    ScaleLevelAxisToData(source);
  } else if (axis.Settings().manual_scale && axis.GetInterval()) {
    axis.GetInterval()->ComputeStep();
  }
  // Levels of an earlier run stay in their slots and only get new values. Pack then removes the
  // slots that no tick has filled, as the other methods count on a list without gaps.
  IgnoreError(levels_->SetSize(axis.GetMajorCount()));
  if (const PzAxisPainter* painter = axis.GetPainter()) {
    painter->ForEachTick(Ticks::kMajor, [&](const PzTick& tick) { StoreTickLevel(tick); });
  }
  levels_->Pack();
}

void PzSurfaceDesc::StoreTickLevel(const PzTick& tick) {
  // Tick 0 is the axis minimum and gets no level, so tick 1 fills slot 0.
  const int index = tick.major_index - 1;
  if (index < 0) return;
  if (!levels_[index]) IgnoreError(levels_->SetAt(index, MakeRef<PzCLineItem>()));
  levels_[index]->value = tick.value;
}

void PzSurfaceDesc::ScaleLevelAxisToData(const PzChartDataSource* source) {
  SetScaleRange(*level_axis_, NotEmpty(GetDataRange(source)));
  level_axis_->SetMajorCount(kOwnAxisMajorCount);
}

// One band beyond the lowest and the highest level that draws a line.
PzValueRange PzSurfaceDesc::RangeAroundLevels(const PzChartDataSource* source) const {
  const int count = GetContourCount();
  // The upper end needs the third level from the end.
  if (count < 3) return GetDataRange(source);
  // Levels 10, 20, 30, 40 give 0 to 40: 2 * 10 - 20 below, and 2 * 30 - 20 above, since 30 is the
  // last that draws a line.
  return {2 * levels_[0]->value - levels_[1]->value,
          2 * levels_[count - 2]->value - levels_[count - 3]->value};
}

// Equal ends do not count as a range, so the gradient then follows the axis.
bool PzSurfaceDesc::HasOwnGradientRange() const {
  return !automatic_levels_ && gradient_low_->value < gradient_high_->value;
}

void PzSurfaceDesc::SetGradientRange(PzValueRange range) {
  gradient_low_->value = range.minimum;
  gradient_high_->value = range.maximum;
}

PzError PzSurfaceDesc::ComputeContouring() {
  // Cleared before the test, so that a failure leaves no entries of an earlier run.
  level_table_.clear();
  band_table_.clear();
  if (GetContourCount() == 0) return PzError::kNoContourLevels;
  for (PzCLineItem& level : levels_) {
    level.position = level_axis_->ValueToCoordinate(level.value);
    level_table_.emplace_back(&level);
  }
  if (method_ == ContourMethod::kGradient) {
    BuildBands();
    ApplyGradientColours();
  } else {
    // Both tables share the level objects here, so a later colour change shows in both.
    band_table_.assign(level_table_.begin(), level_table_.end());
  }
  return PzError::kOk;
}

// The bands are of equal height on the level axis.
void PzSurfaceDesc::BuildBands() {
  // An empty range would give all bands the same value.
  if (!HasOwnGradientRange()) SetGradientRange(NotEmpty(level_axis_->GetRange()));
  const PzScaleInterval linear;
  const PzScaleInterval& scale = level_axis_->GetInterval() ? *level_axis_->GetInterval() : linear;
  const double low = scale.ToScale(gradient_low_->value);
  const double high = scale.ToScale(gradient_high_->value);
  for (int i = 0; i < kGradientBandCount; ++i) {
    auto band = MakeRef<PzCBandItem>(GradientColor(
        gradient_low_->brush.foreground, gradient_high_->brush.foreground, i, kGradientBandCount));
    // The value is a band's upper edge, hence i + 1: on a linear scale from 0 to 37, band 0 ends
    // at 1 and band 36 at 37. Interpolating in scale units keeps the heights equal on a
    // logarithmic axis too.
    band->value = scale.FromScale(std::lerp(low, high, (i + 1.0) / kGradientBandCount));
    band->position = level_axis_->ValueToCoordinate(band->value);
    band_table_.push_back(std::move(band));
  }
}

void PzSurfaceDesc::ApplyGradientColours() {
  const int count = GetContourCount();
  // The last level draws no line, so of five levels the band colours reach the high end at index
  // 4, but the line colours at index 3.
  const int line_count = count - 1;
  for (int i = 0; i < count; ++i) {
    ColourLevel(
        *levels_[i],
        GradientColor(gradient_low_->brush.foreground, gradient_high_->brush.foreground, i, count),
        GradientColor(gradient_low_->pen.color, gradient_high_->pen.color, i, line_count));
  }
}

void PzSurfaceDesc::ApplySeriesColours() {
  if (method_ != ContourMethod::kPalette) return;
  for (int i = 0; i < GetContourCount(); ++i) {
    const PzColor color = PzSeries::GetPaletteColor(i);
    ColourLevel(*levels_[i], color, color);
    levels_[i]->pen.style = PenStyle::kNative;
  }
}

void PzSurfaceDesc::ColourLevel(PzCLineItem& level, PzColor band, PzColor line) const {
  level.brush.foreground = band;
  level.pen.color = line;
  // Automatic levels are reused objects that may carry an older style, width or label, so these
  // are reset. Levels set by hand keep theirs and change only in colour.
  if (!automatic_levels_) return;
  level.brush.style = BrushStyle::kSolid;
  level.pen.width = PzCLineItem::kLineWidth;
  level.label.Reset();
}

// The order of the calls is the file layout, for reading and writing alike; moving one makes
// existing files unreadable.
void PzSurfaceDesc::Members(PzArchive& archive) {
  PzElevationOptions& elevation = settings_.elevation;
  PzSurfaceOptions& options = settings_.options;
  archive.Value(settings_.brush, settings_.pen);
  for (int* steps : {&elevation.point_smoothing, &elevation.series_smoothing}) {
    archive.UInt16(*steps);
    // The number is read as unsigned, so only the upper bound needs holding.
    if (archive.IsReading()) *steps = std::min(*steps, PzElevationOptions::kSmoothingRange.max);
  }
  archive.Value(elevation.split_data, levels_);
  if (archive.IsReading()) levels_->Pack();
  archive.Embedded(*own_axis_);
  archive.Value(automatic_levels_);
  archive.Embedded(gradient_low_);
  archive.Embedded(gradient_high_);
  archive.Int16(options.base);
  archive.Int16(settings_.display);
  archive.Int16(options.projection);
  archive.Int16(options.style);
  archive.Int16(options.point_mesh);
  archive.Int16(options.series_mesh);
  archive.Int16(method_);
}

}  // namespace pz
