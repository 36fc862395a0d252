#include "ui/sheets/plot/order_matrix.h"

#include "ui/sheets/type_tables.h"

namespace pz {

using Slot = PzSeriesOrderMatrix::Slot;

PzSeriesOrderMatrix::PzSeriesOrderMatrix(PzSeriesRecords& records, ChartType chart_type)
    : chart_type_(chart_type) {
  Renumber(records);
  int position = -1;
  for (int index : PzSortSeries(records)) {
    const PzSeriesData& series = records[index];
    if (series.head) continue;
    if (series.position != position) rows_.emplace_back();
    position = series.position;
    const bool stackable = PzSeriesTypeIsStackable(chart_type, series.TypeIn(chart_type));
    rows_.back().push_back({index, series.secondary_axis, stackable});
  }
}

void PzSeriesOrderMatrix::WriteBack(PzSeriesRecords& records) const {
  for (Slot slot : Slots()) {
    if (slot.column == Slot::kHeader) continue;
    records[SeriesAt(slot)].position = slot.row;
    records[SeriesAt(slot)].order = slot.column;
  }
  for (PzSeriesData& series : records) {
    if (!series.head) continue;
    series.position = records[*series.head].position;
    series.order = records[*series.head].order;
  }
  Renumber(records);
}

void PzSeriesOrderMatrix::Renumber(PzSeriesRecords& records) const {
  const bool stacks = PzChartTypeAllowsStacking(chart_type_);
  PzRenumberSeriesOrder(records, stacks ? Stacking::kKeep : Stacking::kNone, chart_type_);
}

std::vector<Slot> PzSeriesOrderMatrix::Slots() const {
  std::vector<Slot> slots;
  for (int row = 0; row < std::ssize(rows_); ++row) {
    if (IsStack(row)) slots.push_back({row, Slot::kHeader});
    for (int column = 0; column < std::ssize(rows_[row]); ++column) slots.push_back({row, column});
  }
  return slots;
}

bool PzSeriesOrderMatrix::IsStackMember(Slot slot) const {
  return IsStack(slot.row) && slot.column != Slot::kHeader;
}

bool PzSeriesOrderMatrix::CanStackOnPrevious(int row) const {
  if (row == 0) return false;
  const PzSeriesOrderInfo& lower = rows_[row - 1].front();
  const PzSeriesOrderInfo& upper = rows_[row].front();
  return lower.stackable && upper.stackable && lower.secondary_axis == upper.secondary_axis;
}

bool PzSeriesOrderMatrix::Allows(Move move, Slot slot) const {
  const bool member = IsStackMember(slot);
  const int index = member ? slot.column : slot.row;
  switch (move) {
    case Move::kUp: return index > 0;
    case Move::kDown: return index + 1 < (member ? std::ssize(rows_[slot.row]) : std::ssize(rows_));
    case Move::kStack: return !member && CanStackOnPrevious(slot.row);
    case Move::kUnstack: return IsStack(slot.row);
  }
  return false;
}

Slot PzSeriesOrderMatrix::Make(Move move, Slot slot) {
  if (!Allows(move, slot)) return slot;
  if (move == Move::kStack) return Stack(slot);
  if (move == Move::kUnstack) return Unstack(slot);
  return Shift(slot, move == Move::kUp ? -1 : 1);
}

Slot PzSeriesOrderMatrix::Shift(Slot slot, int step) {
  const auto [row, column] = slot;
  if (IsStackMember(slot)) {
    std::swap(rows_[row][column], rows_[row][column + step]);
    return {row, column + step};
  }
  std::swap(rows_[row], rows_[row + step]);
  return {row + step, column};
}

Slot PzSeriesOrderMatrix::Stack(Slot slot) {
  Row& lower = rows_[slot.row - 1];
  const int column = slot.column == Slot::kHeader ? Slot::kHeader : std::ssize(lower);
  lower.insert(lower.end(), rows_[slot.row].begin(), rows_[slot.row].end());
  rows_.erase(rows_.begin() + slot.row);
  return {slot.row - 1, column};
}

Slot PzSeriesOrderMatrix::Unstack(Slot slot) {
  const bool whole = slot.column == Slot::kHeader;
  Row& stack = rows_[slot.row];
  const auto first = stack.begin() + (whole ? 1 : slot.column);
  const auto last = whole ? stack.end() : first + 1;
  std::vector<Row> singles;
  for (auto cell = first; cell != last; ++cell) singles.push_back({*cell});
  stack.erase(first, last);
  rows_.insert(rows_.begin() + slot.row + 1, singles.begin(), singles.end());
  return {whole ? slot.row : slot.row + 1, 0};
}

}  // namespace pz
