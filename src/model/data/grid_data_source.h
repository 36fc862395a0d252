#pragma once

#include "model/data/data_grid.h"
#include "model/data/data_source.h"

namespace pz {

// A data grid seen as series of points. Errors and notifications are the grid's.
class PzGridDataSource final : public PzChartDataSource {
 public:
  // Each series is one `series_line` of the grid, which is never null.
  PzGridDataSource(PzRef<PzDataGrid> grid, GridLine series_line)
      : grid_(std::move(grid)), series_line_(series_line) {}

  PzDataGrid& GetDataGrid() const { return *grid_; }
  void SetDataGrid(PzRef<PzDataGrid> grid) { grid_ = std::move(grid); }
  GridLine LineOf(LabelKind kind) const {
    return kind == LabelKind::kSeries ? series_line_ : Across(series_line_);
  }

  int GetCount(LabelKind kind) const override;
  PzValue* GetCell(int point, int series) const override;
  int GetLabelLevelCount(LabelKind kind) const override;
  PzValue* GetLabel(LabelKind kind, int index, int level) const override;
  int GetLabelSpan(LabelKind kind, int index, int level,
                   std::span<const int32_t> map) const override;
  std::string GetCompositeLabel(LabelKind kind, int index, bool number_if_empty) const override;

  PzError SetData(int point, int series, PzRef<PzValue> value);
  PzError SetLabel(LabelKind kind, int index, int level, PzRef<PzValue> value);

 private:
  PzGridPlace PlaceOf(int point, int series) const;

  PzRef<PzDataGrid> grid_;
  GridLine series_line_;
};

}  // namespace pz
