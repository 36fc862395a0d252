#pragma once

#include <cstdint>

#include "graphics/solid/matrix4.h"

namespace pz {

// Hosts and files may hold any number; one not named here is drawn as kParallel.
enum class Projection : int16_t {
  kPerspective,
  kOblique,  // The front keeps its shape, and depth runs at a slant.
  kParallel,
  kFront,
  kTop,
};

// How a 3D chart is looked at. It keeps what it is given; its users keep the ranges.
struct PzView3d {
  Projection projection = Projection::kPerspective;
  float rotation = 30;   // Degrees about the vertical axis.
  float elevation = 30;  // Degrees about the horizontal axis.
  // x and y as fractions of the box's width and height; z in box depths before its nearest face.
  PzFPoint3 eye{0.5, 0.5, 2};
  // When not 0, a perspective is scaled as if the eye stood at this distance.
  float fit_distance = 0;

  bool operator==(const PzView3d&) const = default;

  // A stored number that no projection could use reads as its default.
  void Members(PzArchive& archive);
};

// A view with all that the 3D surface derives from it for one drawing.
class PzView3dXform : public PzView3d {
 public:
  // Takes the view's own fields and leaves the derived ones.
  void Assign(const PzView3d& view) { PzView3d::operator=(view); }
  // Call after changing `orientation`, `perspective` or `eye_to_device`.
  void Compose();
  // See PzDs3dBase::SetDeviceMapping.
  void SetDeviceMapping(PzFPoint origin, PzFPoint offset, PzFPoint resolution, bool recompute);

  // Orients the view, then scales and centres `box` until it fills `size` together with `margins`,
  // whose corners are the lower and the upper ones; `out_box` is the box with its margins. When the
  // box would get thinner than `minimum_extent`, fits it without margins and answers false.
  bool FitBox(PzFPoint size, float minimum_extent, const PzFBox3& margins, PzFBox3& box,
              PzFBox3& out_box);
  // FitBox for a rectangle of the chart plane, which also completes the matrices.
  bool FitInto(const PzFRect& target, float minimum_extent, const PzFBox3& margins, PzFBox3& box,
               PzFBox3& out_box);

  // Grows away from the viewer; for ordering from back to front.
  float Depth(const PzFPoint3& point) const;

  static PzFBox3 TransformedBounds(const PzMatrix4& matrix, const PzFBox3& box);

  bool is_3d = false;
  PzFPoint device_scale;  // Device units per twip.

  PzMatrix4 orientation;      // The view's turn and tilt, times the placements.
  PzMatrix4 perspective;      // The identity in all other projections.
  PzMatrix4 model_to_eye;     // perspective * orientation
  PzMatrix4 plane_to_device;  // From the chart plane.
  PzMatrix4 eye_to_plane;     // The fit.
  PzMatrix4 eye_to_device;    // plane_to_device * eye_to_plane
  PzMatrix4 model_to_device;  // eye_to_device * model_to_eye

 private:
  // Sets the perspective for `box`, and answers the factor at which the box fills `size`.
  float FitScale(PzFPoint size, const PzFBox3& box);

  // From the nearest face of the fitted box to the eye; without perspective, to z = 0.
  float depth_base_ = 0;
  PzFRect fitted_rect_;  // Around the box as the eye sees it, in the target's proportions.
  PzFPoint3 eye_position_;
};

}  // namespace pz
