#pragma once

#include "plot/painters/category_plot3d.h"

namespace pz {

// The walled box with three value axes. With uniform axes a unit is as long on each of them.
class PzScatter3dPlot : public PzXLabeled3dPlot {
 public:
  PercentBasis DefaultPercentBasis() const override { return PercentBasis::kLargestOfChart; }

 protected:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
};

// Three axes without base or walls, which meet at their intersection values.
class PzXYZ3dPlot final : public PzScatter3dPlot {
 public:
  void Prepare(PzChartPlot& plot) override;
  void AddBaseElement(PzChartContext&) override {}

 private:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  AxisLayout GetAxisLayout(Projection projection) const override;
  void SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) override;
  bool HasBaseAndWalls() const override { return false; }
};

}  // namespace pz
