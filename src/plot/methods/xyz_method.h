#pragma once

#include "model/series/chart_method.h"

namespace pz {

// A marker for each x, y and z of three columns that lies within all three axes.
class PzXYZ3dMethod final : public PzChartMethod {
 public:
  using PzChartMethod::PzChartMethod;

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) override;
  void BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series,
                     bool absolute) override;
  PzLegendEntrySize LegendEntry(PzDs3d& surface, PzSeries& series) const override;
  void DrawLegendSwatch(PzDs3d& surface, const PzSeries& series,
                        const PzFRect& rect) const override;
};

}  // namespace pz
