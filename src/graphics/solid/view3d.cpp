/*
 * Turns a view's angles, eye and projection into the matrices that carry a 3D box to the device.
 * FitInto runs the whole path: FitBox sets the orientation and resizes the box through FitScale,
 * which leaves the perspective, the eye position and the fitted rectangle; then the fit becomes
 * eye_to_plane and Compose multiplies the chain. SetDeviceMapping supplies plane_to_device, so it
 * comes before FitInto or is called with `recompute`. Depth relies on what the last fit left.
 */
#include "graphics/solid/view3d.h"

#include <algorithm>
#include <cmath>

#include "foundation/archive/archive.h"
#include "foundation/geometry/angles.h"
#include "foundation/locale/units.h"
#include "graphics/solid/vector3.h"

namespace pz {
namespace {

// Margins do not shrink with the box, so a fit only approaches its size; this is near enough.
constexpr double kFitted = 0.99;
// Enough for any box to shrink to nothing; ends a fit that has no minimum extent.
constexpr int kMostFitPasses = 20000;

// A turn that leaves the row `kept` of what it turns to a shear.
PzMatrix4 Shear(PzMatrix4 rotation, int kept) {
  // With `kept` 0, x keeps its full size and gains a share of z, while z no longer depends on x.
  rotation.At(kept, kept) = 1;
  rotation.At(2, kept) = 0;
  return rotation;
}

// The front and top views ignore both angles. The default also takes numbers that the enumeration
// does not name.
PzMatrix4 OrientationOf(const PzView3d& view) {
  switch (view.projection) {
    case Projection::kOblique:
      return Shear(RotationX(-view.elevation), 1) * Shear(RotationY(view.rotation), 0);
    case Projection::kFront: return {};
    case Projection::kTop: return RotationX(-kQuarterTurn);
    default: return RotationX(-view.elevation) * RotationY(-view.rotation);
  }
}

// Margins are added after scaling, so they keep their size. Both boxes move by the centre of the
// grown one: 0 to 10 at factor 0.5 with margins 1 and 3 grows to -1 to 8, so `out_box` becomes
// -4.5 to 4.5 and `box` -3.5 to 1.5.
void ScaleAndCenter(float factor, const PzFBox3& margins, PzFBox3& box, PzFBox3& out_box) {
  const PzFBox3 scaled{box.min * factor, box.max * factor};
  const PzFBox3 grown{scaled.min - margins.min, scaled.max + margins.max};
  const PzFPoint3 center = (grown.min + grown.max) * 0.5;
  box = {scaled.min - center, scaled.max - center};
  out_box = {grown.min - center, grown.max - center};
}

bool IsAtLeast(const PzFPoint3& size, float extent) {
  return size.x >= extent && size.y >= extent && size.z >= extent;
}

}  // namespace

void PzView3d::Members(PzArchive& archive) {
  const PzView3d usual;
  const auto finite = [&](float& field, float fallback) {
    archive.Float(field);
    if (archive.IsReading() && !std::isfinite(field)) field = fallback;
  };
  archive.Version(1);
  archive.Int16(projection);
  finite(rotation, usual.rotation);
  finite(elevation, usual.elevation);
  finite(eye.x, usual.eye.x);
  finite(eye.y, usual.eye.y);
  finite(eye.z, usual.eye.z);
  finite(fit_distance, usual.fit_distance);
  // Zero or less would put the eye on or behind the nearest face and leave FitScale no distance to
  // work with.
  if (archive.IsReading() && eye.z <= 0) eye.z = usual.eye.z;
}

void PzView3dXform::Compose() {
  model_to_eye = perspective * orientation;
  model_to_device = eye_to_device * model_to_eye;
}

void PzView3dXform::SetDeviceMapping(PzFPoint origin, PzFPoint offset, PzFPoint resolution,
                                     bool recompute) {
  device_scale = {resolution.x / kTwipsPerInch, resolution.y / kTwipsPerInch};
  // Applied from right to left: origin to zero, scale with y flipped and z flattened, then the
  // offset.
  plane_to_device = Translation({offset.x, offset.y, 0}) *
                    Scaling({device_scale.x, -device_scale.y, 0}) *
                    Translation({-origin.x, -origin.y, 0});
  if (!recompute) return;
  eye_to_device = plane_to_device * eye_to_plane;
  model_to_device = eye_to_device * model_to_eye;
}

PzFBox3 PzView3dXform::TransformedBounds(const PzMatrix4& matrix, const PzFBox3& box) {
  // Starts from a real corner, so the bounds need no artificial limits; a turn can make any of the
  // eight corners the outermost.
  PzFPoint3 low = matrix.TransformPoint3(box.min);
  PzFPoint3 high = low;
  for (const float z : {box.min.z, box.max.z}) {
    for (const float y : {box.min.y, box.max.y}) {
      for (const float x : {box.min.x, box.max.x}) {
        const PzFPoint3 p = matrix.TransformPoint3({x, y, z});
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
      }
    }
  }
  return {low, high};
}

float PzView3dXform::FitScale(PzFPoint size, const PzFBox3& box) {
  PzFBox3 bounds = TransformedBounds(orientation, box);
  if (projection == Projection::kPerspective) {
    const PzFPoint3 extent = bounds.Size();
    // A box 10 deep with the eye at 2 depths puts the eye 20 before the nearest face.
    depth_base_ = extent.z * (fit_distance != 0 ? fit_distance : eye.z);
    eye_position_ = bounds.min + PzFPoint3{eye.x * extent.x, eye.y * extent.y, -depth_base_};
    perspective.SetPerspective({eye_position_.x, eye_position_.y, depth_base_}, bounds.min.z);
    model_to_eye = perspective * orientation;
    // Perspective changes the outline, so it is measured again.
    bounds = TransformedBounds(model_to_eye, box);
  } else {
    // Makes Depth answer 0 at the front of the bounds.
    depth_base_ = -bounds.min.z;
    perspective.SetIdentity();
    model_to_eye = orientation;
  }

  const PzFRect seen{bounds.min.XY(), bounds.max.XY()};
  const float width = seen.Width();
  const float height = seen.Height();
  // Widens the short direction to the target's proportions. For a target of 200 by 100, a view of
  // 100 by 100 gains 50 on the left and right, and the factor is 200 / 200 = 1.
  fitted_rect_ = seen.Inflated(size.y * width < size.x * height
                                   ? PzFPoint{(size.x / size.y * height - width) / 2, 0}
                                   : PzFPoint{0, (size.y / size.x * width - height) / 2});
  return size.x / fitted_rect_.Width();
}

bool PzView3dXform::FitBox(PzFPoint size, float minimum_extent, const PzFBox3& margins,
                           PzFBox3& box, PzFBox3& out_box) {
  orientation = OrientationOf(*this);
  ScaleAndCenter(1, {}, box, out_box);
  ScaleAndCenter(FitScale(size, out_box), {}, box, out_box);
  const PzFBox3 without_margins = box;

  // Begins with a box that fills the target by itself. With a target 100 wide and margins of 10 in
  // all, the flat front view gives 100 / 110 = 0.909, then 100 / 100.9 = 0.991, which ends the
  // loop.
  ScaleAndCenter(1, margins, box, out_box);
  bool fitted = false;
  for (int pass = 0; pass < kMostFitPasses && !fitted; ++pass) {
    const float factor = FitScale(size, out_box);
    ScaleAndCenter(factor, margins, box, out_box);
    if (!IsAtLeast(box.Size(), minimum_extent)) break;
    fitted = factor > kFitted;
  }
  if (!fitted) box = out_box = without_margins;
  // The loop measured the box before its last scaling; this brings the perspective and fitted
  // rectangle up to the final one.
  FitScale(size, out_box);
  return fitted;
}

bool PzView3dXform::FitInto(const PzFRect& target, float minimum_extent, const PzFBox3& margins,
                            PzFBox3& box, PzFBox3& out_box) {
  const bool fitted = FitBox(target.Size(), minimum_extent, margins, box, out_box);
  if (projection == Projection::kPerspective && fit_distance != 0) {
    // The box was sized for `fit_distance`; this moves it to the real eye distance. With depth 10,
    // eye.z 2 and fit_distance 4 the base is 40 and the shift -20, which leaves 20.
    orientation = Translation({0, 0, (eye.z / fit_distance - 1) * depth_base_}) * orientation;
  }
  eye_to_plane.SetWindowToViewport(fitted_rect_, target);
  eye_to_device = plane_to_device * eye_to_plane;
  Compose();
  return fitted;
}

float PzView3dXform::Depth(const PzFPoint3& point) const {
  const PzFPoint3 oriented = orientation.TransformPoint3(point);
  if (projection != Projection::kPerspective) return depth_base_ + oriented.z;
  // The eye position is in oriented space, so the point has to be oriented before the two are
  // subtracted.
  return static_cast<float>(PzVector3(oriented - eye_position_).Length());
}

}  // namespace pz
