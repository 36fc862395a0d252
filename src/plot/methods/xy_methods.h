// The methods whose X positions are values or angles. None of them stacks.
#pragma once

#include "plot/methods/line_method.h"

namespace pz {

// A line through the pairs of two columns.
class PzXYMethod final : public PzLineMethod {
 public:
  using PzLineMethod::PzLineMethod;

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) override;

 private:
  std::unique_ptr<PzPolyline3dElement> CreateLineElement(PzElementPlace place) const override;
  PzLinePoint GetVertex(const Pass& pass, int point) const override;
  void FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const override;
};

// A line through pairs of an angle and a radius, which are smoothed as such.
class PzPolar2dMethod : public PzLineMethod {
 public:
  using PzLineMethod::PzLineMethod;

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) final;

 protected:
  // Makes the path, and turns it and the points from angles and radii into plot coordinates.
  static void TraceAroundPole(const std::vector<Station>& stations, PzSmoothing smoothing,
                              PzPolylineShape& shape);

 private:
  std::unique_ptr<PzPolyline3dElement> CreateLineElement(PzElementPlace place) const override;
  PzLinePoint GetVertex(const Pass& pass, int point) const override;
  void FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const override;
};

// A ring with one radius on each spoke. An empty cell opens a line, and draws an area to the
// centre.
class PzRadarMethod final : public PzPolar2dMethod {
 public:
  using PzPolar2dMethod::PzPolar2dMethod;

 private:
  bool IsFilled() const override { return GetSeriesType() == SeriesType::kRadarArea; }
  std::unique_ptr<PzPolyline3dElement> CreateLineElement(PzElementPlace place) const override;
  PzLinePoint GetVertex(const Pass& pass, int point) const override;
  void FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const override;
};

// A circle for each x, y and size, in proportion to the largest size of the whole plot.
class PzBubble2dMethod final : public PzChartMethod {
 public:
  using PzChartMethod::PzChartMethod;

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) override;
  void BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series,
                     bool absolute) override;
};

// Twips, in a plot box of this size.
float GetLargestBubbleRadius(const PzChartPlot& plot, PzFPoint plot_size);

}  // namespace pz
