/*
 * Puts the series of a plot in drawing order and cuts that order into stacks, each of which
 * becomes a group. Both entry points sort first and then walk the runs of stackable series that
 * share a position; one hands out groups, the other renumbers the positions themselves. The
 * members of a group share one stack object, which has to be reset before values are added up in
 * it.
 */
#include "model/series/series_order.h"

#include <algorithm>

namespace pz {
namespace {

using SeriesSpan = std::span<const PzRef<PzSeries>>;

// The sort is stable, so series that compare equal keep the order they have in the chart.
void Sort(std::vector<PzRef<PzSeries>>& series) {
  std::ranges::stable_sort(series, [](const PzRef<PzSeries>& a, const PzRef<PzSeries>& b) {
    return a->CompareMembers(*b) < 0;
  });
}

// Calls `visit` with each run of sorted series that form one stack, or a series on its own. It may
// change their positions.
template <class Visit>
void ForEachStack(SeriesSpan rest, Visit visit) {
  // Each stack is cut off before `visit` sees it, so a position changed there cannot affect how
  // the rest is split.
  while (!rest.empty()) {
    const auto joins = [position = rest.front()->Settings().position](const PzRef<PzSeries>& each) {
      return each->Traits().is_stackable && each->Settings().position == position;
    };
    const auto run = static_cast<size_t>(std::ranges::find_if_not(rest, joins) - rest.begin());
    // A series that cannot be stacked fails the test for its own run, which is then 0 long. Taking
    // at least one keeps the loop moving.
    const SeriesSpan stack = rest.first(std::max<size_t>(run, 1));
    rest = rest.subspan(stack.size());
    visit(stack);
  }
}

// Returns early when nothing differs, so that renumbering notifies only for series that really
// move.
void Move(PzSeries& series, int position, int order) {
  PzSeriesSettings& settings = series.Settings();
  if (settings.position == position && settings.order == order) return;
  settings.position = position;
  settings.order = order;
  series.Changed(SeriesChange::kPosition);
}

}  // namespace

void PzSeriesOrder::Build(const PzArrayOf<PzSeries>& series, int column_count) {
  Clear();
  Collect(series, column_count);
  Sort(series_);
  ForEachStack(series_, [this](SeriesSpan members) { AddGroup(members); });
}

// A series of four values per point makes the next three lose their turn. This holds even when the
// series itself is excluded or does not fit into the columns, as the count is set before that
// test.
void PzSeriesOrder::Collect(const PzArrayOf<PzSeries>& series, int column_count) {
  int further_columns = 0;  // Of the last series that had a turn.
  for (PzSeries& each : series) {
    if (further_columns > 0) {
      --further_columns;
      continue;
    }
    const int columns = each.GetMethod() ? each.Traits().values_per_point : 0;
    further_columns = columns - 1;
    // Noted before the test below, so a series of dates counts even if it is left out of the
    // order. The last one wins.
    if (each.Traits().is_excluded) date_column_ = each.GetDataColumn();
    if (each.GetDataColumn() + columns <= column_count && !each.IsExcluded()) {
      series_.push_back(&each);
    }
  }
}

// A lone series passes both agreement tests whatever its traits say; in a larger group one
// dissenting member is enough to turn the behaviour off.
void PzSeriesOrder::AddGroup(SeriesSpan members) {
  const auto has = [](bool PzSeriesTraits::*trait) {
    return [trait](const PzRef<PzSeries>& each) { return each->Traits().*trait; };
  };
  const auto all_agree = [&](bool PzSeriesTraits::*trait) {
    return members.size() == 1 || std::ranges::all_of(members, has(trait));
  };

  PzSeriesGroup group{.index = group_count_++,
                      .stacks_signed_values = all_agree(&PzSeriesTraits::stacks_signed_values),
                      .breaks_at_empty_cells = all_agree(&PzSeriesTraits::breaks_at_empty_cells),
                      .stack = MakeRef<PzSeriesStack>()};
  for (const PzRef<PzSeries>& each : members) {
    group.cluster = each->Traits().is_clustered ? cluster_count_ : 0;
    each->SetGroup(group);
  }
  // Counted only after the loop, so that all clustered members of the group get the same cluster
  // number.
  if (std::ranges::any_of(members, has(&PzSeriesTraits::is_clustered))) ++cluster_count_;
}

void PzSeriesOrder::ResetStacks(int point_count) const {
  const PzSeriesStack* previous = nullptr;
  for (const PzRef<PzSeries>& each : series_) {
    PzSeriesStack* stack = each->Group().stack.Get();
    // Members of a group lie next to each other in the order, so comparing with the previous stack
    // is enough to reset each one once.
    if (stack != previous) stack->ResetStack(point_count);
    previous = stack;
  }
}

void AssignSeriesPositions(const PzArrayOf<PzSeries>& series, ChartType chart_type) {
  std::vector<PzRef<PzSeries>> sorted;
  for (PzSeries& each : series) {
    each.UpdateChartMethod(chart_type);
    sorted.push_back(&each);
  }
  Sort(sorted);

  int position = 0;
  ForEachStack(sorted, [&position](SeriesSpan members) {
    // The first member decides which axis keeps the stack's own position.
    const bool on_secondary_axis = members.front()->IsOnSecondaryAxis();
    int here = 0;
    int beside = 0;
    for (const PzRef<PzSeries>& each : members) {
      if (each->IsOnSecondaryAxis() == on_secondary_axis) {
        Move(*each, position, here++);
      } else {
        Move(*each, position + 1, ++beside);
      }
    }
    // A stack with series on both axes takes two positions: if it starts at 0, its others go to 1
    // and the next stack starts at 2.
    position += beside > 0 ? 2 : 1;
  });
}

}  // namespace pz
