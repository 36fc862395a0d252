#include "model/axes/scale_interval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/values/value.h"
#include "model/axes/auto_scale.h"
#include "model/data/data_source.h"

namespace pz {
namespace {

// Far off any plot, and far from the limits of a float.
constexpr double kMaxPosition = 1e18;
// A difference this small, relative to what it is measured against, is rounding.
constexpr double kRoundingError = 1e-12;

}  // namespace

double MaximumAbove(double minimum) {
  return std::min(minimum + std::max(1.0, std::abs(minimum) * DBL_EPSILON), DBL_MAX);
}

std::optional<PzPointValue> PzScaleInterval::GetPointValue(const PzChartDataSource& source,
                                                           int point, int series) const {
  const PzValue* cell = source.GetCell(point, series);
  if (!cell) return std::nullopt;
  const double number = cell->GetAsDouble();
  return PzPointValue{number, number};
}

void PzScaleInterval::SetMinimum(double value) {
  if (std::isfinite(value)) minimum_ = ToBound(value);
}

void PzScaleInterval::SetMaximum(double value) {
  if (std::isfinite(value)) maximum_ = ToBound(value);
}

void PzScaleInterval::IncludeValue(double value) {
  if (!std::isfinite(value)) return;
  const double scaled = ToScale(value);
  minimum_ = empty_ ? scaled : std::min(minimum_, scaled);
  maximum_ = empty_ ? scaled : std::max(maximum_, scaled);
  empty_ = false;
}

void PzScaleInterval::Empty() {
  empty_ = true;
  minimum_ = maximum_ = 0;
}

void PzScaleInterval::IncludeZero(bool include) {
  if (include && minimum_ > 0) {
    minimum_ = 0;
  } else if (include && maximum_ < 0) {
    maximum_ = 0;
  }
  if (maximum_ == minimum_) maximum_ = MaximumAbove(minimum_);
}

int PzScaleInterval::SetMajorCount(int count) {
  major_count_ = std::max(count, 0);
  if (const auto scale = PzAutoScale({minimum_, maximum_}, count, /*fit=*/true)) {
    minimum_ = scale->range.minimum;
    maximum_ = scale->range.maximum;
    step_ = scale->step;
    major_count_ = scale->count;
  } else {
    ComputeStep();
  }
  const int decimals = CeilToInt(-std::log10(step_) - kRoundingError);
  decimals_ = decimals > 0 && decimals <= -DBL_MIN_10_EXP ? decimals : kAutomaticDecimals;
  return major_count_;
}

void PzScaleInterval::SetDivisions(int major_count, int minor_count) {
  major_count_ = std::max(major_count, 0);
  minor_count_ = std::max(minor_count, 1);
}

// Here and below, halves keep a range that is wider than the largest double from overflowing.
void PzScaleInterval::ComputeStep() {
  step_ = 1;
  if (minimum_ < maximum_ && major_count_ > 0) {
    step_ = std::min((maximum_ / 2 - minimum_ / 2) / major_count_ * 2, DBL_MAX);
  }
}

void PzScaleInterval::RecomputeStep() {
  ComputeStep();
  decimals_ = kAutomaticDecimals;
}

float PzScaleInterval::DivisionPosition(double divisions) const {
  const double position = divisions * division_length_;
  if (std::isnan(position)) return 0;
  return static_cast<float>(std::clamp(position, -kMaxPosition, kMaxPosition));
}

float PzScaleInterval::ValueToPosition(double value) const {
  return step_ == 0 ? 0 : DivisionPosition((ToScale(value) / 2 - minimum_ / 2) / step_ * 2);
}

double PzScaleInterval::MajorValue(int index) const {
  const double value = std::min((step_ / 2 * index + minimum_ / 2) * 2, DBL_MAX);
  return index > 0 && std::abs(value) < step_ * kRoundingError ? 0 : value;
}

// Thousands of minor ticks may share each twip: those surely too close to the last one visited are
// stepped over, and only the few at the edge of `least_apart` are measured.
void PzScaleInterval::ForEachTick(Ticks which, const PzTickVisitor& visit,
                                  float least_apart) const {
  // Of two positions, which are floats within the plot's bounds, against their exact distance.
  constexpr double kRounding = 1.0 / 64;
  const double sure_distance = double{least_apart} - kRounding;
  for (int major = 0; major <= major_count_; ++major) {
    const double value = MajorValue(major);
    const int count = which == Ticks::kAll && major < major_count_ ? minor_count_ : 1;
    const double spacing = std::abs(double{division_length_}) / count;
    int passed = 0;  // The minor ticks after a visited one that lie surely too close to it.
    if (sure_distance > 0 && spacing == 0) {
      passed = count;
    } else if (sure_distance > 0 && spacing > 0) {
      passed = static_cast<int>(std::min<double>(std::floor(sure_distance / spacing), count));
    }
    float last = 0;
    for (int minor = 0; minor < count; ++minor) {
      const double share = static_cast<double>(minor) / count;
      const float position = DivisionPosition(major + share);
      if (minor > 0 && std::abs(position - last) < least_apart) continue;
      visit({value + step_ * share, position, major, minor});
      last = position;
      minor += passed;
    }
  }
}

}  // namespace pz
