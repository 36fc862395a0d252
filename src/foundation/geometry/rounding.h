#pragma once

#include <cstdint>

namespace pz {

// The one way from a floating number to an integer: toward zero, saturating, 0 for not-a-number.
constexpr int32_t TruncateToInt(double value) {
  if (value >= INT32_MAX) return INT32_MAX;
  if (value <= INT32_MIN) return INT32_MIN;
  return value == value ? static_cast<int32_t>(value) : 0;
}

constexpr int32_t FloorToInt(double value) {
  const int32_t whole = TruncateToInt(value);
  return whole > value && whole > INT32_MIN ? whole - 1 : whole;
}

constexpr int32_t CeilToInt(double value) {
  const int32_t whole = TruncateToInt(value);
  return whole < value && whole < INT32_MAX ? whole + 1 : whole;
}

// Halves go away from zero.
constexpr int32_t RoundToInt(double value) {
  return TruncateToInt(value + (value < 0 ? -0.5 : 0.5));
}

// Halves go away from zero, judged in single precision.
float PzRoundToDecimals(float value, int decimals);
float PzTruncateToDecimals(float value, int decimals);

}  // namespace pz
