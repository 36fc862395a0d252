/*
 * Presents a grid as series of points by turning each point and series into a row and column, and
 * each label kind into one of the grid's lines. It keeps no values of its own: reads and writes go
 * straight to the grid, whose range checks and notifications apply.
 */
#include "model/data/grid_data_source.h"

namespace pz {

PzGridPlace PzGridDataSource::PlaceOf(int point, int series) const {
  // With series in columns, point 4 of series 1 is row 4, column 1; with series in rows it is row
  // 1, column 4.
  return series_line_ == GridLine::kColumn ? PzGridPlace{point, series}
                                           : PzGridPlace{series, point};
}

int PzGridDataSource::GetCount(LabelKind kind) const { return grid_->GetLineCount(LineOf(kind)); }

PzValue* PzGridDataSource::GetCell(int point, int series) const {
  const auto [row, column] = PlaceOf(point, series);
  return grid_->GetCell(row, column);
}

int PzGridDataSource::GetLabelLevelCount(LabelKind kind) const {
  return grid_->GetLevelCount(LineOf(kind));
}

PzValue* PzGridDataSource::GetLabel(LabelKind kind, int index, int level) const {
  return grid_->GetLabel(LineOf(kind), index, level);
}

int PzGridDataSource::GetLabelSpan(LabelKind kind, int index, int level,
                                   std::span<const int32_t> map) const {
  return grid_->GetLabelSpan(LineOf(kind), index, level, map);
}

std::string PzGridDataSource::GetCompositeLabel(LabelKind kind, int index,
                                                bool number_if_empty) const {
  std::string text;
  // The error can be dropped because the grid clears the text first: an index out of range gives
  // an empty string.
  IgnoreError(grid_->GetCompositeLabel(LineOf(kind), index, text, number_if_empty));
  return text;
}

PzError PzGridDataSource::SetData(int point, int series, PzRef<PzValue> value) {
  const auto [row, column] = PlaceOf(point, series);
  return grid_->SetData(row, column, std::move(value));
}

PzError PzGridDataSource::SetLabel(LabelKind kind, int index, int level, PzRef<PzValue> value) {
  return grid_->SetLabel(LineOf(kind), index, level, std::move(value));
}

}  // namespace pz
