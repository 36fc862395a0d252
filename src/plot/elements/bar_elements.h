#pragma once

#include <array>
#include <memory>

#include "graphics/solid/matrix4.h"
#include "plot/elements/data_element.h"

namespace pz {

struct PzBarShape {
  PzFBox3 box;                       // Normalised, in plot coordinates.
  Dimension growth = Dimension::kY;  // A bar that grows along z does so towards the viewer.
  bool reversed = false;             // It grows the other way, as for a negative value.
  bool floating = false;             // Its base is a value too, and has a marker.
  bool base_faces_viewer = false;    // Its stack is then painted from the top down.

  bool IsHorizontal() const { return growth != Dimension::kY; }
};

// A bar as a shaded box.
class PzBar3dElement : public PzDataElement {
 public:
  PzBar3dElement(PzElementPlace place, const PzBarShape& shape,
                 LabelPass label_pass = LabelPass::kWithBody)
      : PzDataElement(std::move(place), label_pass), shape_(shape) {}

  // The middles of the low end and of the high end, also for a reversed bar.
  std::optional<PzFPoint> GetBasePoint(int point) const final;
  std::optional<PzFPoint> GetValuePoint(int point) const final;
  // A bar has a handle at each end, and is hit only there.
  void AppendHandlePoints(PzDs3d& surface, int point, PzPointList& handles) const final;
  std::optional<int> HitTest(PzDs3d& surface, PzIPoint where, int tolerance) const final;

 protected:
  void DrawBody(PzDs3d& surface) const override;
  void DrawLabels(PzDs3d& surface, const PzFRect& content) const override;

  // The middles of the two faces across `dimension`.
  PzFBox3 GetEnds(Dimension dimension) const;
  PzScopedHitTarget RegisterBody(PzDs3d& surface) const;
  // In the surface's current plane, which is that of the front, the left or the top face.
  void DrawLabelAndMarkers(PzDs3d& surface, Face face, const PzFRect& content) const;

  PzBarShape shape_;

 private:
  int GetStackLevel() const final;
  std::array<PzFPoint, 2> GetHandles(const PzDs3d& surface) const;
  Face ChooseLabelFace(const PzDs3d& surface) const;
};

// A bar as a prism, cylinder, pyramid or cone, by the series' sides and top ratio.
class PzWedge3dElement final : public PzBar3dElement {
 public:
  using PzBar3dElement::PzBar3dElement;

 private:
  void DrawBody(PzDs3d& surface) const override;
};

// A bar as a rectangle, or as the point's picture.
class PzBar2dElement final : public PzBar3dElement {
 public:
  PzBar2dElement(PzElementPlace place, const PzBarShape& shape)
      : PzBar3dElement(std::move(place), shape, LabelPass::kDeferred) {}

 private:
  void DrawBody(PzDs3d& surface) const override;
  void DrawLabels(PzDs3d& surface, const PzFRect& content) const override;
};

// A box or a wedge, as the series asks.
std::unique_ptr<PzBar3dElement> CreateBar3dElement(PzElementPlace place, const PzBarShape& shape);

}  // namespace pz
