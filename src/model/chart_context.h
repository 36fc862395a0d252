#pragma once

#include <cstdint>
#include <optional>

#include "foundation/collections/array.h"
#include "foundation/geometry/rect.h"
#include "graphics/surface/driver.h"
#include "model/axes/axis_scene.h"
#include "model/chart_type.h"
#include "model/hit_target.h"

namespace pz {

class PzChartDataSource;
class PzChartLegend;
class PzChartMethod;
class PzChartPlot;
class PzSeries;
class PzSeriesOrder;

enum class PartKind : int16_t {
  kChart,
  kTitle,
  kFootnote,
  kLegend,
  kPlot,
  kSeries,
  kSeriesLabel,
  kDataPoint,
  kPointLabel,
  kAxis,
  kAxisLabel,
  kAxisTitle,
};

// A part of a chart, short of the point or the label that a hit adds.
struct PzPartId {
  PartKind kind = PartKind::kChart;
  int index = -1;  // A series' data column or an axis's id.

  bool operator==(const PzPartId&) const = default;
};

// The bits of the code with which a section tells its chart what has become stale.
enum class ChartChange {
  kPlaces = 1,       // Of all sections.
  kSeriesOrder = 2,  // And with it the contents of the plot and the legend.
  kPlot = 4,         // Its contents, and the legend's.
  kLegend = 8,       // Its contents, and the plot's.
  kNothing = 64,     // The chart ignores the notification.
};

constexpr ChartChange operator|(ChartChange a, ChartChange b) {
  return static_cast<ChartChange>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(ChartChange changes, ChartChange bit) {
  return (static_cast<int>(changes) & static_cast<int>(bit)) != 0;
}

// The depth-ordered render elements of a chart's last layout. Only the painters and the drawing
// methods know what the elements are.
class PzPlotScene : public PzAxisScene {
 public:
  virtual void Clear() = 0;

 protected:
  ~PzPlotScene() = default;
};

// What sections, series, painters and drawing methods need of the chart that holds them.
class PzChartContext {
 public:
  // Twips, with y up.
  virtual const PzFRect& GetFrame() const = 0;
  virtual ChartType GetChartType() const = 0;
  virtual TextLengthType GetTextLengthType() const = 0;
  // Degrees. The plot's view holds only the part of the rotation within its quadrant.
  virtual float GetRotation() const = 0;
  virtual void SetRotation(float degrees) = 0;
  virtual void SetElevation(float degrees) = 0;

  virtual PzChartPlot& GetPlot() = 0;
  virtual PzChartLegend& GetLegend() = 0;
  // Null without a data grid.
  virtual PzChartDataSource* GetDataSource() = 0;
  // By data column.
  virtual const PzArrayOf<PzSeries>& GetSeriesArray() = 0;
  // Brought up to date first.
  virtual const PzSeriesOrder& GetSeriesOrder() = 0;
  virtual PzPlotScene& GetElementTree() = 0;

  // Never null: a type that draws nothing gets a plain PzChartMethod.
  virtual PzRef<PzChartMethod> CreateChartMethod(SeriesType type) = 0;
  // The selection that a pick of this part finds.
  virtual PzRef<PzModelSelection> CreateSelection(const PzPartId& part) = 0;

  virtual std::optional<PzPartId> GetSelectedPartId() const = 0;
  virtual void ClearSelection() = 0;
  virtual bool AllowsSeriesSelection() const = 0;
  // Where the running pick, or the last one, looks; in device units.
  virtual PzIPoint GetHitPoint() const = 0;

 protected:
  ~PzChartContext() = default;
};

}  // namespace pz
