/*
 * Sorts, renumbers and groups the series records of the plot sheet. `PzRenumberSeriesOrder` visits
 * them in the order of `PzSortSeries`, rewrites positions and stack orders in place, and ends by
 * linking the groups.
 */
#include "ui/sheets/plot/series_data.h"

#include <numeric>

#include "ui/sheets/type_tables.h"

namespace pz {

std::vector<int> PzSortSeries(const PzSeriesRecords& records) {
  std::vector<int> indices(records.size());
  std::iota(indices.begin(), indices.end(), 0);
  std::ranges::stable_sort(indices, {}, [&](int index) {
    return std::pair(records[index].position, records[index].order);
  });
  return indices;
}

void PzLinkSeriesGroups(PzSeriesRecords& records, ChartType chart_type) {
  int head = 0;
  int next_head = 0;
  for (int index = 0; PzSeriesData & series : records) {
    if (index == next_head) {
      head = index;
      // The head's type alone sets the length of its group: with 4 values per point, record 0
      // heads records 1 to 3 and record 4 is the next head. A step of 0 would leave `next_head`
      // behind `index` for good, hence the minimum of 1.
      next_head += std::max(1, PzSeriesTypeValuesPerPoint(chart_type, series.TypeIn(chart_type)));
    }
    series.head = index++ == head ? std::nullopt : std::optional(head);
  }
}

void PzRenumberSeriesOrder(PzSeriesRecords& records, Stacking stacking, ChartType chart_type) {
  struct Stack {
    int position = -1;
    int old_position = -1;
    bool secondary_axis = false;
    bool takes_more = false;
    int last_order = 0;
    int last_order_on_other_axis = 0;
  } stack;

  for (int index : PzSortSeries(records)) {
    PzSeriesData& series = records[index];
    const bool stackable = stacking != Stacking::kNone &&
                           PzSeriesTypeIsStackable(chart_type, series.TypeIn(chart_type));
    // Compares old positions, as the stack's own has been renumbered. With kKeep, stackable series
    // of one axis at positions 2, 2 and 5 move to 0, 0 and 1.
    const bool joins = stackable && stack.takes_more &&
                       (stacking == Stacking::kAll || series.position == stack.old_position);
    if (!joins) {
      // Skips the position that the stack's series on the other axis have taken.
      const int next = stack.position + (stack.last_order_on_other_axis > 0 ? 2 : 1);
      stack = {next, series.position, series.secondary_axis, stackable};
      series.position = next;
      series.order = 0;
    } else if (series.secondary_axis == stack.secondary_axis) {
      series.position = stack.position;
      series.order = ++stack.last_order;
    } else {
      series.position = stack.position + 1;
      series.order = ++stack.last_order_on_other_axis;
    }
  }
  PzLinkSeriesGroups(records, chart_type);
}

}  // namespace pz
