#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "graphics/solid/surface3d.h"
#include "model/sections/legend.h"
#include "model/sections/plot.h"
#include "model/series/series_order.h"
#include "support/graphics/recording_surface.h"
#include "support/model/table_source.h"

namespace pz::test {

// Remembers what the model tells a selection.
class FakeSelection final : public PzModelSelection {
 public:
  explicit FakeSelection(const PzPartId& id) : part(id) {}

  void OnHit(const PzHitRecord& hit) override { last_hit = hit; }

  PzPartId part;
  std::optional<PzHitRecord> last_hit;
};

// Keeps the codes of the notifications that it gets.
class ChangeLog final : public PzObserverLinks {
 public:
  explicit ChangeLog(PzObserverLinks& subject) { Attach(subject); }

  std::vector<int> codes;

 private:
  void OnNotify(const PzNotification& notification) override { codes.push_back(notification.code); }
};

// A chart without a window: a plot, a hidden legend and one series for each column of a table,
// drawn on a recording surface. Its device is the frame turned upside down, at one unit to the
// twip.
class FakeChart : public PzChartContext {
 public:
  explicit FakeChart(const std::vector<TableSource::Point>& points = {{1, 2, 3}, {4, 5, 6}},
                     ChartType type = ChartType::kBar2d);
  virtual ~FakeChart() = default;

  PzSeries& Series(int column) { return *series[column]; }
  // Call after changing the type, place or axis of a series.
  void Reorder();
  // Lays the legend and the plot out anew.
  void Layout();
  // Lays out and draws, and leaves the drawing in `device`.
  void Draw();
  // Puts a text in a cell of the table, in place of its number.
  void SetText(int point, int column, std::string_view text);

  const PzFRect& GetFrame() const override { return frame; }
  ChartType GetChartType() const override { return chart_type; }
  TextLengthType GetTextLengthType() const override { return {}; }
  float GetRotation() const override { return plot->View().rotation + rotation_base; }
  void SetRotation(float degrees) override;
  void SetElevation(float degrees) override { plot->View().elevation = degrees; }
  PzChartPlot& GetPlot() override { return *plot; }
  PzChartLegend& GetLegend() override { return *legend; }
  PzChartDataSource* GetDataSource() override { return source.Get(); }
  const PzArrayOf<PzSeries>& GetSeriesArray() override { return series; }
  const PzSeriesOrder& GetSeriesOrder() override;
  // These two draw nothing; a test of painters overrides them.
  PzPlotScene& GetElementTree() override { return scene_; }
  PzRef<PzChartMethod> CreateChartMethod(SeriesType type) override;
  PzRef<PzModelSelection> CreateSelection(const PzPartId& part) override;
  std::optional<PzPartId> GetSelectedPartId() const override { return selected; }
  void ClearSelection() override { selected.reset(); }
  bool AllowsSeriesSelection() const override { return allows_series_selection; }
  PzIPoint GetHitPoint() const override { return hit_point; }

  PzFRect frame{{0, 0}, {10000, 8000}};
  ChartType chart_type;
  float rotation_base = 0;
  std::optional<PzPartId> selected;
  bool allows_series_selection = true;
  PzIPoint hit_point;

  PzRef<PzChartDataSource> source;
  PzRef<PzChartPlot> plot = MakeRef<PzChartPlot>();
  PzRef<PzChartLegend> legend = MakeRef<PzChartLegend>();
  PzArrayOf<PzSeries> series;
  RecordingSurface device;
  PzDs3d surface{device.text_driver, device};

 private:
  class EmptyScene final : public PzPlotScene {
    void Clear() override {}
    void AddAxis(PzAxis&) override {}
    void AddAxisLine(PzAxis&, const PzFBox3&, float) override {}
    void AddAxisLabel(PzAxis&, int, PzRef<PzValue>, const PzTextPose&, float) override {}
    void AddAxisTitle(PzAxis&, const PzTextPose&) override {}
  };

  void MapFrame();

  EmptyScene scene_;
  std::optional<PzSeriesOrder> order_;
};

}  // namespace pz::test
