#include "model/axes/log_interval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "foundation/geometry/rounding.h"

namespace pz {
namespace {

// The scale ends here, so that the powers around every value are still ordinary doubles.
constexpr double kSmallestValue = 1e-300;
constexpr double kLargestValue = 1e300;
// A difference this small, relative to what it is measured against, is rounding.
constexpr double kRoundingError = 1e-9;

// Rounds down to a multiple of `unit`, but never by a whole unit for a rounding error.
double MultipleBelow(double value, double unit) {
  return std::floor(value / unit + kRoundingError) * unit;
}

}  // namespace

PzLogInterval::PzLogInterval(int base) : base_(std::clamp(base, kMinLogBase, kMaxLogBase)) {}

double PzLogInterval::ToScale(double value) const {
  if (!(value > 0)) return minimum_;
  const double exponent =
      std::log10(std::clamp(value, kSmallestValue, kLargestValue)) / std::log10(base_);
  const double whole = std::round(exponent);
  return std::abs(exponent - whole) <= std::abs(whole) * 4 * DBL_EPSILON ? whole : exponent;
}

double PzLogInterval::FromScale(double exponent) const {
  return std::min(std::pow(static_cast<double>(base_), exponent), DBL_MAX);
}

void PzLogInterval::IncludeZero(bool) {
  minimum_ = std::floor(minimum_);
  maximum_ = std::ceil(maximum_);
  PzScaleInterval::IncludeZero(false);
}

int PzLogInterval::SetMajorCount(int) {
  SetDivisions(std::max(TruncateToInt(maximum_ - minimum_), 1), base_);
  step_ = FromScale(minimum_) * base_;
  decimals_ = minimum_ > 0 ? kAutomaticDecimals : TruncateToInt(-minimum_);
  return 1;
}

// Of the decades that the range touches, the first and the last count by the share of their values
// that it holds.
double PzLogInterval::CountDecades(double touched) const {
  const double first_power = FromScale(std::floor(minimum_));
  const double first_top = first_power * base_;
  const double maximum = FromScale(maximum_);
  double last_power = FromScale(std::floor(maximum_));
  if (first_power / 10 + last_power >= maximum) last_power /= base_;
  return (first_top - FromScale(minimum_)) / (first_top - first_power) +
         (maximum - last_power) / (last_power * base_ - last_power) + (touched - 2);
}

void PzLogInterval::RecomputeStep() {
  constexpr double kWholeTolerance = 1e-6;
  if (minimum_ > maximum_) std::swap(minimum_, maximum_);
  PzScaleInterval::IncludeZero(false);
  decimals_ = kAutomaticDecimals;

  const int count = std::max(major_count_, 1);
  const double touched =
      std::ceil(maximum_ - kWholeTolerance) - std::floor(minimum_ + kWholeTolerance);
  const double per_decade = count / CountDecades(touched);
  if (per_decade >= 1 && std::isfinite(per_decade)) {
    // Where it is near enough, a number of parts that puts a tick on each whole multiple.
    const double round_parts = std::trunc(per_decade / (base_ - 1)) * base_;
    decades_per_tick_ = 1;
    step_ = FromScale(std::floor(minimum_) + 1) /
            (round_parts >= per_decade ? round_parts : std::trunc(per_decade));
  } else {
    decades_per_tick_ = std::max(CeilToInt(touched / count), 1);
    step_ = FromScale(std::floor(minimum_) + decades_per_tick_);
  }
}

float PzLogInterval::ValueToPosition(double value) const {
  return DivisionPosition((ToScale(value) - minimum_) / (maximum_ - minimum_) * major_count_);
}

void PzLogInterval::ForEachTick(Ticks which, const PzTickVisitor& visit, float) const {
  const double maximum = FromScale(maximum_);
  const double growth = FromScale(decades_per_tick_);
  const double least_slack = FromScale(std::floor(minimum_)) / 10;
  const auto with_slack = [&](double value) {
    return value + std::max(least_slack, value * kRoundingError);
  };

  double value = FromScale(minimum_);
  double next_power = FromScale(std::floor(minimum_) + 1);
  double unit = step_;
  bool extended = false;
  for (int major = 0; major <= major_count_; ++major) {
    if (major > 0 && with_slack(value) >= next_power) {
      next_power *= growth;
      unit = std::min(unit * growth, DBL_MAX);
    }
    const double start = MultipleBelow(with_slack(value), unit);
    const double end = std::min(start + unit, maximum);
    // The division that the maximum cuts short gets a tick there, even beyond the count.
    if (major == major_count_ && start + unit > maximum && with_slack(value) < maximum &&
        !std::exchange(extended, true)) {
      --major;
    }
    visit({value, ValueToPosition(value), major, 0});

    const double minor_step = unit / minor_count_;
    const double minor_start = start + MultipleBelow(value - start, minor_step);
    const int minor_count = which == Ticks::kAll && major < major_count_ ? minor_count_ : 1;
    for (int minor = 1; minor < minor_count; ++minor) {
      const double minor_value = minor_start + minor * minor_step;
      if (!(with_slack(minor_value) < end)) break;
      visit({minor_value, ValueToPosition(minor_value), major, minor});
    }
    value = end;
  }
}

}  // namespace pz
