#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "graphics/solid/light.h"
#include "graphics/solid/matrix4.h"
#include "graphics/solid/view3d.h"
#include "graphics/surface/surface.h"

namespace pz {

class PzPoint3List;

// What a 3D surface knows of the scene: the view, the lights and a stack of placements, and from
// them where a point lands and how bright a facet is. PzDs3d does the drawing.
//
// The frame is x right, y up, z away from the viewer. In plane mode points are twips of the chart
// plane; in 3D mode they are in the frame of the current placement, or of the fitted model box.
class PzDs3dBase : public PzDsTx {
 public:
  PzView3dXform& GetViewXform() { return *view_; }
  const PzView3dXform& GetViewXform() const { return *view_; }
  // From now on uses the view of `other`: mapping, fit and mode. Either may outlive the other.
  void ShareViewOf(const PzDs3dBase& other);

  bool Is3dMode() const;
  // Both answer whether the surface was in 3D mode. `reset` pops every placement.
  bool SetPlaneMode(bool reset);
  bool Set3dMode(bool reset);
  // Enters plane mode without placements, and maps the plane point `origin` to the device point
  // `offset` at `resolution` units per inch. The device's y runs downwards.
  void SetView(PzFPoint origin, PzFPoint offset, PzFPoint resolution);
  // The same mapping without a change of mode; `recompute` carries it into the 3D projection.
  virtual void SetDeviceMapping(PzFPoint origin, PzFPoint offset, PzFPoint resolution,
                                bool recompute);
  // Enters 3D mode and scales and centres `box` so that, with `margins` around it (`out_box`), it
  // fills `target` as seen through `view`. Set the plane mapping first. False when the margins
  // leave less than `minimum_extent`; the boxes then hold the fit without margins.
  bool FitView(const PzView3d& view, const PzFRect& target, float minimum_extent,
               const PzFBox3& margins, PzFBox3& box, PzFBox3& out_box);

  // Applies `placement` to points before the view does. Plane figures then lie in its x-y plane
  // and are shaded as `face`. Prefer PzScopedTransform.
  void PushTransform(const PzMatrix4& placement, Face face);
  // Does nothing on an empty stack.
  void PopTransform();
  void PopAllTransforms();

  // The device point of a point of the chart plane,
  PzFPoint MapPoint2(PzFPoint point) const;
  // of a point in space,
  PzFPoint ProjectPoint(const PzFPoint3& point) const {
    return view_->model_to_device.TransformPoint3(point).XY();
  }
  // and of whichever of the two the mode says;
  PzFPoint ProjectPointView(const PzFPoint3& point) const;
  // of many points of the x-y plane so, into `mapped`, which is as long.
  void ProjectPointsView(std::span<const PzFPoint> points, std::span<PzFPoint> mapped) const;
  // Where in the chart plane a point in space is seen.
  PzFPoint ProjectToPlane(const PzFPoint3& point) const;

  const PzLight3& GetLightModel() const { return *lights_; }
  // Copies the model.
  void SetLightModel(const PzLight3& model);
  void SetAmbientLight(float ambient);

  // Whether the viewer sees a, b, c turn clockwise, which is the front of a facet.
  bool FacesViewer(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const;
  // The same of corners that the view's model_to_eye has mapped already.
  static bool FacesViewerInEye(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c);
  // The lit shade of the front, seen or not.
  int32_t ShadeNormal(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c) const;
  // The same, or kFacingAway. `reversed` takes the corners as c, b, a.
  int32_t ShadeFacet(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c,
                     bool reversed = false) const;
  // The shade that the last SetLightModel or FitView found for a face of an upright box.
  int32_t GetFaceShade(Face face) const;
  // kFacingAway, or the shade of `face`; for Face::kLit that of the facet's own normal.
  int32_t FacetShade(const PzFPoint3& a, const PzFPoint3& b, const PzFPoint3& c, Face face) const;
  // The same for the first three points of a list.
  int32_t FacetShade(const PzPoint3List& points, Face face) const;
  // The same for the x-y plane of the current placement, whose front looks along -z.
  int32_t PlaneShade(Face face) const;

 protected:
  struct PzTransformEntry {
    PzMatrix4 saved_orientation;
    PzMatrix4 saved_eye;
    PzMatrix4 saved_projection;
    int32_t plane_shade = kFacingAway;
    bool flat = false;  // Its x and y axes are those of the screen.
  };

  explicit PzDs3dBase(PzTx& text_driver);
  // Leaves a shared view without this surface's placements.
  ~PzDs3dBase() override { PopAllTransforms(); }

  // Null without a placement; valid until the next push.
  const PzTransformEntry* GetPlacement() const {
    return placements_.empty() ? nullptr : &placements_.back();
  }

 private:
  bool SetMode(bool in_3d, bool reset);
  bool IsPlacementFlat() const;
  void UpdateFaceShades();

  std::shared_ptr<PzView3dXform> view_;
  PzEmbedded<PzLight3> lights_;
  std::array<int32_t, 6> face_shades_{};
  std::vector<PzTransformEntry> placements_;
};

// A placement that is pushed for as long as this lives.
class [[nodiscard]] PzScopedTransform {
 public:
  PzScopedTransform(PzDs3dBase& surface, const PzMatrix4& placement, Face face = Face::kLit)
      : surface_(surface) {
    surface_.PushTransform(placement, face);
  }
  PzScopedTransform(const PzScopedTransform&) = delete;
  ~PzScopedTransform() { surface_.PopTransform(); }

 private:
  PzDs3dBase& surface_;
};

// Plane mode for as long as this lives. The placements stay on the stack.
class [[nodiscard]] PzScopedPlaneMode {
 public:
  explicit PzScopedPlaneMode(PzDs3dBase& surface)
      : surface_(surface), was_3d_(surface.SetPlaneMode(false)) {}
  PzScopedPlaneMode(const PzScopedPlaneMode&) = delete;
  ~PzScopedPlaneMode() {
    if (was_3d_) surface_.Set3dMode(false);
  }

 private:
  PzDs3dBase& surface_;
  bool was_3d_;
};

}  // namespace pz
