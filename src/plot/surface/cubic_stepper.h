#pragma once

#include <cmath>

namespace pz {

// The segment of a uniform cubic B-spline that lies between the middle two of four control values.
struct PzCubicSegment {
  constexpr PzCubicSegment(float p0, float p1, float p2, float p3)
      : a0((p0 + 4 * p1 + p2) * kSixth),
        a1((p2 - p0) * 3 * kSixth),
        a2((p0 - 2 * p1 + p2) * 3 * kSixth),
        a3((3 * (p1 - p2) - p0 + p3) * kSixth) {}

  // For `t` from 0 to 1.
  constexpr float ValueAt(float t) const { return ((a3 * t + a2) * t + a1) * t + a0; }

  static constexpr float kSixth = 1.0f / 6;
  float a0, a1, a2, a3;  // Of 1, t, t squared and t cubed.
};

// Walks such a segment in equal steps, at three additions each. A copy goes on from the same place.
class PzCubicStepper {
 public:
  constexpr PzCubicStepper() = default;
  // Without `steps` nothing is smoothed: one step leads from p1 to p2.
  constexpr PzCubicStepper(float p0, float p1, float p2, float p3, int steps)
      : value_(p1), first_(p2 - p1) {
    if (steps <= 0) return;
    const PzCubicSegment segment(p0, p1, p2, p3);
    const auto n = static_cast<float>(steps);
    const float square = segment.a2 * (1 / (n * n));
    const float cube = segment.a3 * (1 / (n * n * n));
    value_ = segment.a0;
    first_ = segment.a1 * (1 / n) + cube + square;
    second_ = 2 * square + 6 * cube;
    third_ = 6 * cube;
  }

  constexpr float Value() const { return value_; }
  // Answers the value before the step.
  constexpr float Step() {
    const float before = value_;
    value_ += first_;
    first_ += second_;
    second_ += third_;
    return before;
  }

 private:
  float value_ = 0;
  float first_ = 0;  // The forward differences.
  float second_ = 0;
  float third_ = 0;
};

}  // namespace pz
