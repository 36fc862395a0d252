/*
 * Draws a series as stock bars, reading up to four values per point from adjoining columns.
 * ScanSeries widens the value axis by these quotes, and BuildElements turns the same quotes into
 * heights on that axis and adds an element for each point it can place. A point that lacks one of
 * its values takes part in neither. The legend's bar is shaped from its rectangle alone, without
 * data.
 */
#include "plot/methods/stock_method.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "plot/elements/element_tree.h"

namespace pz {
namespace {

// In the order of their columns; a type with fewer than four repeats its last.
using Quote = std::array<double, 4>;

std::optional<double> ReadCell(PzChartContext& chart, const PzAxis& axis, int point, int column) {
  const auto cell = axis.GetPointValue(*chart.GetDataSource(), point, column);
  return cell && !std::isnan(cell->value) ? std::optional(cell->value) : std::nullopt;
}

std::optional<Quote> ReadQuote(PzChartContext& chart, const PzSeries& series, int point) {
  const PzAxis& axis = series.GetValueAxis(chart.GetPlot());
  Quote quote;
  for (int i = 0; i < series.Traits().values_per_point; ++i) {
    const auto value = ReadCell(chart, axis, point, series.GetDataColumn() + i);
    if (!value) return std::nullopt;
    // Each value also fills the places after it until the next one overwrites them: 9, 5, 7 ends
    // as 9, 5, 7, 7, so the last entry is the close for three columns as for four.
    std::ranges::fill(std::span(quote).subspan(i), *value);
  }
  return quote;
}

// A bar is centred on its category, but starts at its date. Nothing for a point without its date.
std::optional<float> FindLeftEdge(PzChartContext& chart, int point, float width) {
  const PzChartPlot& plot = chart.GetPlot();
  const PzAxis& x = plot.GetAxis(AxisId::kX);
  if (plot.GetDateColumn() < 0) return x.IndexToCoordinate(point) - width / 2;
  const auto date = ReadCell(chart, x, point, plot.GetDateColumn());
  return date ? std::optional(x.ValueToCoordinate(*date)) : std::nullopt;
}

}  // namespace

void PzHiLo2dMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool) {
  PzAxis& axis = series.GetValueAxis(chart.GetPlot());
  for (int point = 0, count = chart.GetDataSource()->GetPointCount(); point < count; ++point) {
    if (const auto quote = ReadQuote(chart, series, point)) {
      for (const double value : *quote) axis.IncludeValue(value);
    }
  }
}

void PzHiLo2dMethod::BuildElements(PzDs3d&, PzChartContext& chart, PzSeries& series, bool) {
  PzChartPlot& plot = chart.GetPlot();
  const PzAxis& y = series.GetValueAxis(plot);
  const float category = plot.GetAxis(AxisId::kX).Geometry().division_spacing;
  const float shares = plot.Settings().bar_gap + 1;
  // A gap of 0.5 makes 1.5 shares, so a category 300 wide gets a bar of 200. Without the test, a
  // gap of -1 would divide by 0.
  const float width = shares > 0 ? category / shares : category;

  std::optional<float> last_close;
  for (int point = 0, count = chart.GetDataSource()->GetPointCount(); point < count; ++point) {
    const auto quote = ReadQuote(chart, series, point);
    const auto left = FindLeftEdge(chart, point, width);
    if (!quote || !left) continue;

    std::array<float, 4> heights;
    std::ranges::transform(*quote, heights.begin(),
                           [&](double value) { return y.ValueToCoordinate(value); });
    // Taken over all heights, so the bar's lower edge comes first whichever column holds the high.
    const auto [low, high] = std::ranges::minmax(heights);
    const float close = kind_.close == PzStockKind::kNone ? 0 : heights.back();
    const PzStockShape shape{.bar = {{*left, low}, {*left + width, high}},
                             .open = heights.front(),
                             .close = close,
                             .change = close - last_close.value_or(close)};
    // Skipped points do not get here, so the next change is measured from the last bar added. The
    // first bar's change is 0.
    last_close = close;
    PzElementTree::Of(chart).AddData(
        std::make_unique<PzHiLo2dElement>(PzElementPlace{&series, point}, kind_, shape),
        chart.GetSeriesOrder());
  }
}

PzLegendEntrySize PzHiLo2dMethod::LegendEntry(PzDs3d& surface, PzSeries& series) const {
  constexpr float kPenWidthsPerSwatch = 5;
  PzLegendEntrySize size = PzChartMethod::LegendEntry(surface, series);
  // A pen of width 20 needs a side of at least 100.
  const float side = std::max(size.swatch.y, kPenWidthsPerSwatch * GetSwatchPen(series).width);
  size.swatch = {side, side};
  return size;
}

void PzHiLo2dMethod::DrawMarker(PzDs3d& surface, const PzSeries& series,
                                const PzFRect& rect) const {
  const PzFRect bar = rect.Normalized();
  // LegendEntry asks for a square, in which a quarter of the width also serves as a height.
  const float quarter = bar.Width() / 4;
  PzHiLo2dElement::DrawStockBar(
      surface, series, kAllPoints, GetSwatchPen(series), kind_,
      {.bar = bar, .open = bar.min.y + quarter, .close = bar.max.y - quarter});
}

}  // namespace pz
