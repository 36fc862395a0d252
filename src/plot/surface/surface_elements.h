#pragma once

#include <memory>

#include "plot/elements/base_element.h"
#include "plot/painters/category_plot3d.h"
#include "plot/surface/surface_cell_walk.h"

namespace pz {

// What the elements of one layout are made of.
struct PzSurfaceScene {
  PzXLabeled3dPlot& painter;
  PzChartContext& chart;
  std::shared_ptr<const PzSurfaceLayout> layout;
};

class PzSurfaceElement : public PzBaseElement {
 protected:
  // Against the surface itself. The values are depths.
  enum class Order { kBehind = 1, kLevel = 0, kInFront = -1 };

  explicit PzSurfaceElement(const PzSurfaceScene& scene, Order order = Order::kLevel)
      : PzBaseElement(scene.painter, scene.chart, static_cast<float>(order)), scene_(scene) {}

  const PzChartPlot& Plot() const { return chart_.GetPlot(); }
  const PzSurfaceLayout& Layout() const { return *scene_.layout; }
  const PzSurfaceOptions& Options() const { return Layout().settings.options; }
  void DrawFloorGrids(PzDs3d& surface) const;

  PzSurfaceScene scene_;
};

// The surface with its mesh and, on a pedestal, the base, the walls and the pedestal's sides.
class PzSurfaceDispElement final : public PzSurfaceElement {
 public:
  explicit PzSurfaceDispElement(const PzSurfaceScene& scene) : PzSurfaceElement(scene) {}
  void Draw(PzDs3d& surface, const PzFRect& content) const override;

 private:
  // Each of these is about the lines that run in `direction`.
  void DrawMesh(PzDs3d& surface, GridDirection direction) const;
  void DrawBorder(PzDs3d& surface, GridDirection direction) const;
  // False when that side is turned away.
  bool DrawSkirt(PzDs3d& surface, GridDirection direction,
                 const std::vector<PzFPoint3>& border) const;
  void DrawSkirtTicks(PzDs3d& surface, GridDirection direction,
                      const std::vector<PzFPoint3>& border) const;
};

// The base and the walls, with contours on the floor.
class PzSurfaceBaseElement final : public PzSurfaceElement {
 public:
  PzSurfaceBaseElement(const PzDs3d& surface, const PzSurfaceScene& scene);
  void Draw(PzDs3d& surface, const PzFRect& content) const override;
};

// Contours on the top of the plot box.
class PzSurfaceProjElement final : public PzSurfaceElement {
 public:
  PzSurfaceProjElement(const PzDs3d& surface, const PzSurfaceScene& scene);
  void Draw(PzDs3d& surface, const PzFRect& content) const override;
};

// The whole of a contour chart, in unshaded colours.
class PzContourDispElement final : public PzSurfaceElement {
 public:
  explicit PzContourDispElement(const PzSurfaceScene& scene) : PzSurfaceElement(scene) {}
  void Draw(PzDs3d& surface, const PzFRect& content) const override;
};

}  // namespace pz
