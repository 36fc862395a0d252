#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/collections/matrix.h"
#include "foundation/object/observer_links.h"
#include "foundation/values/value.h"

namespace pz {

// Which of a grid's lines an operation counts, labels, inserts or deletes.
enum class GridLine { kRow, kColumn };

constexpr GridLine Across(GridLine line) {
  return line == GridLine::kRow ? GridLine::kColumn : GridLine::kRow;
}

// The codes of a grid's notifications. All but kShape have a PzGridPlace as their argument.
enum class GridChange { kShape, kCell, kRowLabel, kColumnLabel };

// The row and column of a cell, or the index and level of a label.
struct PzGridPlace {
  int32_t first;
  int32_t second;
};

// A chart's data sheet: rows and columns of values, each with any number of label levels, of which
// level 0 lies next to the data. Everything counts from 0. What is empty or outside the grid reads
// as null; changing it is kInvalidArgument, with nothing changed and nothing sent.
//
// Listeners hear of every cell and label that is stored, and may reshape the grid meanwhile.
class PzDataGrid final : public PzStored<PzDataGrid, PzMatrix>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzDataGrid", 1, BaseLevel::kPlacedByMembers};
  static constexpr int kRandomLow = 0;
  static constexpr int kRandomHigh = 100;

  PzDataGrid();
  PzDataGrid(const PzDataGrid&) = delete;
  // Listeners that are still attached hear the grid become empty.
  ~PzDataGrid() override;
  // Shares the other's values, and sends nothing.
  void Assign(const PzDataGrid& other);
  // Takes back what `saved` holds, which was assigned from this grid, without allocating, and tells
  // the listeners of the new shape. `saved` is left with what this grid held.
  void Restore(PzDataGrid& saved);
  bool IsEqual(const PzObject&) const override { return false; }

  // Of the data, without the labels.
  int GetLineCount(GridLine line) const { return SideOf(line).count; }
  int GetRowCount() const { return GetLineCount(GridLine::kRow); }
  int GetColumnCount() const { return GetLineCount(GridLine::kColumn); }
  int GetLevelCount(GridLine line) const { return SideOf(line).levels; }
  // Whether any grid could have so many rows and columns, labels included.
  static bool CanHold(int64_t rows, int64_t columns) { return rows * columns <= kMaxSlots; }

  PzError CheckCell(int row, int column) const;
  PzValue* GetCell(int row, int column) const;
  PzError SetData(int row, int column, PzRef<PzValue> value);

  PzValue* GetLabel(GridLine line, int index, int level) const;
  PzError SetLabel(GridLine line, int index, int level, PzRef<PzValue> value);
  // All levels from the outermost in. An empty outer label continues the one before it, and an
  // empty innermost one can be shown as its number in angle brackets.
  PzError GetCompositeLabel(GridLine line, int index, std::string& text,
                            bool number_if_empty = false) const;
  // With a map, entry i is line map[i], and takes over a label from the lines that the map skips.
  PzValue* GetMappedLabel(GridLine line, int entry, int level, std::span<const int32_t> map) const;
  // How many entries from `entry` on stand under its label, and under those further out.
  int GetLabelSpan(GridLine line, int entry, int level, std::span<const int32_t> map = {}) const;
  // Writes "R1", "R2", ... or "C1", "C2", ... at level 0, if there is one.
  PzError SetDefaultLabels(GridLine line, int first, int count);
  PzError SetDefaultLabels();

  // A count must be at least 1. New lines get the default label of the index that they have then.
  PzError InsertLines(GridLine line, int at, int count);
  PzError DeleteLines(GridLine line, int first, int count);
  PzError InsertLevels(GridLine line, int level, int count);
  PzError DeleteLevels(GridLine line, int level, int count);
  // These add or delete at the far end.
  PzError SetLineCount(GridLine line, int count);
  PzError SetLevelCount(GridLine line, int count);
  PzError SetSize(int row_label_levels, int column_label_levels, int rows, int columns);
  // Moves data cells, bounds included, and empties those left behind. Labels stay.
  PzError MoveBlock(int first_row, int first_column, int last_row, int last_column,
                    int column_offset, int row_offset);
  void RemoveAll() override;

  // Whole numbers from `low` to below `high`, row by row.
  PzError RandomFill(int low = kRandomLow, int high = kRandomHigh);
  PzError RandomFillLines(GridLine line, int first, int count, int low = kRandomLow,
                          int high = kRandomHigh);

 private:
  friend PzStored;

  // The rows, or the columns.
  struct Side {
    int count = 0;
    int levels = 0;
    // By level, for each line the nearest one at or before it that has a label. Made on demand, so
    // that naming all lines takes linear time.
    mutable std::map<int, std::vector<int>> label_owners;
  };

  // These would move the matrix under the counts.
  using PzMatrix::CopyCells;
  using PzMatrix::InsertColumns;
  using PzMatrix::InsertRows;
  using PzMatrix::RemoveColumns;
  using PzMatrix::RemoveRows;
  using PzMatrix::SetAt;
  using PzMatrix::SwapCells;

  void Members(PzArchive& archive);
  int CompareMembers(const PzObject&) const override { return 0; }
  void DropElements() override;

  Side& SideOf(GridLine line) { return sides_[static_cast<int>(line)]; }
  const Side& SideOf(GridLine line) const { return sides_[static_cast<int>(line)]; }
  // Where a line lies in the matrix; level L of the labels across it is line -1 - L.
  int MatrixIndex(GridLine line, int index) const { return GetLevelCount(Across(line)) + index; }
  bool HasLabelPlace(GridLine line, int index, int level) const;
  int LabelSlot(GridLine line, int index, int level) const;
  int CellSlot(int row, int column) const;
  PzValue* GetInheritedLabel(GridLine line, int index, int level) const;

  PzError InsertIntoMatrix(GridLine line, int at, int count, int& counter);
  PzError RemoveFromMatrix(GridLine line, int first, int count, int& counter);
  void ForgetLabelOwners();
  PzError FillBlock(int first_row, int first_column, int rows, int columns, int low, int high);
  void Changed(GridChange change, const PzGridPlace* place = nullptr);

  std::array<Side, 2> sides_;
};

}  // namespace pz
