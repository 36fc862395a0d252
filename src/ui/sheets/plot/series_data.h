#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/chart_type.h"
#include "pzchart/base.h"

namespace pz {

// What the plot sheet knows of one series. A type of several values per point makes a group of
// consecutive series, of which the first is the head.
struct PzSeriesData {
  SeriesType& TypeIn(ChartType chart_type) { return types[static_cast<size_t>(chart_type)]; }
  SeriesType TypeIn(ChartType chart_type) const { return types[static_cast<size_t>(chart_type)]; }

  std::string name;
  std::array<SeriesType, kChartTypeCount> types{};
  std::optional<int> head;  // Its index, for the further series of a group.
  int position = 0;         // Both count from 0. Series of one position are stacked.
  int order = 0;
  PzChFlag lines = 0;
  PzChFlag markers = 0;
  bool secondary_axis = false;
};

// In the order of their numbers.
using PzSeriesRecords = std::vector<PzSeriesData>;

enum class Stacking { kNone, kAll, kKeep };

// The indices by position, then stack order, then number.
std::vector<int> PzSortSeries(const PzSeriesRecords& records);
// Gives every record its `head`. The last group may be short.
void PzLinkSeriesGroups(PzSeriesRecords& records, ChartType chart_type);
// Numbers the positions and stack orders without gaps, and links the groups. The series of a stack
// that lie on the other value axis form a second stack at the next position.
void PzRenumberSeriesOrder(PzSeriesRecords& records, Stacking stacking, ChartType chart_type);

}  // namespace pz
