/*
 * Reduces a series' samples to extremes, mean, deviation and a regression line in two passes, the
 * second measuring distances from the means that the first has found.
 */
#include "plot/methods/statistics.h"

#include <algorithm>
#include <cmath>

namespace pz {

std::optional<PzSeriesStats> ComputeSeriesStatistics(std::span<const PzStatSample> samples) {
  if (samples.empty()) return std::nullopt;
  PzSeriesStats stats{.minimum = samples[0].value, .maximum = samples[0].value};
  for (const auto& [value, place] : samples) {
    stats.minimum = std::min(stats.minimum, value);
    stats.maximum = std::max(stats.maximum, value);
    stats.mean += value;
    stats.centre_x += place.x;
    stats.centre_y += place.y;
  }
  const auto count = static_cast<double>(samples.size());
  for (double* sum : {&stats.mean, &stats.centre_x, &stats.centre_y}) *sum /= count;

  // Sums about the means cannot cancel to below 0, as sums of squares can.
  double spread = 0, spread_x = 0, spread_xy = 0;
  for (const auto& [value, place] : samples) {
    const double dx = place.x - stats.centre_x;
    spread += (value - stats.mean) * (value - stats.mean);
    spread_x += dx * dx;
    spread_xy += dx * (place.y - stats.centre_y);
  }
  // The values 2, 4 and 6 have a spread of 8 about their mean 4, so the deviation is the root of 8
  // / 2, which is 2.
  if (count > 1) stats.deviation = std::sqrt(spread / (count - 1));
  // With one x for all places this would divide by 0.
  if (spread_x > 0) stats.slope = spread_xy / spread_x;
  return stats;
}

}  // namespace pz
