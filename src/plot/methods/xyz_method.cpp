/*
 * Places one marker in space for each point that has three values. Scanning widens the three axes
 * by complete points alone; building reads the same cells again, drops the points outside the
 * scales and hands the others to the element tree with their depth in the view. The order of kAxes
 * ties columns to axes throughout.
 */
#include "plot/methods/xyz_method.h"

#include <algorithm>
#include <array>

#include "graphics/solid/surface3d.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "plot/elements/element_tree.h"
#include "plot/elements/marker_element.h"

namespace pz {
namespace {

// In the order of a point's columns.
constexpr std::array kAxes{AxisId::kX, AxisId::kY, AxisId::kZ};

using Triple = std::array<double, kAxes.size()>;

// All or nothing: the first unreadable cell ends the search, and the array, which starts
// uninitialised, is returned only once it is full.
std::optional<Triple> ReadTriple(PzChartContext& chart, const PzSeries& series, int point) {
  Triple triple;
  for (int i = 0; i < std::ssize(kAxes); ++i) {
    const auto cell = chart.GetPlot().GetAxis(kAxes[i]).GetPointValue(*chart.GetDataSource(), point,
                                                                      series.GetDataColumn() + i);
    if (!cell) return std::nullopt;
    triple[i] = cell->value;
  }
  return triple;
}

// Nothing beyond the end of an axis.
std::optional<PzFPoint3> Locate(const PzChartPlot& plot, const Triple& triple) {
  PzFPoint3 position;
  for (size_t i = 0; i < kAxes.size(); ++i) {
    const PzAxis& axis = plot.GetAxis(kAxes[i]);
    const auto [minimum, maximum] = axis.GetRange();
    // Written as a negated test so that a NaN, which fails both comparisons, is left out as well.
    // The ends themselves are inside.
    if (!(triple[i] >= minimum && triple[i] <= maximum)) return std::nullopt;
    axis.SetCoordinate(axis.ValueToCoordinate(triple[i]), position);
  }
  return position;
}

}  // namespace

void PzXYZ3dMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool) {
  for (int point = 0, count = chart.GetDataSource()->GetPointCount(); point < count; ++point) {
    const auto triple = ReadTriple(chart, series, point);
    for (size_t i = 0; triple && i < kAxes.size(); ++i) {
      chart.GetPlot().GetAxis(kAxes[i]).IncludeValue((*triple)[i]);
    }
  }
}

void PzXYZ3dMethod::BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series, bool) {
  const PzChartPlot& plot = chart.GetPlot();
  const PzAxis& y = plot.GetAxis(AxisId::kY);
  // Where the y axis is crossed, in plot coordinates; each marker gets it besides its own
  // position.
  const float floor = y.ValueToCoordinate(y.Settings().intersection_value);
  for (int point = 0, count = chart.GetDataSource()->GetPointCount(); point < count; ++point) {
    const auto triple = ReadTriple(chart, series, point);
    const auto position = triple ? Locate(plot, *triple) : std::nullopt;
    if (!position) continue;
    const PzElementPlace place{&series, point, 0, plot.GetDepth(surface, *position)};
    PzElementTree::Of(chart).AddData(std::make_unique<PzMarker3dElement>(place, *position, floor),
                                     chart.GetSeriesOrder());
  }
}

PzLegendEntrySize PzXYZ3dMethod::LegendEntry(PzDs3d& surface, PzSeries& series) const {
  PzLegendEntrySize size = PzChartMethod::LegendEntry(surface, series);
  const PzMarker marker = GetSwatchMarker(series);
  const float side = marker.shown ? marker.size : 0;
  // The swatch is at least as wide as the text is high: text of 200 and a marker of 120 give 200
  // by 120. A hidden marker adds no height.
  size.swatch = {std::max(side, size.text.y), side};
  return size;
}

void PzXYZ3dMethod::DrawLegendSwatch(PzDs3d& surface, const PzSeries& series,
                                     const PzFRect& rect) const {
  IgnoreError(GetSwatchMarker(series).Draw(surface, rect.Center()));
}

}  // namespace pz
