#pragma once

#include "model/axes/scale_interval.h"

namespace pz {

// A logarithmic scale. Its range is in exponents of the base, and its step is the distance, as
// values, between the first major ticks. Values of 0 or less lie at the minimum.
class PzLogInterval final : public PzCopyable<PzLogInterval, PzScaleInterval> {
 public:
  static constexpr PzClassInfo kClass{"PzLogInterval"};

  // The base is clamped to its range.
  explicit PzLogInterval(int base = kDefaultLogBase);

  ScaleKind GetKind() const override { return ScaleKind::kLogarithmic; }
  double ToScale(double value) const override;
  double FromScale(double exponent) const override;
  // Widens the range to whole powers.
  void IncludeZero(bool include) override;
  // One division for each power, whatever is asked.
  int SetMajorCount(int count) override;
  void ComputeStep() override {}
  void RecomputeStep() override;
  float ValueToPosition(double value) const override;
  // Major ticks lie at round values, so a manual scale may have one more than its divisions say.
  void ForEachTick(Ticks which, const PzTickVisitor& visit, float least_apart = 0) const override;

 private:
  double CountDecades(double touched) const;

  int base_;
  int decades_per_tick_ = 1;
};

}  // namespace pz
