#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/solid/light.h"
#include "graphics/text/text_block.h"
#include "model/axes/axis.h"
#include "model/sections/plot_painter.h"
#include "model/sections/plot_settings.h"
#include "model/sections/section.h"

namespace pz {

class PzSurfaceDesc;

// The label of one pie among several. Only files bring these.
class PzChSubPlot final : public PzStored<PzChSubPlot, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChSubPlot"};

  explicit PzChSubPlot(float label_size = 0);
  float GetLabelSize() const { return label_size_; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  int16_t number_ = 0;
  PzEmbedded<PzTextBlock> label_;
  float label_size_;
};

// The section in which the data are drawn. It owns the axes, the view, the lights and the settings
// of all chart types, and has the painter of the current type build and draw the chart's elements.
// It listens to its axes, and to the series that the chart attaches it to.
class PzChartPlot final : public PzStored<PzChartPlot, PzChartSection> {
 public:
  static constexpr PzClassInfo kClass{"PzChartPlot", 3};

  PzChartPlot();
  ~PzChartPlot() override;
  // Copies what files hold. The painter stays.
  PzError Assign(const PzChartPlot& other);
  // Leaves the projection, the view and the sub-plots.
  void SetToDefaults() override;
  // Also gives the axes their ids and selections.
  void AttachSelection(PzChartContext& chart) override;

  // Whoever changes the settings, the view or the lights says so with `Changed`.
  PzPlotSettings& Settings() { return settings_; }
  const PzPlotSettings& Settings() const { return settings_; }
  PzView3d& View() { return view_; }
  const PzView3d& View() const { return view_; }
  PzLight3& Lights() { return *lights_; }
  const PzLight3& Lights() const { return *lights_; }
  PzSurfaceDesc& SurfaceDesc() { return *surface_desc_; }
  const PzSurfaceDesc& SurfaceDesc() const { return *surface_desc_; }
  void Changed(PlotChange change);

  // One of kAxisIds. A plot always has all four.
  PzAxis& GetAxis(AxisId id) { return *axes_[static_cast<size_t>(id)]; }
  const PzAxis& GetAxis(AxisId id) const { return *axes_[static_cast<size_t>(id)]; }
  // Does nothing for an unknown id or type.
  void SetAxisType(AxisId id, ValueScaleType type);

  // Takes and installs the painter of a new chart type.
  void SetPlotPainter(PzChartContext& chart, PzRef<PzPlotPainter> painter);
  PzPlotPainter* GetPainter() const { return painter_.Get(); }
  bool Is3d() const { return painter_ && painter_->Is3d(); }
  bool IsRoundPlot() const { return painter_ && painter_->IsRoundPlot(); }
  bool AllowsSeriesInRows() const { return !painter_ || painter_->AllowsSeriesInRows(); }
  // Into the degrees within which the painter can turn the view.
  float NormalizeRotation(float angle) const;

  // Rebuilds `order`, and keeps its date column and its column table.
  void BuildSeriesStacks(const PzChartDataSource& source, const PzArrayOf<PzSeries>& series,
                         PzSeriesOrder& order);
  // The data column that dates the points, or -1.
  int GetDateColumn() const { return date_column_; }
  // The data column of each ordered series, then zeros up to the number of data columns.
  const std::vector<int32_t>& GetColumnTable() const { return column_table_; }

  // The largest absolute size among the bubbles, which their scan finds.
  double GetLargestBubble() const { return largest_bubble_; }
  void SetLargestBubble(double size) { largest_bubble_ = size; }
  // The section's spacing for a pie without a sub-plot.
  float GetSubPlotLabelSize(int pie) const;
  // Elements of greater depth are drawn first.
  float GetDepth(const PzDs3d& surface, const PzFPoint3& point) const;

  // Shows a message instead when the data make no chart.
  void Draw(PzDs3d& surface, PzChartContext& chart) override;
  void PrepareSurface(PzDs3d& surface) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  void TransferAxes(PzArchive& archive);
  void OnNotify(const PzNotification& notification) override;

  PartKind GetPartKind() const override { return PartKind::kPlot; }
  void PrepareLayout(PzChartContext& chart) override;
  void ArrangeContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;
  void DrawContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;

  void ScaleAxes(PzChartContext& chart);
  void DrawNoChartMessage(PzDs3d& surface) const;

  PzPlotSettings settings_;
  PzView3d view_;
  PzEmbedded<PzLight3> lights_;
  std::array<PzRef<PzAxis>, std::size(kAxisIds)> axes_;
  PzRef<PzSurfaceDesc> surface_desc_;
  PzArrayOf<PzChSubPlot> sub_plots_;
  int date_column_ = -1;

  PzRef<PzPlotPainter> painter_;
  std::vector<int32_t> column_table_;
  double largest_bubble_ = 0;
};

}  // namespace pz
