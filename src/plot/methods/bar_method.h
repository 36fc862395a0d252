#pragma once

#include <optional>

#include "model/series/chart_method.h"

namespace pz {

class PzChartPlot;
struct PzBarKind;

// Null for a type that is not drawn as bars.
const PzBarKind* FindBarKind(SeriesType type);

// One bar for each point: upright or horizontal, flat or solid, and stacked from 0, floating
// between two values, or lasting from a start for a duration.
class PzBarMethod final : public PzChartMethod {
 public:
  PzBarMethod(SeriesType type, const PzBarKind& kind) : PzChartMethod(type), kind_(kind) {}

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) override;
  void BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series,
                     bool absolute) override;

 private:
  // In the units of the value axis and of the X axis.
  struct Bar {
    double base = 0;
    double top = 0;
    bool negative = false;
    std::optional<double> date;
  };
  // Along the X axis, in plot coordinates from the place of a category.
  struct Slot {
    float offset;
    float width;
  };

  void DrawMarker(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const override;

  // Adds the value to the series' stack. Nothing for a point that lacks a value or its date.
  std::optional<Bar> ReadBar(PzChartContext& chart, PzSeries& series, int point,
                             bool absolute) const;
  Slot FindSlot(PzChartContext& chart, const PzSeries& series) const;

  const PzBarKind& kind_;
};

}  // namespace pz
