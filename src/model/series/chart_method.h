#pragma once

#include "foundation/geometry/rect.h"
#include "foundation/object/ref.h"
#include "model/chart_type.h"

namespace pz {

class PzChartContext;
class PzDs3d;
class PzSeries;
struct PzMarker;
struct PzPen;

// Twips.
struct PzLegendEntrySize {
  PzFPoint swatch;
  PzFPoint text;
};

// The way in which a series of one type is drawn. This base draws nothing in the plot and a square
// in the legend, which is all that pies and surfaces need of their series.
class PzChartMethod : public PzCounted {
 public:
  explicit PzChartMethod(SeriesType type) : type_(type), traits_(GetSeriesTraits(type)) {}

  SeriesType GetSeriesType() const { return type_; }
  const PzSeriesTraits& Traits() const { return traits_; }

  // The two passes of a layout, each on stacks that start from 0 and for a chart with a data
  // source: handing the values to the axes, and adding the elements to the chart's tree. With
  // `absolute` the series stacks its absolute values.
  virtual void ScanSeries(PzChartContext&, PzSeries&, bool /*absolute*/) {}
  virtual void BuildElements(PzDs3d&, PzChartContext&, PzSeries&, bool /*absolute*/) {}

  // The base measures the legend text, and gives the swatch its height both ways.
  virtual PzLegendEntrySize LegendEntry(PzDs3d& surface, PzSeries& series) const;
  // The base calls DrawMarker with the largest square in the middle of `rect`.
  virtual void DrawLegendSwatch(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const;

 protected:
  // The series' line pen and marker, no larger than a legend has room for.
  static PzPen GetSwatchPen(const PzSeries& series);
  static PzMarker GetSwatchMarker(const PzSeries& series);

  virtual void DrawMarker(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const;

 private:
  SeriesType type_;
  PzSeriesTraits traits_;
};

}  // namespace pz
