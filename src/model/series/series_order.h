#pragma once

#include <span>
#include <vector>

#include "model/series/series.h"

namespace pz {

// The series that take part in a plot, in drawing order: by position, then order, then data column.
class PzSeriesOrder {
 public:
  // Orders the series whose columns are among the first `column_count`, and gives each its group.
  // A series of several values per point uses up the series of the columns that follow its own.
  void Build(const PzArrayOf<PzSeries>& series, int column_count);
  void Clear() { *this = {}; }

  int GetCount() const { return static_cast<int>(series_.size()); }
  PzSeries& operator[](int index) const { return *series_[static_cast<size_t>(index)]; }
  auto begin() const { return series_.begin(); }
  auto end() const { return series_.end(); }

  int GetGroupCount() const { return group_count_; }
  int GetClusterCount() const { return cluster_count_; }
  // Of the last series of dates, or -1.
  int GetDateColumn() const { return date_column_; }

  // Starts every stack from 0.
  void ResetStacks(int point_count) const;

 private:
  void Collect(const PzArrayOf<PzSeries>& series, int column_count);
  void AddGroup(std::span<const PzRef<PzSeries>> members);

  std::vector<PzRef<PzSeries>> series_;
  int group_count_ = 0;
  int cluster_count_ = 0;
  int date_column_ = -1;
};

// What a chart does before it builds its order: brings every series' method up to date and numbers
// the positions and orders from 0. Series that cannot be stacked get a position each, and those of
// one stack that lie on the other value axis the position after it.
void AssignSeriesPositions(const PzArrayOf<PzSeries>& series, ChartType chart_type);

}  // namespace pz
