#pragma once

#include "model/axes/scale_interval.h"

namespace pz {

// A scale of serial dates with one division for each day, or for each working day.
class PzDateInterval final : public PzCopyable<PzDateInterval, PzScaleInterval> {
 public:
  static constexpr PzClassInfo kClass{"PzDateInterval"};
  static constexpr int kMaxDays = 32000;

  explicit PzDateInterval(bool weekdays_only = false) : weekdays_only_(weekdays_only) {}

  ScaleKind GetKind() const override { return ScaleKind::kDate; }
  // Nothing for an empty cell or a text.
  std::optional<PzPointValue> GetPointValue(const PzChartDataSource& source, int point,
                                            int series) const override;
  // Cuts the range to the calendar and to kMaxDays, and counts its days, whatever is asked.
  int SetMajorCount(int count) override;
  float ValueToPosition(double date) const override { return DivisionPosition(WorkdaySpan(date)); }
  // Every day is a major tick.
  void ForEachTick(Ticks which, const PzTickVisitor& visit, float least_apart = 0) const override;

  // The date itself, or the Monday after it when it is a day that does not count.
  double ShiftOffWeekend(double date) const;
  // The days that count from the minimum to `date`, and the date after so many of them.
  int WorkdaySpan(double date) const;
  double AddWorkdays(int days) const;

  // A Monday stands in for a step date on a weekend that does not count.
  bool IsStepDate(PzDateStep step, double date) const;
  // The first step date before the maximum, and the last one after the minimum.
  std::optional<double> NextStepDate(PzDateStep step) const;
  std::optional<double> PrevStepDate(PzDateStep step) const;

 private:
  double ToBound(double date) const override { return ShiftOffWeekend(date); }
  std::optional<double> FindStepDate(PzDateStep step, double from, int direction) const;

  bool weekdays_only_;
};

}  // namespace pz
