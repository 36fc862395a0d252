#pragma once

#include "plot/elements/chart_element.h"
#include "plot/painters/chart_plot_painter.h"

namespace pz {

// The place in the painting order of what a painter draws itself: background, walls and grids.
class PzBaseElement : public PzChartElement {
 public:
  // The depth only orders several base elements among themselves.
  PzBaseElement(PzChartPlotPainter& painter, PzChartContext& chart, float depth = 0)
      : PzChartElement(PaintStage::kBase, depth), painter_(&painter), chart_(chart) {}

  void Draw(PzDs3d& surface, const PzFRect&) const override {
    painter_->DrawPlotBase(surface, chart_);
  }

 protected:
  PzRef<PzChartPlotPainter> painter_;
  PzChartContext& chart_;  // It owns the tree.
};

}  // namespace pz
