/*
 * Maps serial dates to evenly spaced day divisions, leaving out Saturdays and Sundays when only
 * weekdays count. SetMajorCount trims the range and fixes the number of days, which ticks and
 * positions then rely on. WorkdaySpan turns a date into a day count from the minimum, and
 * AddWorkdays goes the other way. IsStepDate decides which days carry a step, and the searches for
 * the next and previous step date try it day by day.
 */
#include "model/axes/date_interval.h"

#include <algorithm>

#include "foundation/geometry/rounding.h"
#include "foundation/values/date_time.h"
#include "foundation/values/value.h"
#include "model/data/data_source.h"

namespace pz {
namespace {

enum Weekday { kSunday = 1, kMonday, kSaturday = 7 };

constexpr int kDaysPerWeek = PzDateTime::kDaysPerWeek;
constexpr int kWeekendDays = 2;
constexpr int kWorkdaysPerWeek = kDaysPerWeek - kWeekendDays;
constexpr double kFirstDay = 1;
constexpr int kMidMonth = 15;

}  // namespace

std::optional<PzPointValue> PzDateInterval::GetPointValue(const PzChartDataSource& source,
                                                          int point, int series) const {
  // A text is no date, whatever it spells: like an empty cell, it neither scales nor is drawn.
  const PzValue* cell = source.GetCell(point, series);
  if (!cell || cell->IsString()) return std::nullopt;
  const double date = cell->GetAsDouble();
  return PzPointValue{ShiftOffWeekend(date), date};
}

int PzDateInterval::SetMajorCount(int) {
  // The calendar's last day is a Saturday.
  const double last_day = PzDateTime::kLastDay - weekdays_only_;
  if (minimum_ < kFirstDay) SetMinimum(kFirstDay);
  if (maximum_ > minimum_ + kMaxDays) SetMaximum(minimum_ + kMaxDays);
  minimum_ = std::min(minimum_, last_day);
  // The minimum is capped first because std::clamp needs a lower bound no greater than the upper
  // one.
  maximum_ = std::clamp(maximum_, minimum_, last_day);

  SetDivisions(WorkdaySpan(maximum_), 1);
  step_ = 1;
  decimals_ = kAutomaticDecimals;
  return major_count_;
}

void PzDateInterval::ForEachTick(Ticks, const PzTickVisitor& visit, float) const {
  for (int day = 0; day <= major_count_; ++day) {
    visit({AddWorkdays(day), DivisionPosition(day), day, 0});
  }
}

double PzDateInterval::ShiftOffWeekend(double date) const {
  if (!weekdays_only_) return date;
  const int weekday = PzDateTime(date).Weekday();
  return date + (weekday == kSaturday ? kWeekendDays : weekday == kSunday ? 1 : 0);
}

int PzDateInterval::WorkdaySpan(double date) const {
  const PzDateTime start(minimum_);
  const PzDateTime end(date);
  int64_t days = int64_t{end.DayNumber()} - start.DayNumber();
  if (weekdays_only_) {
    const bool forwards = days >= 0;
    // Whole weeks lose two days each; a weekday number lower than the start's means that one more
    // weekend was crossed. Friday (6) to Monday (2) is 3 days less 2, so 1. Going backwards the
    // signs are reversed.
    const int weekdays = end.Weekday() - start.Weekday();
    const int partial_weekends = forwards ? weekdays < 0 : -(weekdays > 0);
    days -= kWeekendDays * (days / kDaysPerWeek + partial_weekends);
  }
  return TruncateToInt(static_cast<double>(days));
}

double PzDateInterval::AddWorkdays(int days) const {
  if (!weekdays_only_ || days <= 0) return minimum_ + days;
  // Counts the weekends passed, from the Monday of the minimum's week. Wednesday plus 3 gives (4 -
  // 2 + 3) / 5 = 1 weekend, so 5 calendar days later: Monday.
  const int weekends = (PzDateTime(minimum_).Weekday() - kMonday + days) / kWorkdaysPerWeek;
  return minimum_ + days + kWeekendDays * weekends;
}

bool PzDateInterval::IsStepDate(PzDateStep step, double serial) const {
  if (!step.IsValid()) return false;
  const PzDateTime start(minimum_);
  const PzDateTime date(serial);
  const PzDateFields& fields = date.GetFields();
  const int64_t days = int64_t{date.DayNumber()} - start.DayNumber();
  const bool is_monday = date.Weekday() == kMonday;
  // `late` is the number of days since the true step date. If the 1st is a Saturday, Monday the
  // 3rd is 2 late and still stands for it.
  const auto stands_for = [grace = weekdays_only_ && is_monday ? kWeekendDays : 0](int64_t late) {
    return late >= 0 && late <= grace;
  };
  const bool starts_month = stands_for(fields.day - 1);

  switch (step.unit) {
    case DateUnit::kDay: return stands_for(days % step.frequency);
    case DateUnit::kWeek:  // Counted from the first Monday.
      // With a minimum on Wednesday the Mondays lie 5, 12 and 19 days on, giving weeks 0, 1 and 2;
      // a step of two weeks takes the first and third.
      return is_monday && days / kDaysPerWeek % step.frequency == 0;
    case DateUnit::kHalfMonth:
      // Half months are numbered through the year: 1 January is 0, 15 January 1, 1 February 2.
      return (starts_month || stands_for(fields.day - kMidMonth)) &&
             (2 * (fields.month - 1) + !starts_month) % step.frequency == 0;
    case DateUnit::kMonth: return starts_month && (fields.month - 1) % step.frequency == 0;
    default:
      return starts_month && fields.month == 1 &&
             (fields.year - start.GetFields().year) % step.frequency == 0;
  }
}

std::optional<double> PzDateInterval::FindStepDate(PzDateStep step, double from,
                                                   int direction) const {
  // The opposite bound itself is not tried, and an empty range finds nothing.
  const int days = std::min(CeilToInt(maximum_ - minimum_), PzDateTime::kLastDay);
  for (int day = 0; day < days; ++day) {
    const double date = from + day * direction;
    if (IsStepDate(step, date)) return ShiftOffWeekend(date);
  }
  return std::nullopt;
}

std::optional<double> PzDateInterval::NextStepDate(PzDateStep step) const {
  return FindStepDate(step, minimum_, 1);
}

std::optional<double> PzDateInterval::PrevStepDate(PzDateStep step) const {
  return FindStepDate(step, maximum_, -1);
}

}  // namespace pz
