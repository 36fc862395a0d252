#pragma once

#include <memory>

#include "model/series/chart_method.h"
#include "plot/elements/polyline_elements.h"
#include "plot/methods/smoothing.h"

namespace pz {

// A series as one line through its points: stacked, broken at empty cells, perhaps smoothed, and
// kept within the value axis's range. Areas, steps and the lines of XY, polar and radar plots
// replace single steps of this.
class PzLineMethod : public PzChartMethod {
 public:
  using PzChartMethod::PzChartMethod;

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) override;
  void BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series, bool absolute) final;
  // A piece of the line with a marker, or the plain square for a series that is filled.
  PzLegendEntrySize LegendEntry(PzDs3d& surface, PzSeries& series) const final;
  void DrawLegendSwatch(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const final;

 protected:
  // One pass over one series.
  struct Pass {
    Pass(PzChartContext& chart, PzSeries& of_series, bool absolute_values);

    // The point's cell in a column of the series. One that is not finite counts as empty.
    std::optional<double> Read(const PzAxis& axis, int point, int column_offset = 0) const;
    // Adds the cell to the series' stack, and answers the sum.
    double Stack(int point, std::optional<double> cell) const;
    // From a plot coordinate of the X axis to the series' plane.
    float InPlane(float coordinate) const;

    PzChartPlot& plot;
    const PzChartDataSource& source;
    PzSeries& series;
    PzAxis& x;
    PzAxis& y;
    int point_count;
    bool absolute;
  };

  // One point on the way along a line.
  struct Station {
    int point;
    PzFPoint place;
  };
  using Runs = std::vector<PzPolygon>;

  bool IsSolid() const;
  virtual bool IsFilled() const { return false; }
  virtual std::unique_ptr<PzPolyline3dElement> CreateLineElement(PzElementPlace place) const;
  // Adds the value to the series' stack.
  virtual PzLinePoint GetVertex(const Pass& pass, int point) const;
  // Makes the path from the points.
  virtual void FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const;

  static PzSmoothing SmoothingOf(const PzSeries& series);
  // The points in their order, and from left to right along an axis of categories.
  static std::vector<Station> Walk(const PzPolylineShape& shape);
  static std::vector<Station> WalkRightwards(const Pass& pass, const PzPolylineShape& shape);
  // The unbroken pieces of the line along `stations`. Also puts the points' values onto them.
  static Runs TraceRuns(const std::vector<Station>& stations, const PzSmoothing& smoothing,
                        PzPolylineShape& shape);
  // The same over the categories, within the value axis's range, and handed on to the series above.
  static Runs TraceStackedRuns(const Pass& pass, const std::vector<Station>& stations,
                               PzPolylineShape& shape);
  static void ClampToValueRange(const Pass& pass, PzPolylineShape& shape);
  static void ComputeStatistics(const Pass& pass, PzPolylineShape& shape);

 private:
  static void PlaceInRow(const Pass& pass, float row, PzPolylineShape& shape);
  static PzPolygon TraceRun(std::span<const Station> stations, const PzSmoothing& smoothing,
                            PzPolylineShape& shape);
};

}  // namespace pz
