#pragma once

#include <vector>

#include "model/axes/scale_interval.h"

namespace pz {

// A linear scale on which each value is a fraction of a total: 1 is one hundred percent.
class PzPercentInterval final : public PzCopyable<PzPercentInterval, PzScaleInterval> {
 public:
  static constexpr PzClassInfo kClass{"PzPercentInterval"};

  explicit PzPercentInterval(PercentBasis basis = PercentBasis::kLargestOfChart) : basis_(basis) {}

  ScaleKind GetKind() const override { return ScaleKind::kPercent; }
  void PrepareFromData(const PzChartDataSource& source) override;
  // A value whose total is 0 or unknown stays undivided.
  std::optional<PzPointValue> GetPointValue(const PzChartDataSource& source, int point,
                                            int series) const override;

 private:
  size_t TotalIndex(int point, int series) const;

  PercentBasis basis_;
  std::vector<double> totals_;
};

}  // namespace pz
