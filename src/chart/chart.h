#pragma once

#include <memory>
#include <span>

#include "chart/chart_contents.h"
#include "chart/dialog_table.h"
#include "chart/print_settings.h"
#include "chart/selection/item_selection.h"
#include "chart/window/window.h"
#include "model/data/grid_data_source.h"
#include "model/series/series_order.h"
#include "pzchart/events.h"

namespace pz {

class PzChartDrivers;
class PzDsGdi2;
class PzElementTree;
class PzPict;
enum class TextMode;

// The events between these are those of the twelve parts; see PZCH_EVENT_.
enum class ChartEvent : int16_t {
  kChanged = PZCH_EVENT_CHANGED,
  kChangesApplied = PZCH_EVENT_CHANGES_APPLIED,
};

// How a chart meets the rectangle that it is drawn into.
enum class DrawFit { kOwnSize, kStretch, kLayOut };

// A chart: its model, the window that shows it and the drivers that draw it. It listens to its grid
// and its sections, marks what their changes make stale, and tells the host.
//
// Whatever changes the model may raise an event, and the host's handler may then do anything:
// reshape, reload or delete the chart. So callers hold a reference to the chart and to each part
// that they go on using. A chart has its grid and its sections once it is initialised or copied.
class PzChart final : public PzStored<PzChart, PzWindow>, public PzChartContext {
 public:
  static constexpr PzClassInfo kClass{"PzChart", /*schema=*/6};

  PzChart();
  ~PzChart() override;
  // The default sections and settings over `grid`.
  void Initialize(PzRef<PzDataGrid> grid);
  // Keeps the data, the options and the frame.
  void SetToDefaults();

  // Shows what `other` shows, fitted to this window, and sends its events where the other's go.
  // Without `share_data` it gets its own grid, and its own link if that is one to store.
  PzError Assign(const PzChart& other, bool share_data = true);
  // A load that fails changes nothing.
  PzError Load(PzStream& stream);
  PzError Save(PzStream& stream) const;
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  // 0 until the chart is registered, and once it has been deleted.
  PzChHandle GetHandle() const { return handle_; }
  void SetHandle(PzChHandle handle) { handle_ = handle; }

  // The model.

  const PzFRect& GetFrame() const override { return contents_->frame; }
  ChartType GetChartType() const override { return contents_->type; }
  // Ignores a type that is not valid.
  void SetChartType(ChartType type);
  PzChartOptions& Options() { return contents_->options; }
  TextLengthType GetTextLengthType() const override { return contents_->options.text_length_type; }
  PzChPrintInformation& PrintSettings() { return print_settings_; }
  const PzBackdrop& GetBackdrop() const { return *contents_->backdrop; }
  void SetBackdrop(const PzBackdrop& backdrop);

  PzChartTitle& GetTitle() { return *contents_->title; }
  PzChartFootnote& GetFootnote() { return *contents_->footnote; }
  PzChartLegend& GetLegend() override { return *contents_->legend; }
  PzChartPlot& GetPlot() override { return *contents_->plot; }
  // Null for a number that is no axis id.
  PzAxis* FindAxis(int id);

  PzDataGrid& GetDataGrid() { return *contents_->grid; }
  PzChartDataSource* GetDataSource() override { return source_.Get(); }
  // As the host has asked; a chart type that cannot have them there still uses the columns.
  bool AreSeriesInRows() const { return contents_->series_in_rows; }
  void SetSeriesInRows(bool in_rows);
  const PzArrayOf<PzSeries>& GetSeriesArray() override { return contents_->series; }
  const PzSeriesOrder& GetSeriesOrder() override;
  void SetStacking(bool stacked);

  // The 3D view, in degrees. Each setter announces its change.
  Projection GetProjection() const { return contents_->plot->Settings().projection; }
  void SetProjection(Projection projection);
  float GetElevation() const { return contents_->plot->View().elevation; }
  void SetElevation(float degrees) override;
  float GetRotation() const override;
  void SetRotation(float degrees) override;

  // May be null.
  PzChSsLink* GetLink() const { return contents_->GetLink(); }
  // Replaces the link. The chart is left without one when the new one cannot connect.
  PzError SetLink(PzRef<PzDataSource> source, LinkKind kind);
  void DeleteLink();
  PzError UpdateLink(int update_kind, const PzChLinkUpdateRec* record);

  // Changes and events.

  // A change of the chart's own, taken as a section's would be.
  void Changed(ChartChange change);
  // Within a batch all changes raise one event, at the outermost end.
  void BeginChanges() { ++open_batches_; }
  void EndChanges();
  // From now on the event goes to the handler that `handle` has for it.
  void SetEventTarget(ChartEvent event, PzChHandle handle);
  // `data` is as the host sees it. The drivers should not be attached.
  void FireEvent(ChartEvent event, std::span<int16_t> data);
  void FireEvent(ChartEvent event);

  // Drawing. While the chart draws or lays itself out it ignores every notification.

  PzChartDrivers& Drivers() { return *drivers_; }
  // Schedules a paint.
  void Repaint();
  // Does nothing when nothing is stale, or the frame has no area.
  PzError Layout();
  // `resolution` is what `target` is to be taken to have, and `rect` is in its units. With
  // `feedback` the focus frame and the selection are drawn too.
  PzError Draw(PzDsGdi2& target, PzIPoint resolution, const PzIRect& rect, DrawFit fit,
               bool feedback);
  // Of the window's size, and without feedback.
  PzError RenderPicture(PictureKind kind, TextMode text_mode, PzRef<PzPict>& picture);
  PzError EditCopy() override;
  PzError Print(int copies);

  // Selections and dialogs.

  PzChartItemSelection* GetPartSelection() const;
  std::optional<PzPartId> GetSelectedPartId() const override;
  // Also gives up a press that is under way.
  void ClearSelection() override;
  bool AllowsSeriesSelection() const override;
  // No finer than a section, but for the handles of the selection.
  PzRef<PzSelection> SelectionAt(PzIPoint point) override;
  PzRef<PzSelection> HitTest(PzIPoint point) override;
  PzIPoint GetHitPoint() const override { return hit_point_; }
  // For the selection that a running pick has found.
  void SetHit(PzChartItemSelection& hit) { hit_ = &hit; }
  // The window's pixel of a point of the chart's plane.
  PzIPoint TwipsToDevice(PzFPoint point) const;

  PzMouseManager* DefaultMouseManager() const override;
  bool IsActive() const override;
  PzDialogOwner AsDialogOwner() const { return {GetHwnd(), handle_}; }
  // The selection stays to be seen while the sheet has the focus.
  PzError RunSheet(PartKind kind, const PzDialogTarget& target, StartPage page);
  PzError RunPrintSheet();

  PzPlotScene& GetElementTree() override;
  PzRef<PzChartMethod> CreateChartMethod(SeriesType type) override;
  PzRef<PzModelSelection> CreateSelection(const PzPartId& part) override;

 private:
  friend PzStored;
  class ScopedFrame;
  class ScopedMapping;

  void Members(PzArchive& archive) { archive.Value(*contents_); }
  PzError PaintContents(const PzIRect& update) override;
  void DrawFocusFrame() override;
  void OnSize(PzIPoint size) override;
  void OnKeyCommand(int key) override;
  void OnNotify(const PzNotification& notification) override;

  // Building and replacing the model.
  void Adopt(std::unique_ptr<PzChartContents> contents);
  void AttachContents();
  template <class Section>
  void AttachSection(PzRef<Section>& section);
  void AttachSeries(PzSeries& series, int data_column);
  void CreatePlotPainter(ChartType type);
  void MakeDataSource();
  void RebuildDataSource();
  void SyncSeriesWithData();
  void UpdateSeriesNames(int first, int count);
  PzError ConnectLink();

  // What changes make stale.
  void OnGridChange(GridChange change, const PzGridPlace* place);
  void OnSectionChange(ChartChange change);
  void HideSelection();
  void InvalidateLayout();
  void ForgetElements();
  void InvalidateContent(PzChartSection& section);
  // Runs `change`, and raises one event after it, whatever it has notified.
  template <class Change>
  void AsOneChange(Change change);
  void FirePendingChange();

  // Layout and drawing.
  static constexpr PzFPoint kPixelCentre{0.5f, 0.5f};
  void RescaleSections(const PzFRect& frame);
  void MapToWindow();
  void MapToDevice(PzFPoint offset, PzFPoint resolution);
  bool PrepareLayout();
  void LayoutSections(PzDs3d& surface);
  void PlaceSections(PzDs3d& surface);
  void DrawSections(PzDs3d& surface);
  void RenderContents(PzDs3d& surface);
  PzError RenderOnto(PzDsGdi2& target, PzFPoint offset, PzFPoint resolution, TextMode text_mode,
                     bool feedback = false);
  PzError RenderInFrame(PzDsGdi2& target, const PzFRect& frame, PzFPoint offset,
                        PzFPoint resolution, bool feedback);
  PzError PaintBuffered(PzDsGdi2& display);
  PzRef<PzChartItemSelection> Pick(PzIPoint point, PzChartSection* section);

  PzChHandle handle_ = 0;
  std::unique_ptr<PzChartDrivers> drivers_;
  std::unique_ptr<PzChartContents> contents_;
  PzChPrintInformation print_settings_;

  PzRef<PzGridDataSource> source_;
  PzSeriesOrder series_order_;
  std::unique_ptr<PzElementTree> element_tree_;
  bool series_order_valid_ = false;
  bool laid_out_ = false;
  bool busy_ = false;  // Drawing or laying out.

  std::array<PzChHandle, PZCH_EVENT_COUNT> event_targets_{};
  int open_batches_ = 0;
  bool merging_changes_ = false;
  bool change_pending_ = false;

  PzRef<PzChartItemSelection> hit_;
  PzIPoint hit_point_;
  bool sheet_running_ = false;
};

template <class Change>
void PzChart::AsOneChange(Change change) {
  const PzRef<PzChart> held = this;
  {
    const PzScopedValue merging(merging_changes_, true);
    change();
  }
  change_pending_ = true;
  FirePendingChange();
}

}  // namespace pz
