/*
 * Maps points to the device and decides how bright a facet is, from one view that surfaces may
 * share, the lights and a stack of placements. A push saves the view's matrices, multiplies the
 * placement in and recomposes; a pop puts the saved matrices back. Mapping and facing tests
 * therefore follow the innermost placement. The shades of the six box faces are cached instead,
 * and are refreshed only at construction, after a fit and after a change of light.
 */
#include "graphics/solid/surface3d_base.h"

#include <utility>

#include "graphics/solid/point3_list.h"

namespace pz {

PzDs3dBase::PzDs3dBase(PzTx& text_driver)
    : PzDsTx(text_driver), view_(std::make_shared<PzView3dXform>()) {
  UpdateFaceShades();
}

void PzDs3dBase::ShareViewOf(const PzDs3dBase& other) {
  // Must come before the switch: the saved matrices belong to the view being left and have to be
  // restored into that one.
  PopAllTransforms();
  view_ = other.view_;
}

bool PzDs3dBase::Is3dMode() const { return view_->is_3d; }

bool PzDs3dBase::SetMode(bool in_3d, bool reset) {
  if (reset) PopAllTransforms();
  return std::exchange(view_->is_3d, in_3d);
}

bool PzDs3dBase::SetPlaneMode(bool reset) { return SetMode(false, reset); }

bool PzDs3dBase::Set3dMode(bool reset) { return SetMode(true, reset); }

void PzDs3dBase::SetView(PzFPoint origin, PzFPoint offset, PzFPoint resolution) {
  SetPlaneMode(/*reset=*/true);
  view_->SetDeviceMapping(origin, offset, resolution, /*recompute=*/false);
}

void PzDs3dBase::SetDeviceMapping(PzFPoint origin, PzFPoint offset, PzFPoint resolution,
                                  bool recompute) {
  view_->SetDeviceMapping(origin, offset, resolution, recompute);
}

bool PzDs3dBase::FitView(const PzView3d& view, const PzFRect& target, float minimum_extent,
                         const PzFBox3& margins, PzFBox3& box, PzFBox3& out_box) {
  view_->Assign(view);
  Set3dMode(/*reset=*/true);
  const bool fitted = view_->FitInto(target, minimum_extent, margins, box, out_box);
  // The cached shades depend on the orientation, so they are found again whether or not the fit
  // succeeded.
  UpdateFaceShades();
  return fitted;
}

// Placements nest, each multiplied onto the orientation left by the one before. Surfaces that
// share a view must pop in the reverse order of their pushes, since a pop overwrites the shared
// matrices.
void PzDs3dBase::PushTransform(const PzMatrix4& placement, Face face) {
  PzTransformEntry& entry = placements_.emplace_back(
      PzTransformEntry{view_->orientation, view_->model_to_eye, view_->model_to_device});
  view_->orientation.Multiply(placement);
  view_->Compose();
  // Needs Compose first: this and PlaneShade both read the new model_to_eye.
  entry.flat = IsPlacementFlat();
  entry.plane_shade = PlaneShade(face);
}

bool PzDs3dBase::IsPlacementFlat() const {
  constexpr double kParallel = 0.999;
  if (view_->projection == Projection::kPerspective) return false;
  // Subtracting the mapped origin removes the translation and normalizing removes the scale, which
  // leaves the axis's direction. A component above 0.999 allows a tilt of about 2.5 degrees; a
  // mirrored axis gives -1 and is not flat.
  const auto seen = [&](const PzFPoint3& axis) {
    const PzMatrix4& eye = view_->model_to_eye;
    return PzVector3(eye.TransformPoint3(axis) - eye.TransformPoint3({})).Normalized();
  };
  return seen({1, 0, 0}).x > kParallel && seen({0, 1, 0}).y > kParallel;
}

void PzDs3dBase::PopTransform() {
  if (placements_.empty()) return;
  const PzTransformEntry& entry = placements_.back();
  view_->orientation = entry.saved_orientation;
  view_->model_to_eye = entry.saved_eye;
  view_->model_to_device = entry.saved_projection;
  // Last, because `entry` refers to the element removed here.
  placements_.pop_back();
}

void PzDs3dBase::PopAllTransforms() {
  while (!placements_.empty()) PopTransform();
}

PzFPoint PzDs3dBase::MapPoint2(PzFPoint point) const {
  return view_->plane_to_device.TransformPoint2(point).XY();
}

PzFPoint PzDs3dBase::ProjectPointView(const PzFPoint3& point) const {
  return Is3dMode() ? ProjectPoint(point) : MapPoint2(point.XY());
}

void PzDs3dBase::ProjectPointsView(std::span<const PzFPoint> points,
                                   std::span<PzFPoint> mapped) const {
  const PzMatrix4& map = Is3dMode() ? view_->model_to_device : view_->plane_to_device;
  map.TransformPoints2(points, mapped);
}

PzFPoint PzDs3dBase::ProjectToPlane(const PzFPoint3& point) const {
  return view_->eye_to_plane.TransformPoint3(view_->model_to_eye.TransformPoint3(point)).XY();
}

void PzDs3dBase::SetLightModel(const PzLight3& model) {
  IgnoreError(lights_->CopyFrom(model));  // Both are of one class.
  UpdateFaceShades();
}

void PzDs3dBase::SetAmbientLight(float ambient) {
  lights_->SetAmbient(ambient);
  UpdateFaceShades();
}

void PzDs3dBase::UpdateFaceShades() {
  // The second and third corner of a triangle from the origin, for each Face.
  static constexpr PzFPoint3 kCorners[][2] = {
      {{0, 0, 1}, {0, 1, 1}}, {{1, 0, 0}, {1, 0, 1}}, {{0, 1, 0}, {1, 1, 0}},
      {{0, 1, 0}, {0, 1, 1}}, {{0, 0, 1}, {1, 0, 1}}, {{1, 0, 0}, {1, 1, 0}},
  };
  // The rows give normals along -x, -y, -z, +x, +y and +z, and their order must match the values
  // of Face, which GetFaceShade uses as the index. Row 0, for example, crosses (0, 1, 0) with (0,
  // 0, -1), giving (-1, 0, 0).
  for (size_t face = 0; face < face_shades_.size(); ++face) {
    face_shades_[face] = ShadeNormal({}, kCorners[face][0], kCorners[face][1]);
  }
}

bool PzDs3dBase::FacesViewer(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const {
  const PzMatrix4& eye = view_->model_to_eye;
  return FacesViewerInEye(eye.TransformPoint3(a), eye.TransformPoint3(b), eye.TransformPoint3(c));
}

bool PzDs3dBase::FacesViewerInEye(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) {
  constexpr float kEdgeOn = -1e-10f;
  const PzVector3 onwards = c - b;
  // With z away from the viewer, a front has negative z. Corners (1, 0, 0), (0, 0, 0), (0, 1, 0)
  // give z = -1; swapping the outer two gives +1. Coincident or collinear corners give a zero
  // normal, which counts as facing away.
  const PzVector3 normal = onwards.Cross(a - b);
  // Without normalizing where the sign of z decides: at least 1e-9 of the length is beyond the
  // band of kEdgeOn.
  if (normal.z >= 0) return false;
  const double z = normal.z;
  const double length_squared = double{normal.x} * normal.x + double{normal.y} * normal.y + z * z;
  if (z * z >= 1e-18 * length_squared) return true;
  return normal.Normalized().z < kEdgeOn;
}

int32_t PzDs3dBase::ShadeNormal(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const {
  // Lighting uses the orientation alone, not the full mapping to the eye that FacesViewer uses.
  const PzFPoint3 corner = view_->orientation.TransformPoint3(b);
  const auto towards = [&](const PzFPoint3& point) {
    return PzVector3(view_->orientation.TransformPoint3(point) - corner).Normalized();
  };
  return lights_->Intensity(towards(c).Cross(towards(a)).Normalized());
}

int32_t PzDs3dBase::ShadeFacet(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c,
                               bool reversed) const {
  if (reversed) return ShadeFacet(c, b, a);
  return FacesViewer(a, b, c) ? ShadeNormal(a, b, c) : kFacingAway;
}

int32_t PzDs3dBase::GetFaceShade(Face face) const {
  const auto index = static_cast<size_t>(face);
  return index < face_shades_.size() ? face_shades_[index] : kFullShade;
}

int32_t PzDs3dBase::FacetShade(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c,
                               Face face) const {
  if (face == Face::kLit) return ShadeFacet(a, b, c);
  return FacesViewer(a, b, c) ? GetFaceShade(face) : kFacingAway;
}

int32_t PzDs3dBase::FacetShade(const PzPoint3List& points, Face face) const {
  const std::vector<PzFPoint3>& corners = points.First();
  // The first three corners stand for the whole polygon, so they must not be collinear and must
  // turn the way the outline does.
  return corners.size() < 3 ? kFacingAway : FacetShade(corners[0], corners[1], corners[2], face);
}

int32_t PzDs3dBase::PlaneShade(Face face) const {
  return FacetShade({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, face);
}

}  // namespace pz
