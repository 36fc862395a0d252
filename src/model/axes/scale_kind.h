// The words in which scales are described.
#pragma once

#include <cstdint>

namespace pz {

// What an axis shows in the current chart type. The exported interface numbers these otherwise.
enum class ScaleKind : int16_t { kCategory, kLinear, kLogarithmic, kPercent, kDate, kNone };

// What the user asks of an axis for the chart types in which it shows values.
enum class ValueScaleType : int16_t { kLinear, kLogarithmic, kPercent };

// What counts as one hundred percent, by absolute values. Any other number acts as the first.
enum class PercentBasis : int16_t {
  kLargestOfChart,
  kLargestOfPoint,
  kLargestOfSeries,
  kSumOfChart,
  kSumOfPoint,
  kSumOfSeries,
};

inline constexpr int kMinLogBase = 2;
inline constexpr int kDefaultLogBase = 10;
inline constexpr int kMaxLogBase = 100;

enum class DateUnit : int16_t { kNone, kDay, kWeek, kHalfMonth, kMonth, kYear };

// Every so many days, weeks, ...
struct PzDateStep {
  DateUnit unit = DateUnit::kNone;
  int frequency = 0;

  // One that is not marks no date.
  constexpr bool IsValid() const {
    return unit >= DateUnit::kDay && unit <= DateUnit::kYear && frequency > 0;
  }
  bool operator==(const PzDateStep&) const = default;
};

struct PzValueRange {
  double minimum = 0;
  double maximum = 0;

  constexpr double Extent() const { return maximum - minimum; }
  // The nearest value inside; the minimum for not-a-number.
  constexpr double Clamp(double value) const {
    return value > minimum ? (value < maximum ? value : maximum) : minimum;
  }
  bool operator==(const PzValueRange&) const = default;
};

// A cell as an axis sees it.
struct PzPointValue {
  double value = 0;  // To be plotted: a fraction on a percent scale, a working day on a date scale.
  double raw = 0;    // The cell's own number.
};

}  // namespace pz
