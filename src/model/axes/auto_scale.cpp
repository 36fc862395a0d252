/*
 * Finds a round scale that encloses a data range. PzAutoScale tries step counts from the wanted
 * one downwards; RoundStep rounds each raw step, and Enclose widens the range to multiples of it.
 * With 3 to 97 in 5 steps, 18.8 becomes 20 and the scale 0 to 100.
 */
#include "model/axes/auto_scale.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/rounding.h"

namespace pz {
namespace {

// An end this close to a multiple of the step, in steps, counts as lying on it.
constexpr double kTolerance = 2e-5;

// The limits are the geometric means of neighbouring choices. 25 gives 2.5 times 10, so 20.
double RoundStep(double raw) {
  constexpr struct {
    double below, multiplier;
  } kChoices[] = {{1.414214, 1}, {3.162278, 2}, {7.071068, 5}};
  // Truncation rounds a negative logarithm up, hence one less below 1: 0.25 gives 0.1.
  const double power = std::pow(10.0, std::trunc(std::log10(raw)) - (raw < 1));
  for (const auto& [below, multiplier] : kChoices) {
    if (raw / power < below) return power * multiplier;
  }
  return power * 10;
}

PzValueRange Enclose(PzValueRange data, double step) {
  const double low = data.minimum / step;
  double first = std::trunc(low) - (low < 0);
  if (std::abs(first + 1 - low) < kTolerance) ++first;

  const double high = data.maximum / step;
  double last = std::trunc(high + 1) - (high < -1);
  if (std::abs(high - last + 1) < kTolerance) --last;

  // The tolerance may leave an end just inside the data, so the data's own end wins.
  const PzValueRange range{std::min(first * step, data.minimum),
                           std::max(last * step, data.maximum)};
  return std::isfinite(range.Extent()) ? range : data;
}

}  // namespace

std::optional<PzRoundScale> PzAutoScale(PzValueRange data, int count, bool fit) {
  if (count <= 0 || data.Extent() < 0 || !std::isnormal(data.Extent() / count)) return std::nullopt;

  PzValueRange range;
  for (int tried = count; tried > 0; --tried) {
    const double step = RoundStep(data.Extent() / tried);
    range = Enclose(data, step);
    const double steps = range.Extent() / step;
    // With `fit`, 1 to 11 in 5 steps rejects 0 to 12 by 2 and takes 0 to 15 by 5.
    if (tried > 1 && (!fit || steps <= count)) {
      return PzRoundScale{range, step, std::max(TruncateToInt(steps + kTolerance), 1)};
    }
  }
  return PzRoundScale{range, range.Extent(), 1};
}

}  // namespace pz
