/*
 * Lists the visible series in a grid of equal cells and paints it. PreMeasure finds the largest
 * symbol and text, Layout splits the entries into rows and columns, and Paint and AddEntryAnchor
 * spread that same grid over the content rectangle. The sizes live in the cells, which outlast a
 * pass, while the list of series belongs to one pass and has to be filled by CountEntries before
 * an entry is used.
 */
#include "model/sections/legend_painter.h"

#include <algorithm>

#include "graphics/solid/surface3d.h"
#include "model/sections/legend.h"
#include "model/series/series_order.h"

namespace pz {
namespace {

// Rounds up: 7 entries at 3 to a column give 6 / 3 + 1 = 3 columns. A divisor of 0, when nothing
// fits, gives 0.
int CeilQuotient(int count, int divisor) {
  return count > 0 && divisor > 0 ? (count - 1) / divisor + 1 : 0;
}

PzFPoint Larger(PzFPoint a, PzFPoint b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// The cells spread over a rectangle, each entry in the middle of its share where there is room.
class CellGrid {
 public:
  CellGrid(const PzLegendPass& pass, const PzFRect& rect) : cells_(pass.cells) {
    const PzFPoint entry = cells_.EntrySize();
    // Cells that were never fitted have 0 rows and columns, and the maximum keeps them from being
    // divided by.
    const PzFPoint share{rect.Width() / std::max(cells_.columns, 1),
                         rect.Height() / std::max(cells_.rows, 1)};
    // A gap is required just where there is a neighbour to keep apart.
    const PzFPoint least{entry.x + (cells_.columns > 1 ? pass.legend.GetSpacing() : 0),
                         entry.y + (cells_.rows > 1 ? cells_.text.y / 2 : 0)};
    pitch_ = Larger(share, least);
    // For 2 columns of entries 100 wide in a width of 300, with a spacing of 20, the share is 150
    // and the least 120, so entries start 25 in and 150 apart. Where the share is too small they
    // start at the edge and may run past the far side.
    top_left_ = {rect.min.x + (share.x < least.x ? 0 : (share.x - entry.x) / 2),
                 rect.max.y - (share.y < least.y ? 0 : (share.y - entry.y) / 2)};
  }

  // The cells must have rows.
  PzFRect SymbolRect(int index) const {
    // With 3 rows, index 4 falls in the second column and the second row.
    const float left = top_left_.x + static_cast<float>(index / cells_.rows) * pitch_.x;
    const float top = top_left_.y - static_cast<float>(index % cells_.rows) * pitch_.y;
    return {{left, top - cells_.symbol.y}, {left + cells_.symbol.x, top}};
  }
  PzFRect TextRect(int index) const {
    const PzFPoint corner =
        SymbolRect(index).min + PzFPoint{cells_.symbol.x + cells_.text.y / 2, 0};
    return {corner, corner + cells_.text};
  }

 private:
  const PzLegendCells& cells_;
  PzFPoint pitch_;
  PzFPoint top_left_;
};

}  // namespace

bool PzChartLegendPainter::GrowsDownwards(const PzChartLegend& legend) {
  const Location type = legend.GetLocationType();
  return type == Location::kLeft || type == Location::kRight || type == Location::kCustom;
}

int PzChartLegendPainter::CountThatFits(float room, float step) {
  return room > 0 && step > 0 ? TruncateToInt(room / step) : 0;
}

int PzChartLegendPainter::CountEntries(PzLegendPass& pass) {
  // Cleared first, so that counting twice in one pass does not list a series twice.
  pass.series.clear();
  for (const PzRef<PzSeries>& series : pass.chart.GetSeriesOrder()) {
    if (!series->IsHidden()) pass.series.push_back(series.Get());
  }
  return static_cast<int>(pass.series.size());
}

PzError PzChartLegendPainter::MeasureEntry(PzLegendPass& pass, int index, PzLegendEntrySize& size) {
  return pass.series[index]->MeasureLegendEntry(pass.surface, pass.chart, pass.legend.GetFont(),
                                                size);
}

void PzChartLegendPainter::DrawEntry(PzLegendPass& pass, int index, const PzFRect& symbol,
                                     const PzFRect& text) {
  pass.series[index]->DrawLegendEntry(pass.surface, pass.chart, pass.legend, pass.legend.GetFont(),
                                      symbol, text);
}

void PzChartLegendPainter::PreMeasure(PzLegendPass& pass) {
  PzLegendCells& cells = pass.cells;
  // Also clears the sizes, the rows and the computed flag, so Layout has to follow.
  cells = {.entry_count = CountEntries(pass)};
  for (int i = 0; i < cells.entry_count; ++i) {
    PzLegendEntrySize size;
    // The entries from here on still count, but add nothing to the sizes.
    if (Failed(MeasureEntry(pass, i, size))) break;
    cells.symbol = Larger(cells.symbol, size.swatch);
    cells.text = Larger(cells.text, size.text);
  }
  // Equal heights put a symbol and its text on one line, and let EntrySize use either.
  cells.symbol.y = cells.text.y = std::max(cells.symbol.y, cells.text.y);
}

PzFPoint PzChartLegendPainter::Layout(PzLegendPass& pass, PzFPoint available) {
  PzLegendCells& cells = pass.cells;
  const PzFPoint gap{static_cast<float>(pass.legend.GetSpacing()), cells.symbol.y / 2};
  const PzFPoint step = cells.EntrySize() + gap;
  if (GrowsDownwards(pass.legend)) {
    // The last entry needs no gap after it, so one is added to the room. With a height of 100,
    // entries of 20 and gaps of 10, 110 / 30 lets 3 fit. Then 4 entries take 2 columns, and the
    // next line evens them out to 2 rows instead of 3 and 1.
    cells.columns = CeilQuotient(cells.entry_count, CountThatFits(available.y + gap.y, step.y));
    cells.rows = CeilQuotient(cells.entry_count, cells.columns);
  } else {
    cells.rows = CeilQuotient(cells.entry_count, CountThatFits(available.x + gap.x, step.x));
    cells.columns = CeilQuotient(cells.entry_count, cells.rows);
  }
  cells.computed = true;
  return PzFPoint{cells.columns * step.x, cells.rows * step.y} - gap;
}

void PzChartLegendPainter::Paint(PzLegendPass& pass, const PzFRect& content) {
  // Rows are 0 when nothing fitted, and the grid divides by them.
  if (!pass.chart.GetDataSource() || pass.cells.rows == 0) return;
  const CellGrid grid(pass, content);
  // Counting also fills this pass's list of series. The lower count keeps the drawing within the
  // grid if entries were added since it was fitted.
  const int count = std::min(CountEntries(pass), pass.cells.entry_count);
  for (int i = 0; i < count; ++i) DrawEntry(pass, i, grid.SymbolRect(i), grid.TextRect(i));
}

void PzChartLegendPainter::AddEntryAnchor(PzLegendPass& pass, const PzSeries& series,
                                          PzPointList& points) {
  const int count = CountEntries(pass);
  const auto index =
      static_cast<int>(std::ranges::find(pass.series, &series) - pass.series.begin());
  // A series that is not listed, such as a hidden one, is not found and gets no anchor.
  if (index == count || pass.cells.rows == 0) return;
  const PzFRect content = pass.legend.GetContentRect(pass.surface);
  const PzFPoint anchor = CellGrid(pass, content).SymbolRect(index).Center();
  // In a grid that overruns its rectangle, symbols outside the content are left out.
  if (content.Contains(anchor)) points.Add(pass.surface.MapPoint2(anchor));
}

ChartChange PzChartLegendPainter::TranslateNotification(const PzNotification& notification) const {
  // The code can be read as a SeriesChange once the sender is known to be a series.
  if (!notification.record->IsDerivedFrom(PzSeries::ClassRecord())) return ChartChange::kNothing;
  switch (static_cast<SeriesChange>(notification.code)) {
    case SeriesChange::kAppearance:  // A line or a marker decides the size of the swatch.
    case SeriesChange::kVisibility:
    case SeriesChange::kContent: return ChartChange::kPlaces | ChartChange::kLegend;
    default: return ChartChange::kNothing;
  }
}

}  // namespace pz
