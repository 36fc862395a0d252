#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/collections/array.h"
#include "foundation/geometry/rect.h"
#include "foundation/object/observer_links.h"
#include "foundation/values/host_flag.h"
#include "model/axes/scale_kind.h"
#include "model/contour/contour_item.h"

namespace pz {

class PzAxis;
class PzChartContext;
class PzChartDataSource;
class PzChartPlot;
struct PzTick;

// Hosts and files may give any number for each of these.
enum class SurfaceBase : int16_t { kPedestal, kPlain, kBands, kLines };
enum class SurfaceProjection : int16_t { kNone, kBands, kLines };
enum class SurfaceStyle : int16_t { kMeshOnly, kBands, kLines, kSolid, kSolidWithLines };
enum class SurfaceMesh : int16_t { kBorder, kDataLines, kSmoothedLines };
enum class ContourDisplay : int16_t { kBands, kLines };
// Where the levels get their colours.
enum class ContourMethod : int16_t { kPalette, kGradient, kManual };

struct PzSurfaceOptions {
  bool operator==(const PzSurfaceOptions&) const = default;

  SurfaceBase base = SurfaceBase::kPedestal;                // On the floor of the plot box,
  SurfaceProjection projection = SurfaceProjection::kNone;  // and on its top.
  SurfaceStyle style = SurfaceStyle::kBands;
  SurfaceMesh point_mesh = SurfaceMesh::kDataLines;
  SurfaceMesh series_mesh = SurfaceMesh::kDataLines;
};

struct PzElevationOptions {
  static constexpr PzStoredRange kSmoothingRange{0, 32};

  bool operator==(const PzElevationOptions&) const = default;

  // The first half of the series gives the heights, and the second the contours.
  PzHostFlag split_data;
  int point_smoothing = 0;  // Steps in each cell.
  int series_smoothing = 0;
};

// How a surface looks, apart from its levels.
struct PzSurfaceSettings {
  PzBrush brush{kWhite};
  PzPen pen{kBlack};  // Of the mesh.
  PzSurfaceOptions options;
  PzElevationOptions elevation;
  ContourDisplay display = ContourDisplay::kBands;
};

// Blocks of cells, bounds included, with the point as x and the series as y.
struct PzLevelGrid {
  PzIRect heights;
  PzIRect contours;
};

// The settings of surface and contour charts, with their contour levels in ascending order, and the
// two tables that painters draw from. Its notifications have the code PlotChange::kContours.
class PzSurfaceDesc final : public PzStored<PzSurfaceDesc, PzObject>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzSurfaceDesc"};
  static constexpr int kGradientBandCount = 37;

  PzSurfaceDesc();
  PzSurfaceDesc(const PzSurfaceDesc&) = delete;
  ~PzSurfaceDesc() override;
  // Takes the method, the gradient and clones of the levels. CopyFrom takes the settings too.
  // Neither notifies, and neither touches the level axes.
  void Assign(const PzSurfaceDesc& other);
  PzError CopyFrom(const PzObject& other) override;
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }
  void SetToDefaults(PzChartPlot& plot);

  // Whoever changes the settings, the gradient or the automatic flag says so, here or at the plot.
  PzSurfaceSettings& Settings() { return settings_; }
  const PzSurfaceSettings& Settings() const { return settings_; }
  // The ends of the gradient: a value, a band colour and a line colour each.
  PzCLineItem& GradientLow() { return *gradient_low_; }
  PzCLineItem& GradientHigh() { return *gradient_high_; }
  ContourMethod GetMethod() const { return method_; }
  PzHostFlag GetAutomaticLevels() const { return automatic_levels_; }
  void SetAutomaticLevels(PzHostFlag automatic) { automatic_levels_ = automatic; }
  void Changed();
  // Computes levels and tables anew, and notifies even when that fails. Automatic levels have no
  // colours of their own, so for them kManual, or a number that names no method, becomes kGradient.
  PzError SetContourOptions(PzChartContext& chart, ContourMethod method, PzHostFlag automatic);

  // Chooses the axis whose scale gives the levels: the plot's Y axis, unless the data is split.
  // A plot calls this whenever it has been read or copied.
  PzAxis& GetLevelAxis(PzChartPlot& plot);
  // As last chosen.
  PzAxis& GetLevelAxisInUse() { return *level_axis_; }
  PzAxis& GetOwnLevelAxis() { return *own_axis_; }
  // Gives the own axis a new painter and interval.
  void GetContouring();

  int GetContourCount() const { return levels_->GetCount(); }
  // Null outside the levels.
  PzCLineItem* FindContour(int index) const { return levels_[index]; }
  // The same for a host. The last level draws no line, and is given that of the one before it.
  PzCLineItem* GetContour(int index);
  // These notify. A new level goes after those of equal value, and its index is answered.
  int AddContour(PzRef<PzCLineItem> level);
  // `index` follows the level to its place in the order. kInvalidArgument outside the levels.
  PzError SetContour(int& index, PzRef<PzCLineItem> level);
  // Answers the index of the nearest level that is left, or 0; nothing outside the levels.
  std::optional<int> RemoveContour(int index);
  // Does not notify.
  void RemoveAllContours() { levels_->RemoveAll(); }

  PzLevelGrid GetLevelGrid(const PzChartDataSource* source) const;
  // Of the cells that give the contours.
  PzValueRange GetDataRange(const PzChartDataSource* source) const;

  // Brings automatic levels, the level scale and the gradient's values up to date.
  void ComputeBandColours(PzChartContext& chart);
  // Makes the tables anew; kNoContourLevels leaves them empty.
  PzError ComputeContouring();
  // Both of these, with the palette's colours where the method asks for them.
  void Recompute(PzChartContext& chart);
  // Ascending, and as of the last ComputeContouring. The bands are the levels themselves, or the
  // steps of the gradient.
  std::span<const PzRef<PzCLineItem>> GetLevelTable() const { return level_table_; }
  std::span<const PzRef<PzCBandItem>> GetBandTable() const { return band_table_; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  void MakeAutomaticLevels(const PzChartDataSource* source);
  void StoreTickLevel(const PzTick& tick);
  void ScaleLevelAxisToData(const PzChartDataSource* source);
  PzValueRange RangeAroundLevels(const PzChartDataSource* source) const;
  bool HasOwnGradientRange() const;
  void SetGradientRange(PzValueRange range);
  void BuildBands();
  void ApplyGradientColours();
  void ApplySeriesColours();
  void ColourLevel(PzCLineItem& level, PzColor band, PzColor line) const;
  int ReorderContour(int index);

  PzSurfaceSettings settings_;
  ContourMethod method_ = ContourMethod::kPalette;
  PzHostFlag automatic_levels_{PzHostFlag::kTrue};
  PzArrayOf<PzCLineItem> levels_;  // Without empty slots.
  PzEmbedded<PzCLineItem> gradient_low_;
  PzEmbedded<PzCLineItem> gradient_high_;
  const PzRef<PzAxis> own_axis_;
  PzRef<PzAxis> level_axis_;
  std::vector<PzRef<PzCLineItem>> level_table_;
  std::vector<PzRef<PzCBandItem>> band_table_;
};

// The number that a surface takes for a cell: as `axis` sees it, or without one the cell's own. An
// empty cell is 0, and so is one that is not finite.
double SurfaceCellValue(const PzChartDataSource& source, const PzAxis* axis, int point, int series);
// The least and the greatest of those in a block; 0 to 1 for a block without cells.
PzValueRange SurfaceValueRange(const PzChartDataSource& source, const PzAxis* axis,
                               const PzIRect& cells);

}  // namespace pz
