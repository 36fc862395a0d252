#pragma once

#include <vector>

#include "foundation/object/observer_links.h"
#include "model/chart_context.h"

namespace pz {

class PzDs3d;
class PzPointList;
struct PzLegendEntrySize;

// The grid in which a legend's entries stand, column by column. Sizes are twips.
struct PzLegendCells {
  // A symbol, a gap and a text.
  PzFPoint EntrySize() const { return {symbol.x + text.y / 2 + text.x, symbol.y}; }

  int entry_count = 0;
  PzFPoint symbol;  // Both hold every entry's, and are equally high.
  PzFPoint text;
  bool computed = false;  // The grid suits those.
  int rows = 0;
  int columns = 0;
};

// What a painter works on during one call.
struct PzLegendPass {
  PzDs3d& surface;
  PzChartContext& chart;
  const PzChartLegend& legend;
  PzLegendCells& cells;
  std::vector<PzSeries*> series;  // The listed ones, once the entries have been counted.
};

// Lists the series that are not hidden, in the chart's series order, each with a symbol and a text.
class PzChartLegendPainter : public PzRecorded<PzChartLegendPainter, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChartLegendPainter"};

  // Counts and measures the entries, up to the first that cannot be measured.
  virtual void PreMeasure(PzLegendPass& pass);
  // Fits the measured entries to the room, and answers the size they take.
  virtual PzFPoint Layout(PzLegendPass& pass, PzFPoint available);
  virtual void Paint(PzLegendPass& pass, const PzFRect& content);
  virtual void AddEntryAnchor(PzLegendPass& pass, const PzSeries& series, PzPointList& points);
  // Whether the entries depend on the plot's layout.
  virtual bool FollowsPlot() const { return false; }
  // What the chart must do about a change that the legend has heard of.
  virtual ChartChange TranslateNotification(const PzNotification& notification) const;

 protected:
  // Whether the legend fills a column before it takes another.
  static bool GrowsDownwards(const PzChartLegend& legend);
  // How many whole steps fit into `room`; 0 unless both are positive.
  static int CountThatFits(float room, float step);

  // Comes before the other two in every pass.
  virtual int CountEntries(PzLegendPass& pass);
  virtual PzError MeasureEntry(PzLegendPass& pass, int index, PzLegendEntrySize& size);
  virtual void DrawEntry(PzLegendPass& pass, int index, const PzFRect& symbol, const PzFRect& text);
};

}  // namespace pz
