#pragma once

#include "plot/painters/category_plot2d.h"

namespace pz {

// A shaded box on a base and between two walls, with the categories along one side of its floor and
// a row for each group of series along the other.
class PzXLabeled3dPlot : public PzXLabeled2dPlot {
 public:
  bool Is3d() const override { return true; }
  void DrawPlotBase(PzDs3d& surface, PzChartContext& chart) override;
  // Its two parts: the base, and the walls with their grids.
  void DrawBase(PzDs3d& surface, const PzChartPlot& plot) const;
  void DrawBoxPart(PzDs3d& surface, const PzChartPlot& plot) const;
  // The base slab of the last layout.
  const PzFBox3& GetFrontBox() const { return base_; }

  void AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) override;
  void DrawPlotHandles(PzDs3d& surface, PzChartPlot& plot, float rotation, float elevation,
                       float quadrant_base) override;
  void SetViewAngles(PzChartContext& chart, float rotation, float elevation) override;

 protected:
  // The sides of the plot box that the base and the walls lie against.
  struct Enclosure {
    PzBoxSide base;
    PzBoxSide side_wall;
    PzBoxSide back_wall;
  };
  // Both walls as one prism, as long as the Y axis, that starts in a face of the plot box.
  struct Walls {
    Face face = Face::kTop;
    PzFPoint3 origin;
    PzPointList footprint;  // Clockwise, in the plane of that face.
  };

  // The L around two sides of a rectangle, from its corner `start` over `corner` to `end`.
  static PzPointList MakeFootprint(PzFPoint start, PzFPoint corner, PzFPoint end, float thickness);

  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  AxisLayout GetAxisLayout(Projection projection) const override;
  void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  void AfterInset(const PzChartPlot& plot) override;

  // Gives the plot box these extents along the X, Y and Z axes, whichever way they run.
  void SetProportions(const PzChartPlot& plot, float x, float y, float z);

  virtual bool HasBaseAndWalls() const { return true; }
  virtual Enclosure GetEnclosure(Projection projection) const;
  // Whether the base lies between an axis and the plot box, rather than a wall.
  virtual bool StandsOffBase(AxisId id) const { return id == AxisId::kX || id == AxisId::kZ; }
  virtual Walls MakeWalls(Projection projection, float thickness) const;

 private:
  // The thickness of what lies against each side.
  PzFBox3 GetEnclosureInset(const PzChartPlot& plot) const;
  void DrawWalls(PzDs3d& surface, const PzChartPlot& plot) const;

  PzFRect content_;
  PzFBox3 base_;
  Walls walls_;
};

// Solid bars that stand side by side in one row.
class PzZClustBar3dPlot : public PzXLabeled3dPlot {
 protected:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
};

}  // namespace pz
