#pragma once

#include <span>

#include "foundation/collections/array.h"

namespace pz {

// Rows of different lengths, each an array. Positions run through row 0, then row 1, and so on. A
// row that does not exist is kInvalidArgument.
class PzMatrix2 final : public PzStored<PzMatrix2, PzCollection> {
 public:
  static constexpr PzClassInfo kClass{"PzMatrix2", 1, BaseLevel::kPlacedByMembers};

  // Gives this matrix rows of its own, which share the other's objects.
  PzError Assign(const PzMatrix2& other);

  int GetSize() const override;
  int GetCount() const override;
  int GetRowCount() const { return rows_->GetSize(); }
  // 0 for a row that does not exist, which a debugger hears of.
  int GetColumns(int row) const;

  PzObject* GetAt(int position) const override;
  PzObject* GetAt(int row, int column) const;
  PzError SetAtIndex(int position, PzRef<PzObject> object);
  // These grow the row to reach a column beyond its end.
  PzError SetAt(int row, int column, PzRef<PzObject> object);
  PzError InsertAt(int row, int column, PzRef<PzObject> object);
  PzError InsertEmptyAt(int row, int column) { return InsertAt(row, column, nullptr); }
  // Moves the row's later cells left; the row keeps its length.
  PzError RemoveAt(int row, int column);
  PzError SwapCells(int row1, int column1, int row2, int column2);

  // Lengths given to `SetShape` and `SetColumns` are at least 1.
  PzError SetShape(std::span<const int> lengths);
  PzError SetColumns(int row, int columns);
  PzError SetRowCount(int count);
  PzError InsertRow(int row, int columns);
  PzError RemoveRow(int row);
  PzError SwapRows(int row1, int row2);
  // Adds the objects of one row to another, and leaves the first without cells.
  PzError MergeRowInto(int from, int to);
  // Drops every empty cell, and then every empty row.
  void Pack();

  // Fills the first empty cell; kInconsistent without one.
  PzError Add(PzRef<PzObject> object) override;
  PzRef<PzObject> DetachAt(int position) override;
  PzError Detach(const PzObject& object) override;
  void RemoveAll() override { rows_->RemoveAll(); }

  bool IsEqual(const PzObject& other) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  // The row that holds `position`, which becomes a column; null outside the matrix.
  PzArray* RowAt(int& position) const;

  PzArrayOf<PzArray> rows_;
};

}  // namespace pz
