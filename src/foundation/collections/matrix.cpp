/*
 * Stores a rectangle of cells in one run of slots, where row * columns_ + column is a cell's
 * place. Row changes insert or erase one stretch of slots, while column changes touch each row and
 * so rebuild the whole run. Methods that reshape check the new shape or range first, and keep the
 * slot count equal to rows_ * columns_.
 */
#include "foundation/collections/matrix.h"

#include <algorithm>

namespace pz {
namespace {

// Whether `count` places from `first` on lie within `size`.
bool IsRun(int64_t first, int64_t count, int size) {
  // The sum is formed in 64 bits, so large arguments cannot wrap round to a value that passes.
  return first >= 0 && count >= 0 && first + count <= size;
}

bool IsMovable(int first, int last, int offset, int size) {
  const int64_t count = int64_t{last} - first + 1;
  // Both the block's present span and its shifted span must lie inside; a last before first gives
  // a count below 1 and is refused.
  return count > 0 && IsRun(first, count, size) && IsRun(int64_t{first} + offset, count, size);
}

}  // namespace

bool PzMatrix::IsShape(int64_t rows, int64_t columns) {
  // Each side is bounded before the two are multiplied, so the product cannot overflow. A side of
  // 0 is a valid shape.
  return rows >= 0 && columns >= 0 && std::max(rows, columns) <= kMaxSlots &&
         rows * columns <= kMaxSlots;
}

int PzMatrix::IndexOf(int row, int column) const {
  const int64_t index = int64_t{row} * columns_ + column;
  return index >= 0 && index < GetSize() ? static_cast<int>(index) : kNoPosition;
}

PzError PzMatrix::SetAt(int row, int column, PzRef<PzObject> object) {
  return SetAtIndex(IndexOf(row, column), std::move(object));
}

PzError PzMatrix::SetAtIndex(int index, PzRef<PzObject> object) {
  if (!Holds(index)) return PzError::kInvalidArgument;
  ExchangeSlot(index, std::move(object));
  return PzError::kOk;
}

PzError PzMatrix::SetSize(int rows, int columns) {
  if (!IsShape(rows, columns)) return PzError::kInvalidArgument;
  // IsShape has bounded this product, so it fits an int. Going from 2 x 3 to 3 x 2, the cell at
  // index 3 moves from row 1, column 0 to row 1, column 1.
  ResizeSlots(rows * columns);
  rows_ = rows;
  columns_ = columns;
  return PzError::kOk;
}

PzError PzMatrix::InsertRows(int row, int count) {
  // A run of length 0 may start at rows_ itself, which lets rows be appended after the last one.
  if (!IsRun(row, 0, rows_) || count < 0 || !IsShape(int64_t{rows_} + count, columns_)) {
    return PzError::kInvalidArgument;
  }
  InsertSlots(row * columns_, count * columns_);
  rows_ += count;
  return PzError::kOk;
}

PzError PzMatrix::InsertColumns(int column, int count) {
  if (!IsRun(column, 0, columns_) || count < 0 || !IsShape(rows_, int64_t{columns_} + count)) {
    return PzError::kInvalidArgument;
  }
  SpliceColumns(column, 0, count);
  return PzError::kOk;
}

PzError PzMatrix::RemoveRows(int row, int count) {
  if (!IsRun(row, count, rows_)) return PzError::kInvalidArgument;
  EraseSlots(row * columns_, count * columns_);
  rows_ -= count;
  return PzError::kOk;
}

PzError PzMatrix::RemoveColumns(int column, int count) {
  if (!IsRun(column, count, columns_)) return PzError::kInvalidArgument;
  SpliceColumns(column, count, 0);
  return PzError::kOk;
}

void PzMatrix::SpliceColumns(int column, int removed, int inserted) {
  const int columns = columns_ - removed + inserted;
  // Cells start out empty, so inserted columns need no filling. Removing column 1 of a 2 x 3
  // matrix copies slots 0 and 2 for row 0, then 3 and 5 for row 1.
  std::vector<Slot> cells(static_cast<size_t>(rows_) * columns);
  for (int row = 0; row < rows_; ++row) {
    const auto from = Slots().subspan(row * columns_, columns_);
    const auto to = cells.begin() + row * columns;
    std::ranges::copy(from.first(column), to);
    std::ranges::copy(from.subspan(column + removed), to + column + inserted);
  }
  ReplaceSlots(std::move(cells));
  columns_ = columns;
}

PzError PzMatrix::MoveBlock(int first_row, int first_column, int last_row, int last_column,
                            int column_offset, int row_offset) {
  if (!IsMovable(first_row, last_row, row_offset, rows_) ||
      !IsMovable(first_column, last_column, column_offset, columns_)) {
    return PzError::kInvalidArgument;
  }
  const int width = last_column - first_column + 1;
  const int cells = width * (last_row - first_row + 1);
  // Both spans lie inside the matrix, so column_offset is smaller in size than columns_, and the
  // sign of this linear offset follows row_offset unless that is 0.
  const int offset = row_offset * columns_ + column_offset;
  for (int step = 0; step < cells; ++step) {
    // The cell furthest in the direction of the move goes first, so none is overwritten unmoved.
    const int cell = offset > 0 ? cells - 1 - step : step;
    const int from = IndexOf(first_row + cell / width, first_column + cell % width);
    // The inner exchange empties the source before the outer one fills the target. With an offset
    // of 0 the object therefore returns to its own cell.
    ExchangeSlot(from + offset, ExchangeSlot(from, nullptr));
  }
  return PzError::kOk;
}

void PzMatrix::RemoveAll() {
  ResizeSlots(0);
  rows_ = columns_ = 0;
}

bool PzMatrix::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzMatrix>();
  // The cells alone do not settle it: a 2 x 3 and a 3 x 2 matrix can hold the same sequence.
  return theirs && rows_ == theirs->rows_ && columns_ == theirs->columns_ &&
         PzCollection::IsEqual(other);
}

void PzMatrix::Members(PzArchive& archive) {
  TransferBase(archive);
  archive.Int16(rows_);
  archive.Int16(columns_);
  if (archive.Require(IsShape(rows_, columns_), PzError::kInvalidArgument)) {
    TransferSlots(archive, rows_ * columns_);
  }
  // A failed read must not leave a row and column count without the cells to match. The qualified
  // call runs this class's version even if a derived class overrides it.
  if (archive.IsReading() && !archive.IsGood()) PzMatrix::RemoveAll();
}

}  // namespace pz
