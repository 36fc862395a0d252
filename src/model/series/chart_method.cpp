/*
 * Supplies what chart methods share when a legend is drawn: pens and markers cut down to legend
 * size, the size of an entry, and a plain square as swatch. `LegendEntry` lays out the series' own
 * legend text, so the caller styles that block first.
 */
#include "model/series/chart_method.h"

#include <algorithm>

#include "graphics/solid/surface3d.h"
#include "model/series/series.h"

namespace pz {
namespace {

// Twips. They come first in std::min, so that they also replace a NaN.
constexpr float kWidestSwatchPen = 100;
constexpr float kLargestSwatchMarker = 200;

}  // namespace

PzPen PzChartMethod::GetSwatchPen(const PzSeries& series) {
  PzPen pen = series.Settings().line_pen;
  // A width of 250 becomes 100, while 40 stays 40. Only the copy is changed.
  pen.width = std::min(kWidestSwatchPen, pen.width);
  return pen;
}

PzMarker PzChartMethod::GetSwatchMarker(const PzSeries& series) {
  PzMarker marker = series.GetPointMarker(kAllPoints);
  marker.size = std::min(kLargestSwatchMarker, marker.size);
  marker.pen.width = std::min(kWidestSwatchPen, marker.pen.width);
  return marker;
}

PzLegendEntrySize PzChartMethod::LegendEntry(PzDs3d& surface, PzSeries& series) const {
  PzTextBlock& block = series.LegendText();
  block.SetAutoSize(true);
  IgnoreError(block.Layout(surface));
  const PzFPoint text = ToFPoint(block.GetRect().Size());
  // The swatch is as wide as the text is high: a text of 900 by 240 gets a swatch of 240 by 240.
  return {{text.y, text.y}, text};
}

void PzChartMethod::DrawLegendSwatch(PzDs3d& surface, const PzSeries& series,
                                     const PzFRect& rect) const {
  const float side = std::min(rect.Width(), rect.Height());
  // For 300 by 200 the side is 200 and the inflation (-50, 0), which takes 50 off the left and
  // right.
  DrawMarker(surface, series, rect.Inflated((PzFPoint{side, side} - rect.Size()) * 0.5f));
}

void PzChartMethod::DrawMarker(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const {
  // The outline borrows only the colour of the series' pen, not its width or style.
  surface.Rectangle(rect, series.GetPointBrush(kAllPoints),
                    PzPen(series.GetPointPen(kAllPoints).color));
}

}  // namespace pz
