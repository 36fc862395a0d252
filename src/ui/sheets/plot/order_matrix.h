#pragma once

#include "ui/sheets/plot/series_data.h"

namespace pz {

// The order of the series while the user changes it: a row for each position, which holds the heads
// of its groups in stack order.
class PzSeriesOrderMatrix {
 public:
  // A series, or the header that stands for a whole stack.
  struct Slot {
    static constexpr int kHeader = -1;

    bool operator==(const Slot&) const = default;

    int row = 0;
    int column = 0;
  };
  enum class Move { kUp, kDown, kStack, kUnstack };

  PzSeriesOrderMatrix() = default;
  // Renumbers the records first.
  PzSeriesOrderMatrix(PzSeriesRecords& records, ChartType chart_type);
  // Into the records that it was made of.
  void WriteBack(PzSeriesRecords& records) const;

  // Row by row, each stack after its header.
  std::vector<Slot> Slots() const;
  bool IsStack(int row) const { return rows_[row].size() > 1; }
  // An index of the records.
  int SeriesAt(Slot slot) const { return rows_[slot.row][slot.column].index; }

  bool Allows(Move move, Slot slot) const;
  // Answers where the moved item is now. A move that is not allowed does nothing.
  Slot Make(Move move, Slot slot);

 private:
  struct PzSeriesOrderInfo {
    int index;
    bool secondary_axis;
    bool stackable;
  };
  using Row = std::vector<PzSeriesOrderInfo>;

  bool IsStackMember(Slot slot) const;
  bool CanStackOnPrevious(int row) const;
  Slot Shift(Slot slot, int step);
  Slot Stack(Slot slot);
  Slot Unstack(Slot slot);
  void Renumber(PzSeriesRecords& records) const;

  ChartType chart_type_{};
  std::vector<Row> rows_;
};

}  // namespace pz
