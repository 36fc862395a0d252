// Category plots on their side: the categories run down, and the values across.
#pragma once

#include "plot/painters/category_plot3d.h"

namespace pz {

class PzHorzBar2dPlot : public PzXLabeled2dPlot {
 protected:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  AxisLayout GetAxisLayout(Projection) const override { return AxisLayout::kSidewaysFlat; }
};

// The bars grow from a base at the back, or at the left of an oblique view.
class PzHorzBar3dPlot : public PzZClustBar3dPlot {
 public:
  float FullAngle(const PzChartPlot& plot) const override;
  void Prepare(PzChartPlot& plot) override;
  void AppendPlotOutline(PzDs3d& surface, PzChartPlot& plot, PzPointList& handles) override;

 protected:
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;

 private:
  PzViewAngles GetViewAngles(PzChartContext& chart) const override;
  AxisLayout GetAxisLayout(Projection projection) const override;
  Enclosure GetEnclosure(Projection projection) const override;
  bool StandsOffBase(AxisId id) const override { return id == AxisId::kX; }
  Walls MakeWalls(Projection projection, float thickness) const override;
};

// The values of these two are dates.

class PzGantt2dPlot final : public PzHorzBar2dPlot {
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  bool IncludesZero() const override { return false; }
};

class PzGantt3dPlot final : public PzHorzBar3dPlot {
  PzRef<PzAxisPainter> CreateAxisPainter(PzChartPlot& plot, AxisId id) const override;
  bool IncludesZero() const override { return false; }
};

}  // namespace pz
