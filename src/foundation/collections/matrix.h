#pragma once

#include <utility>

#include "foundation/collections/slot_collection.h"

namespace pz {

// A dense rectangle of cells, row by row. An argument outside it is kInvalidArgument, and so is a
// shape with more cells than a 32-bit process could address; a failed operation changes nothing.
class PzMatrix : public PzStored<PzMatrix, PzSlotCollection, PzCollection> {
 public:
  static constexpr PzClassInfo kClass{"PzMatrix", 1, BaseLevel::kPlacedByMembers};

  int GetRowCount() const { return rows_; }
  int GetColumnCount() const { return columns_; }

  // Only the linear index is tested: a column beyond the last reaches into the next row.
  using PzSlotCollection::GetAt;
  PzObject* GetAt(int row, int column) const { return GetAt(IndexOf(row, column)); }
  PzError SetAt(int row, int column, PzRef<PzObject> object);
  PzError SetAtIndex(int index, PzRef<PzObject> object);

  // Cells keep their linear index, so another column count re-flows the rows.
  PzError SetSize(int rows, int columns);
  // These keep the cells in their rows and columns.
  PzError InsertRows(int row, int count);
  PzError InsertColumns(int column, int count);
  PzError RemoveRows(int row, int count);
  PzError RemoveColumns(int column, int count);
  // Moves a block, bounds included, over whatever lies at its destination, and empties the cells
  // that it leaves.
  PzError MoveBlock(int first_row, int first_column, int last_row, int last_column,
                    int column_offset, int row_offset);
  // Takes the other's shape and shares its objects.
  void CopyCells(const PzMatrix& other) { PzMatrix::operator=(other); }
  // Trades shape and cells with `other`, and cannot fail.
  void SwapCells(PzMatrix& other) noexcept {
    SwapSlots(other);
    std::swap(rows_, other.rows_);
    std::swap(columns_, other.columns_);
  }

  void RemoveAll() override;
  bool IsEqual(const PzObject& other) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  static bool IsShape(int64_t rows, int64_t columns);
  int IndexOf(int row, int column) const;
  // Replaces `removed` columns from `column` on by `inserted` empty ones.
  void SpliceColumns(int column, int removed, int inserted);

  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace pz
