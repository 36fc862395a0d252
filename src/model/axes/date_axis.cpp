/*
 * Lays out and draws a calendar axis: it picks date steps to suit the length of the range,
 * measures three levels of labels, reserves room for them and paints ticks and names.
 * MeasureLabels has to come first, since it counts the interval's days and fills levels_, which
 * layout and drawing read. LayoutLabels may then turn labels that do not fit, and answers whether
 * the layout changed. Drawing sorts days into major, minor or neither, and stacks the label levels
 * in bands one beyond the other.
 */
#include "model/axes/date_axis.h"

#include <algorithm>

#include "foundation/values/date_time.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/axis_canvas.h"
#include "resources/axes_ids.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr PzDateStep kEveryDay{DateUnit::kDay, 1};
constexpr PzDateStep kEveryWeek{DateUnit::kWeek, 1};
constexpr PzDateStep kEveryMonth{DateUnit::kMonth, 1};
constexpr PzDateStep kEveryYear{DateUnit::kYear, 1};

struct Steps {
  PzDateStep major;
  PzDateStep minor;
  int format_id;
};

// The first range whose limit exceeds the day count wins, so the table must stay in ascending
// order: 59 days get weekly major ticks, 60 get monthly ones.
Steps StepsFor(int days) {
  constexpr struct {
    int below;
    Steps steps;
  } kRanges[] = {
      {11, {kEveryDay, kEveryDay, IDS_DAY_LABEL_FORMAT}},
      {60, {kEveryWeek, kEveryDay, IDS_DAY_LABEL_FORMAT}},
      {550, {kEveryMonth, kEveryWeek, IDS_MONTH_LABEL_FORMAT}},
      {1825, {kEveryYear, kEveryMonth, IDS_YEAR_LABEL_FORMAT}},
  };
  for (const auto& [below, steps] : kRanges) {
    if (days < below) return steps;
  }
  constexpr int kDaysPerDecade = 3650;
  constexpr int kMinorTicks = 5;
  // From 1825 days on, both steps are whole years, and adding 1 keeps them from being 0. A range
  // of 32000 days gives 32000 / 3650 + 1 = 9 years for major ticks and 9 / 5 + 1 = 2 for minor
  // ones.
  const int years = days / kDaysPerDecade + 1;
  return {
      {DateUnit::kYear, years}, {DateUnit::kYear, years / kMinorTicks + 1}, IDS_YEAR_LABEL_FORMAT};
}

double AverageDays(PzDateStep step) {
  // Indexed by the numeric value of DateUnit, so the entries must follow the order of that enum.
  constexpr double kDaysPerUnit[] = {0, 1, 7, 15.21, 30.42, 365};
  return step.frequency * kDaysPerUnit[static_cast<int>(step.unit)];
}

PzIPoint MeasureDate(PzDs3d& surface, PzAxisScaleBlock& block, double date) {
  return block.Measure(surface, MakeRef<PzDateTime>(date));
}

}  // namespace

int PzDateAxis::GetTypeNameId() const { return IDS_DATE_AXIS_NAME; }

void PzDateAxis::ChooseSteps(PzAxis& axis) const {
  const Steps steps = StepsFor(Dates().GetMajorCount());
  axis.Settings().scale.major_dates = steps.major;
  axis.Settings().scale.minor_dates = steps.minor;
  const std::string format = LoadResourceString(steps.format_id).value_or("");
  for (int level = 0; level < kLevelCount; ++level) {
    // Only the major dates receive the format that goes with the chosen steps.
    IgnoreError(axis.FindLabelLevel(level)->SetFormatCode(level == kMajorDates ? format : ""));
  }
}

PzDateAxis::Level PzDateAxis::MeasureLevel(PzDs3d& surface, const PzAxis& axis, int index) const {
  // 30 September and 30 December 2009, whose names are the longest.
  constexpr double kSampleDates[] = {40086, 40177};
  const PzDateStep steps[] = {axis.Settings().scale.major_dates, kEveryMonth, kEveryYear};
  PzAxisScaleBlock& block = *axis.FindLabelLevel(index);
  if (!block.HasFormatCode() || !steps[index].IsValid()) return {};

  // An automatic layout is measured with horizontal text, so that label_size holds the unturned
  // size and TurnLabels decides afresh after each measuring.
  if (!axis.Settings().manual_label_layout) {
    block.SetOrientation(TextOrientation::kHorizontal);
    block.SetVerticalAlignment(VerticalAlignment::kCenter);
  }
  Level level{.used = true, .step = steps[index], .last_date = Dates().PrevStepDate(steps[index])};
  if (index == kMajorDates) level.first_date = Dates().NextStepDate(level.step);
  for (const double date : kSampleDates) {
    level.label_size = Enclosing(level.label_size, MeasureDate(surface, block, date));
  }
  return level;
}

void PzDateAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext&) {
  if (!GetInterval()) return;
  // The argument is ignored: the call trims the range and counts its days. ChooseSteps reads that
  // count and MeasureLevel searches the trimmed range, so both have to follow it.
  GetInterval()->SetMajorCount(0);
  if (!axis.IsManuallyScaled()) ChooseSteps(axis);
  for (int level = 0; level < kLevelCount; ++level)
    levels_[level] = MeasureLevel(surface, axis, level);
}

bool PzDateAxis::IsTooWide(const PzAxis& axis, const Level& level) const {
  // An estimate from average step lengths: 90 days with weekly labels make 90 / 7, cut to 12
  // labels, which at a width of 40 need 480 along the axis.
  const double labels = TruncateToInt(Dates().GetMajorCount() / AverageDays(level.step));
  return labels * level.label_size.x > axis.Geometry().length;
}

PzIPoint PzDateAxis::GetLabelSize(const PzAxis& axis, int level) const {
  const PzIPoint size = levels_[level].label_size;
  // The stored size is that of horizontal text, so a label of 60 by 12 that was turned takes up 12
  // by 60.
  const bool turned = !axis.Settings().manual_label_layout &&
                      axis.FindLabelLevel(level)->GetTextLayout().IsRotated();
  return turned ? PzIPoint{size.y, size.x} : size;
}

// Labels that have been turned stay so for the rest of the layout.
bool PzDateAxis::TurnLabels(const PzDs3d& surface, const PzAxis& axis, int level) const {
  PzAxisScaleBlock& block = *axis.FindLabelLevel(level);
  // A block that is already turned answers false, so a repeated layout pass does not report the
  // same turn as a new change.
  if (axis.Settings().manual_label_layout || block.GetTextLayout().IsRotated()) return false;
  const bool too_wide = IsTooWide(axis, levels_[level]);
  OrientLabel(surface, axis, too_wide, block);
  if (level != kMajorDates && !too_wide) block.SetHorizontalAlignment(HorizontalAlignment::kLeft);
  return block.GetTextLayout().IsRotated();
}

bool PzDateAxis::LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement,
                              bool shown) {
  if (!shown || axis.Settings().hidden || !GetInterval()) return false;
  UpdateDivisionSpacing(axis);
  const PzAxisGeometry& geometry = axis.Geometry();
  float band = axis.Settings().tick_extent;
  float start_room = 0;
  float end_room = 0;
  bool changed = false;
  for (int index = 0; index < kLevelCount; ++index) {
    const Level& level = levels_[index];
    if (!level.used) continue;
    PzAxisScaleBlock& block = *axis.FindLabelLevel(index);
    // Level labels of major dates are known to be centred on their ticks.
    const bool centred = index == kMajorDates && !axis.Settings().manual_label_layout &&
                         !block.GetTextLayout().IsRotated();
    if (TurnLabels(surface, axis, index)) {
      placement.ClearEnd();
      changed = true;
    }
    // How far a label reaches past the end of the axis. A centred label 60 wide, two days from the
    // edge at a spacing of 10, reaches 60 / 2 - 2 * 10 = 10 beyond it. A negative result means
    // that it fits, and the maximum with 0 drops it.
    const auto overhang = [&](double date, int days_to_edge) {
      const float width = geometry.Along(ToFPoint(MeasureDate(surface, block, date)));
      return (centred ? width / 2 : width) -
             static_cast<float>(days_to_edge) * geometry.division_spacing;
    };
    if (const auto& first = level.first_date) {
      start_room = std::max(start_room, overhang(*first, Dates().WorkdaySpan(*first)));
    }
    if (const auto& last = level.last_date) {
      const int tail = Dates().GetMajorCount() - Dates().WorkdaySpan(*last);
      end_room = std::max(end_room, overhang(*last, tail));
    }
    band += GetBandWidth(axis, index);
  }
  // These must not short-circuit: both ends have to grow in the same pass, and LabelSpace below is
  // likewise called before `changed` is looked at.
  changed |= placement.GrowStart(start_room);
  changed |= placement.GrowEnd(end_room);
  return axis.LabelSpace(placement, band) || changed;
}

float PzDateAxis::GetBandWidth(const PzAxis& axis, int level) const {
  if (!levels_[level].used) return 0;
  return static_cast<float>(axis.Geometry().Across(GetLabelSize(axis, level)) +
                            PzAxis::kLabelMargin);
}

std::optional<PzTick> PzDateAxis::Classify(const PzAxis& axis, PzTick day) const {
  const PzAxisSettings::Scale& scale = axis.Settings().scale;
  // The major step is tested first, so a day that lies on both steps counts as major.
  if (Dates().IsStepDate(scale.major_dates, day.value)) return day;
  if (!Dates().IsStepDate(scale.minor_dates, day.value)) return std::nullopt;
  day.minor_index = 1;
  return day;
}

std::optional<PzTick> PzDateAxis::GridTick(const PzAxis& axis, const PzTick& day) const {
  return Classify(axis, day);
}

// A major date is centred on its tick; the name of a month or a year starts just before it.
void PzDateAxis::DrawLabel(PzAxisCanvas& canvas, const PzTick& tick, int level) const {
  if (!levels_[level].used) return;
  const PzAxis& axis = canvas.Axis();
  float distance = GetLabelGap(axis);
  // Levels nearer the axis push this one outwards by their bands; an unused level has a band of 0.
  for (int inner = 0; inner < level; ++inner) distance += GetBandWidth(axis, inner);
  const PzIPoint size = GetLabelSize(axis, level);
  const float lead = level == kMajorDates
                         ? axis.Geometry().Along(ToFPoint(size)) / 2
                         : static_cast<float>(axis.FindLabelLevel(level)->GetMargin());
  DrawLabelBeside(canvas, level, MakeRef<PzDateTime>(tick.value), size, tick.position - lead,
                  distance);
}

void PzDateAxis::DrawTickMark(PzAxisCanvas& canvas, const PzTick& day) const {
  if (const auto tick = Classify(canvas.Axis(), day)) {
    PzAxisPainter::DrawTickMark(canvas, *tick);
    if (tick->IsMajor()) DrawLabel(canvas, day, kMajorDates);
  }
  const auto begins = [&](int level) {
    return levels_[level].used && Dates().IsStepDate(levels_[level].step, day.value);
  };
  // The start of a named month or year gets a mark even when it lies on neither step. The day is
  // passed on unclassified, without the minor index that Classify may set. On 1 January one mark
  // serves both levels, while each draws its own label.
  if (begins(kMonths) || begins(kYears)) PzAxisPainter::DrawTickMark(canvas, day);
  for (const int level : {kMonths, kYears}) {
    if (begins(level)) DrawLabel(canvas, day, level);
  }
}

}  // namespace pz
