/*
 * Turns a block of chart cells by quarter turns and reads it as plot coordinates, with the
 * quadrant set at construction deciding whether points or series run along i for all else.
 */
#include "plot/surface/surface_data.h"

#include "foundation/geometry/angles.h"
#include "foundation/geometry/rounding.h"
#include "model/axes/axis.h"
#include "model/contour/surface_desc.h"

namespace pz {

// A rotation of 100 degrees gives quadrant 1, and `% 4` brings a quotient of 4 back to 0.
PzSurfaceData::PzSurfaceData(const PzIRect& cells, float rotation)
    : cells_(cells), quadrant_(TruncateToInt(PzNormalizeAngle(rotation) / kQuarterTurn) % 4) {}

PzByDirection<int> PzSurfaceData::Size() const {
  return ByDirection(std::max(cells_.Width() + 1, 0), std::max(cells_.Height() + 1, 0));
}

// With points 0 to 4 and series 0 to 2, position (0, 0) is point 0 of series 2 in quadrant 0, but
// point 4 of series 2 in quadrant 1.
PzIPoint PzSurfaceData::CellAt(int i, int j) const {
  const auto& [first, last] = cells_;
  switch (quadrant_) {
    case 0: return {first.x + j, last.y - i};
    case 1: return {last.x - i, last.y - j};
    case 2: return {last.x - j, first.y + i};
    default: return {first.x + i, first.y + j};
  }
}

PzBiCubicData PzSurfaceData::Read(const PzChartDataSource& source, const PzAxis& axis) const {
  const PzByDirection<int> size = Size();
  std::vector<float> values;
  values.reserve(static_cast<size_t>(size[kAlongI]) * size[kAlongJ]);
  // The values go row by row, with j running fastest.
  for (int i = 0; i < size[kAlongI]; ++i) {
    for (int j = 0; j < size[kAlongJ]; ++j) {
      const auto [point, series] = CellAt(i, j);
      values.push_back(axis.ValueToCoordinate(SurfaceCellValue(source, &axis, point, series)));
    }
  }
  return {size, std::move(values)};
}

}  // namespace pz
