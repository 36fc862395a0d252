/*
 * Draws the wire box and the three arrows that stand in for a plot while it is being rotated. All
 * strokes are made under one feedback scope, in which a stroke drawn over another cancels it, so
 * each line must be drawn just once.
 */
#include "plot/painters/rotation_frame.h"

#include <algorithm>

#include "foundation/geometry/angles.h"
#include "graphics/solid/point3_list.h"
#include "graphics/solid/surface3d.h"
#include "graphics/surface/feedback.h"

namespace pz {
namespace {

constexpr int kLongestArrow = 450;
constexpr PzPen kArrowPen{PenStyle::kSolid, {128, 128, 128}, 30};
constexpr PzFPoint3 kAlongX{1, 0, 0};
constexpr PzFPoint3 kAlongY{0, 1, 0};
constexpr PzFPoint3 kAlongZ{0, 0, 1};

// The head is lopsided, since strokes that met would cancel each other.
void DrawArrow(PzDs3d& surface, const PzFPoint3& corner, const PzFPoint3& direction, float edge,
               const PzFPoint3& across) {
  // An edge of 2000 gets a shaft of 450, and an edge of 300.7 one of 300.
  const PzFPoint3 shaft =
      direction * static_cast<float>(std::min(TruncateToInt(edge), kLongestArrow));
  const PzFPoint3 tip = corner + shaft;
  // The head starts a fifth of the shaft behind the tip, at 90 for a shaft of 450.
  const PzFPoint3 neck = tip - shaft * 0.2f;
  surface.Polyline3({corner, tip, neck + across * 75, neck - across * 45, tip + across * 30},
                    kArrowPen);
}

void DrawArrows(PzDs3d& surface, const PzFBox3& box, float quadrant_base) {
  // The arrows start in a corner of the floor that changes with the quadrant: low X and high Z at
  // 0, low X and low Z at 90, high X and low Z at 180, high X and high Z at 270.
  const bool at_right = quadrant_base >= kHalfTurn;
  const bool at_back = quadrant_base < kQuarterTurn || quadrant_base >= kHalfTurn + kQuarterTurn;
  const PzFPoint3 corner{at_right ? box.max.x : box.min.x, box.min.y,
                         at_back ? box.max.z : box.min.z};
  // The upright arrow's head lies in the plane that the viewer sees more of.
  const int eighth = TruncateToInt(surface.GetViewXform().rotation) / 45;
  // True within 45 degrees of 0 or 180: a rotation of 30 gives eighth 0 and then 0, while 100
  // gives eighth 2 and then 1.
  const bool sees_front = (eighth + 1) / 2 % 2 == 0;

  const PzFPoint3 size = box.Size();
  // The signs turn the arrows inward, along the edges of the box.
  DrawArrow(surface, corner, kAlongX * (at_right ? -1 : 1), size.x, kAlongY);
  DrawArrow(surface, corner, kAlongY, size.y, sees_front ? kAlongX : kAlongZ);
  DrawArrow(surface, corner, kAlongZ * (at_back ? -1 : 1), size.z, kAlongY);
}

void DrawEdges(PzDs3d& surface, const PzFBox3& box) {
  const auto& [min, max] = box;
  const PzFPoint3 floor[] = {
      min, {max.x, min.y, min.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z}};
  const PzFPoint3 up = kAlongY * box.Size().y;
  // Each round draws a floor edge, the upright at its start and the edge above, so four rounds
  // cover the twelve edges once each.
  for (size_t i = 0; i < std::size(floor); ++i) {
    const PzFPoint3& next = floor[(i + 1) % std::size(floor)];
    surface.Polyline3({next, floor[i], floor[i] + up, next + up}, kFeedbackPen);
  }
}

}  // namespace

void DrawRotationFrame(PzDs3d& surface, const PzFBox3& box, float quadrant_base) {
  surface.Set3dMode(/*reset=*/true);
  const PzScopedFeedback feedback(surface.GetTargetSurface());
  DrawArrows(surface, box, quadrant_base);
  DrawEdges(surface, box);
}

}  // namespace pz
