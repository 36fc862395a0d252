#pragma once

#include "foundation/geometry/rect.h"
#include "plot/surface/bicubic_parser.h"

namespace pz {

class PzAxis;
class PzChartDataSource;

// A block of a chart's cells as plot coordinates, turned so that the first position is the corner
// farthest from the viewer.
class PzSurfaceData {
 public:
  // `cells` has the points as x and the series as y, bounds included. `rotation` is in degrees.
  PzSurfaceData(const PzIRect& cells, float rotation);

  // The points run in the other one.
  GridDirection SeriesDirection() const { return quadrant_ % 2 == 0 ? kAlongI : kAlongJ; }
  template <class T>
  PzByDirection<T> ByDirection(T for_points, T for_series) const {
    if (SeriesDirection() == kAlongI) return {for_series, for_points};
    return {for_points, for_series};
  }
  PzByDirection<int> Size() const;
  // The point and the series at a position.
  PzIPoint CellAt(int i, int j) const;

  PzBiCubicData Read(const PzChartDataSource& source, const PzAxis& axis) const;

 private:
  PzIRect cells_;
  int quadrant_;
};

}  // namespace pz
