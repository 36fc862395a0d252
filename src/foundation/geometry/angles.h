// Angles in degrees. One that is not finite counts as 0.
#pragma once

namespace pz {

inline constexpr float kFullTurn = 360;
inline constexpr float kHalfTurn = 180;
inline constexpr float kQuarterTurn = 90;

// Into [0, 360).
float PzNormalizeAngle(float angle);

// Interpolated between whole degrees, and exact at the right angles. All pictures are drawn with
// these; the standard functions would give other pixels.
float PzCosDeg(float angle);
float PzSinDeg(float angle);

// The step in degrees for drawing an arc of `radius` as a polygon: `step` unless that is 0.
int PzArcSteps(float radius, int step = 0);

// The fewest sides with which a full turn of `radius` device pixels shows as its pixels do: one
// to each pixel of its rim, and at least 4. Every side of a polygon of more lies within one pixel,
// so more cannot be told apart. 360 for a radius that is not finite.
int PzSidesToShow(float radius);

}  // namespace pz
