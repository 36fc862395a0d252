/*
 * Computes sines and cosines in degrees from a table of whole degrees, and picks how finely to
 * draw arcs and circles. Both functions bring the angle into [0, 360) and interpolate between two
 * table entries; the cosine is the sine a quarter turn on.
 */
#include "foundation/geometry/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "foundation/geometry/rounding.h"

namespace pz {
namespace {

constexpr int kQuarter = 90;

constexpr double SineBySeries(double radians) {
  double sum = 0;
  double term = radians;
  // Stops once a term is too small to change the sum; for 0 the loop never runs.
  for (int n = 2; sum + term != sum; n += 2) {
    sum += term;
    term *= -radians * radians / (n * (n + 1));
  }
  return sum;
}

constexpr auto kSines = [] {
  std::array<float, kQuarter + 1> sines{};
  for (int degree = 0; degree <= kQuarter; ++degree) {
    sines[degree] = static_cast<float>(SineBySeries(degree * std::numbers::pi / kHalfTurn));
  }
  return sines;
}();

float SineOfWhole(int degree) {
  const int quadrant = degree / kQuarter % 4;
  const int within = degree % kQuarter;
  // The odd quadrants read the table backwards, which needs its entry for 90. So 210 has quadrant
  // 2 and within 30, and gives -0.5.
  const float sine = kSines[quadrant % 2 == 0 ? within : kQuarter - within];
  // Subtracting from 0 keeps the sine of 180 at +0, where a negation would give -0.
  return quadrant < 2 ? sine : 0 - sine;
}

float Interpolate(float angle, int phase) {
  angle = PzNormalizeAngle(angle);
  const int whole = TruncateToInt(angle);
  const float low = SineOfWhole(whole + phase);
  return low + (SineOfWhole(whole + phase + 1) - low) * (angle - whole);
}

}  // namespace

float PzNormalizeAngle(float angle) {
  if (angle >= 0 && angle < kFullTurn) return angle;
  if (!std::isfinite(angle)) return 0;
  angle = std::fmod(angle, kFullTurn);
  // fmod keeps the sign, so -30 becomes 330.
  if (angle <= 0) angle += kFullTurn;
  // A tiny negative angle can round up to 360 itself, which must become 0.
  return angle < kFullTurn ? angle : 0;
}

float PzCosDeg(float angle) { return Interpolate(angle, kQuarter); }

float PzSinDeg(float angle) { return Interpolate(angle, 0); }

int PzArcSteps(float radius, int step) {
  constexpr int kCoarsest = 12;
  constexpr int kFinest = 3;
  constexpr int kRadiusPerDegree = 150;
  if (step != 0) return step;
  return std::clamp(kCoarsest - TruncateToInt(radius) / kRadiusPerDegree, kFinest, kCoarsest);
}

int PzSidesToShow(float radius) {
  constexpr int kFewest = 4;
  constexpr int kMost = 360;
  if (!std::isfinite(radius)) return kMost;
  return std::clamp(CeilToInt(2 * std::numbers::pi * radius), kFewest, kMost);
}

}  // namespace pz
