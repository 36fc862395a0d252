#pragma once

#include "graphics/text/value_block.h"
#include "model/sections/legend_painter.h"

namespace pz {

class PzCLineItem;

// Lists the contour levels with their lines. The last level, which draws no line, is left out.
class PzCLineLegendPainter : public PzRecorded<PzCLineLegendPainter, PzChartLegendPainter> {
 public:
  static constexpr PzClassInfo kClass{"PzCLineLegendPainter"};

  // Brings the levels up to date first.
  void PreMeasure(PzLegendPass& pass) override;
  void Paint(PzLegendPass& pass, const PzFRect& content) override;
  void AddEntryAnchor(PzLegendPass&, const PzSeries&, PzPointList&) override {}
  bool FollowsPlot() const override { return true; }
  ChartChange TranslateNotification(const PzNotification& notification) const override;

  // How many labels of a size have room side by side, and one above another.
  virtual PzIPoint CountFittingLabels(PzFPoint available, PzFPoint label) const;

 protected:
  // The plot is laid out after the legend, and may have chosen other levels since.
  PzFPoint Remeasure(PzLegendPass& pass, const PzFRect& content);
  // The level's own text or else its value, laid out at its natural size.
  PzTextBlock& LayOutLabel(PzLegendPass& pass, const PzCLineItem& level,
                           TextOrientation orientation = TextOrientation::kHorizontal);

 private:
  int CountEntries(PzLegendPass& pass) override;
  PzError MeasureEntry(PzLegendPass& pass, int index, PzLegendEntrySize& size) override;
  void DrawEntry(PzLegendPass& pass, int index, const PzFRect& symbol,
                 const PzFRect& text) override;
  void PrepareText(PzLegendPass& pass);

  PzTextBlock text_block_;
  PzValueBlock value_block_;
};

// Shows the contour bands as a bar of colours, with the levels' labels along it.
class PzCBandLegendPainter final : public PzRecorded<PzCBandLegendPainter, PzCLineLegendPainter> {
 public:
  static constexpr PzClassInfo kClass{"PzCBandLegendPainter"};

  PzFPoint Layout(PzLegendPass& pass, PzFPoint available) override;
  void Paint(PzLegendPass& pass, const PzFRect& content) override;
  PzIPoint CountFittingLabels(PzFPoint available, PzFPoint label) const override;

 private:
  enum class Shape {
    kVertical,
    kWide,
    kNarrow,  // Horizontal, with the labels turned across it.
  };
  class Bar;

  void DrawLabels(PzLegendPass& pass, const Bar& bar, const PzFRect& rect);

  Shape shape_ = Shape::kVertical;
};

}  // namespace pz
