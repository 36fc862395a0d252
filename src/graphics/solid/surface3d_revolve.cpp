// Solids of revolution: the slices of a doughnut.
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/polygon_list.h"
#include "graphics/solid/surface3d.h"

namespace pz {

// Draws pieces that each lie on one side of the y axis. A piece starts at its end nearer to 90
// degrees, the far side of a chart, so that nearer facets cover farther ones without sorting.
class PzDs3d::Revolution {
 public:
  Revolution(PzDs3d& surface, const PzPolygon& profile, const PzBrush& brush, const PzPen& pen,
             int step)
      : surface_(surface),
        profile_(profile),
        brush_(brush),
        pen_(pen),
        edge_pen_(surface.GetEdgePen(pen)),
        step_(step),
        from_(surface.rings_[0]),
        to_(surface.rings_[1]) {}

  // A mirrored piece turns clockwise from `start`.
  bool RevolvePiece(float start, float sweep, bool mirrored, SweepCaps caps) {
    mirrored_ = mirrored;
    const PzScopedTransform placement(surface_,
                                      RotationZ(-start) * Scaling({1, mirrored ? -1.f : 1.f, 1}));
    RotateProfile(from_, 0);
    RotateProfile(to_, sweep);
    const size_t count = profile_.size();
    const int32_t start_shade = count < 3 ? kFacingAway : Shade(from_[0], from_[1], from_[2]);
    const int32_t end_shade =
        count < 3 ? kFacingAway : Shade(to_[0], to_[count - 1], to_[count - 2]);

    for (float angle = step_;; angle += step_) {
      RotateProfile(to_, std::min(angle, sweep));
      // A cut that faces away still shows its outline along the facets that are seen.
      const SweepCaps outlined{angle == step_ && caps.start && start_shade < 0,
                               std::trunc(sweep) <= angle && caps.end && end_shade < 0};
      for (size_t vertex = 0; vertex < count; ++vertex) {
        if (!DrawFacet(vertex, outlined)) return false;
      }
      if (angle >= sweep) break;
      from_.swap(to_);
    }

    RotateProfile(from_, 0);
    return (!caps.start || surface_.DrawFacet(from_, brush_, pen_, start_shade)) &&
           (!caps.end || surface_.DrawFacet(to_, brush_, pen_, end_shade));
  }

 private:
  void RotateProfile(std::vector<PzFPoint3>& ring, float angle) const {
    const float cosine = PzCosDeg(angle);
    const float sine = PzSinDeg(angle);
    ring.clear();
    for (const PzFPoint point : profile_) {
      ring.push_back({point.x * cosine, point.x * sine, -point.y});
    }
  }

  int32_t Shade(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const {
    return surface_.ShadeFacet(a, b, c, mirrored_);
  }

  bool DrawFacet(size_t vertex, SweepCaps outlined) {
    const size_t next = (vertex + 1) % profile_.size();
    const PzFPoint3 corners[] = {from_[vertex], to_[vertex], to_[next], from_[next]};
    const auto& [a, b, c, d] = corners;
    const int32_t shade = a == b ? Shade(b, c, d) : Shade(a, b, c);  // A vertex on the axis stays.
    if (shade < 0) return true;
    const auto edge = [&](bool wanted, const PzFPoint3& from, const PzFPoint3& to) {
      return !wanted || surface_.Line3(from, to, edge_pen_);
    };
    return surface_.DrawFacet(corners, brush_, PzDefaultPen, shade) &&
           edge(profile_[vertex].edge, a, b) && edge(profile_[next].edge, d, c) &&
           edge(outlined.start, a, d) && edge(outlined.end, b, c);
  }

  PzDs3d& surface_;
  const PzPolygon& profile_;
  const PzBrush& brush_;
  const PzPen& pen_;
  const PzPen edge_pen_;
  const float step_;
  std::vector<PzFPoint3>& from_;
  std::vector<PzFPoint3>& to_;
  bool mirrored_ = false;
};

bool PzDs3d::Revolve3(const PzPolygonList& profile, const PzBrush& brush, const PzPen& pen,
                      float start, float sweep, int step, SweepCaps caps) {
  if (profile.IsEmpty() || !std::isfinite(start) || !std::isfinite(sweep)) return true;
  if (sweep < 0) {
    start += sweep;
    sweep = -sweep;
    std::swap(caps.start, caps.end);
  }
  start = PzNormalizeAngle(start);
  const float end = start + std::min(sweep, kFullTurn);
  const PzFRect bounds = profile.First().Bounds();
  step = PzArcSteps(std::max(bounds.max.x, bounds.max.y), std::max(step, 0));
  // Fewer where the pixels show no more.
  const float height = -(bounds.min.y + bounds.max.y) / 2;
  const float radius = std::max(std::abs(bounds.min.x), std::abs(bounds.max.x));
  if (const auto pixels = PixelRadius({0, 0, height}, radius)) {
    step = PzCoarserStep(step, static_cast<int>(kFullTurn) / PzSidesToShow(*pixels));
  }
  Revolution solid(*this, profile.First(), brush, pen, step);

  bool on_the_right = true;
  for (float axis = kQuarterTurn;; axis += kHalfTurn, on_the_right = !on_the_right) {
    if (axis <= start) continue;
    const float from = std::max(start, axis - kHalfTurn);
    const float to = std::min(end, axis);
    const bool first = caps.start && from == start;
    const bool last = caps.end && to == end;
    const bool drawn = on_the_right ? solid.RevolvePiece(to, to - from, true, {last, first})
                                    : solid.RevolvePiece(from, to - from, false, {first, last});
    if (!drawn || to == end) return drawn;
  }
}

}  // namespace pz
