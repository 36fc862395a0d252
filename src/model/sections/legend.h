#pragma once

#include "graphics/style/font.h"
#include "graphics/text/text_layout.h"
#include "model/sections/legend_painter.h"
#include "model/sections/section.h"

namespace pz {

// The section that lists a chart's series or contour levels. What the entries are is up to the
// painter that the plot painter gives it. It listens to the series that the chart attaches it to.
class PzChartLegend final : public PzStored<PzChartLegend, PzChartSection> {
 public:
  static constexpr PzClassInfo kClass{"PzChartLegend"};

  // The painter stays.
  PzError Assign(const PzChartLegend& other);
  // Hidden, at the right. Leaves the font and the text layout.
  void SetToDefaults() override;

  // Both setters announce their change.
  const PzFont& GetFont() const { return *font_; }
  void SetFont(const PzFont& font);
  // Only kept for hosts.
  const PzTextLayout& GetTextLayout() const { return text_layout_; }
  void SetTextLayout(const PzTextLayout& layout);

  // Without a painter the legend draws nothing, and its layout is kNotDone when it is visible.
  void SetPainter(PzRef<PzChartLegendPainter> painter) { painter_ = std::move(painter); }
  PzChartLegendPainter* GetPainter() const { return painter_.Get(); }
  const PzLegendCells& GetCells() const { return cells_; }

  PzError Layout(PzDs3d& surface, PzFRect& remaining, PzChartContext& chart) override;
  // Contour levels follow the plot's scale, which is chosen after the legend has taken its place.
  // Call this once the plot is laid out: when it answers true, place the sections once more.
  bool IsOutgrown(PzDs3d& surface, PzChartContext& chart);
  // Appends the device point in the middle of the series' symbol, if the legend shows it.
  void AddEntryAnchor(PzDs3d& surface, PzChartContext& chart, const PzSeries& series,
                      PzPointList& points);

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  void OnNotify(const PzNotification& notification) override;

  PartKind GetPartKind() const override { return PartKind::kLegend; }
  PzError Measure(PzDs3d& surface, PzFPoint available, PzChartContext& chart,
                  PzFPoint& size) override;
  void ArrangeContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;
  void DrawContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;

  PzLegendPass StartPass(PzDs3d& surface, PzChartContext& chart);

  PzEmbedded<PzFont> font_;
  PzTextLayout text_layout_;
  PzLegendCells cells_;
  PzRef<PzChartLegendPainter> painter_;
  const PzClassRecord* measured_by_ = nullptr;  // The class of the painter that chose the size.
};

}  // namespace pz
