#pragma once

#include "model/series/chart_method.h"
#include "plot/elements/stock_element.h"

namespace pz {

// One stock bar for each point that has all its values: an open where there are four, then the high
// and the low in either order, then a close where there are three or four.
class PzHiLo2dMethod final : public PzChartMethod {
 public:
  explicit PzHiLo2dMethod(const PzStockKind& kind) : PzChartMethod(kind.type), kind_(kind) {}

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) override;
  void BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series,
                     bool absolute) override;
  PzLegendEntrySize LegendEntry(PzDs3d& surface, PzSeries& series) const override;

 private:
  void DrawMarker(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const override;

  const PzStockKind& kind_;
};

}  // namespace pz
