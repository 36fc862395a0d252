/*
 * Turns values into fractions of a total taken over the chart, a point or a series, the total
 * being either a sum or the largest magnitude. PrepareFromData has to run before GetPointValue,
 * which otherwise finds no totals and leaves values undivided.
 */
#include "model/axes/percent_interval.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/value.h"
#include "model/data/data_source.h"

namespace pz {

size_t PzPercentInterval::TotalIndex(int point, int series) const {
  using enum PercentBasis;
  if (basis_ == kLargestOfPoint || basis_ == kSumOfPoint) return static_cast<size_t>(point);
  if (basis_ == kLargestOfSeries || basis_ == kSumOfSeries) return static_cast<size_t>(series);
  return 0;
}

void PzPercentInterval::PrepareFromData(const PzChartDataSource& source) {
  const bool sums = basis_ >= PercentBasis::kSumOfChart && basis_ <= PercentBasis::kSumOfSeries;
  const int point_count = source.GetPointCount();
  const int series_count = source.GetSeriesCount();
  // Passing the counts as indices yields a size that covers every valid index, with at least one
  // entry even without data.
  totals_.assign(TotalIndex(point_count, series_count) + 1, 0);
  for (int point = 0; point < point_count; ++point) {
    for (int series = 0; series < series_count; ++series) {
      const PzValue* cell = source.GetCell(point, series);
      // Magnitudes are totalled, while GetPointValue keeps the sign: by sums, -30 and 70 total 100
      // and become -0.3 and 0.7.
      const double size = cell ? std::abs(cell->GetAsDouble()) : 0;
      if (!std::isfinite(size)) continue;
      double& total = totals_[TotalIndex(point, series)];
      total = sums ? total + size : std::max(total, size);
    }
  }
}

std::optional<PzPointValue> PzPercentInterval::GetPointValue(const PzChartDataSource& source,
                                                             int point, int series) const {
  std::optional<PzPointValue> cell = PzScaleInterval::GetPointValue(source, point, series);
  const size_t index = TotalIndex(point, series);
  if (cell && index < totals_.size() && totals_[index] != 0) cell->value /= totals_[index];
  return cell;
}

}  // namespace pz
