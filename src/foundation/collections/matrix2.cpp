/*
 * Keeps a matrix as an array of row arrays, each with its own length. A linear position is
 * resolved by RowAt, which walks the rows and turns the position into a column, while calls with a
 * row and column go straight to the row. Much of the code relies on the rows not being null, so
 * new rows are created as arrays before they are used. Reading an archive checks the same rule.
 */
#include "foundation/collections/matrix2.h"

#include <algorithm>

#include "win/system_text.h"

namespace pz {

PzError PzMatrix2::Assign(const PzMatrix2& other) {
  rows_ = other.rows_;
  // Until this call the row arrays are still those of `other`, and a change to a cell here would
  // show there too.
  return rows_->CloneMembers();
}

int PzMatrix2::GetSize() const {
  int size = 0;
  for (const PzArray& row : rows_) size += row.GetSize();
  return size;
}

int PzMatrix2::GetCount() const {
  int count = 0;
  for (const PzArray& row : rows_) count += row.GetCount();
  return count;
}

PzArray* PzMatrix2::RowAt(int& position) const {
  if (position < 0) return nullptr;
  for (PzArray& row : rows_) {
    if (position < row.GetSize()) return &row;
    // With rows of 2 and 3 cells, position 3 passes row 0 and becomes 1, so the answer is row 1
    // with column 1. The caller's variable changes even when no row is found.
    position -= row.GetSize();
  }
  return nullptr;
}

PzObject* PzMatrix2::GetAt(int position) const {
  const PzArray* row = RowAt(position);
  // By now RowAt has made `position` a column of that row.
  return row ? row->GetAt(position) : nullptr;
}

PzObject* PzMatrix2::GetAt(int row, int column) const {
  return rows_[row] ? rows_[row]->GetAt(column) : nullptr;
}

PzError PzMatrix2::SetAtIndex(int position, PzRef<PzObject> object) {
  PzArray* row = RowAt(position);
  return row ? row->SetAt(position, std::move(object)) : PzError::kInvalidArgument;
}

int PzMatrix2::GetColumns(int row) const {
  if (row < 0 || row >= GetRowCount()) {
    WriteDebugText("GetColumns called with invalid row");
    return 0;
  }
  return rows_[row] ? rows_[row]->GetSize() : 0;
}

PzError PzMatrix2::SetAt(int row, int column, PzRef<PzObject> object) {
  return rows_[row] ? rows_[row]->SetAt(column, std::move(object)) : PzError::kInvalidArgument;
}

PzError PzMatrix2::InsertAt(int row, int column, PzRef<PzObject> object) {
  return rows_[row] ? rows_[row]->InsertAt(column, std::move(object)) : PzError::kInvalidArgument;
}

PzError PzMatrix2::RemoveAt(int row, int column) {
  // GetColumns gives 0 for a row that does not exist, so this test refuses a bad row as well, and
  // the row can be used below without a null check.
  if (column < 0 || column >= GetColumns(row)) return PzError::kInvalidArgument;
  rows_[row]->RemoveAtIndex(column);
  return PzError::kOk;
}

PzError PzMatrix2::SwapCells(int row1, int column1, int row2, int column2) {
  if (std::min(column1, column2) < 0 || column1 >= GetColumns(row1) ||
      column2 >= GetColumns(row2)) {
    return PzError::kInvalidArgument;
  }
  // Holds the first object while its cell is overwritten; without it the object could be destroyed
  // before it reaches the second cell.
  const PzRef<PzObject> first = GetAt(row1, column1);
  PZ_TRY(SetAt(row1, column1, GetAt(row2, column2)));
  return SetAt(row2, column2, first);
}

PzError PzMatrix2::SetShape(std::span<const int> lengths) {
  // The lengths are checked before the first change, so a bad one leaves the matrix as it was.
  if (std::ranges::any_of(lengths, [](int length) { return length < 1; })) {
    return PzError::kInvalidArgument;
  }
  PZ_TRY(SetRowCount(static_cast<int>(lengths.size())));
  for (int row = 0; row < GetRowCount(); ++row) PZ_TRY(SetColumns(row, lengths[row]));
  return PzError::kOk;
}

PzError PzMatrix2::SetColumns(int row, int columns) {
  return rows_[row] && columns >= 1 ? rows_[row]->SetSize(columns) : PzError::kInvalidArgument;
}

PzError PzMatrix2::SetRowCount(int count) {
  while (GetRowCount() < count) rows_->Store(MakeRef<PzArray>());
  // The loop has already stored an array for each missing row, so growing leaves no null row. This
  // call matters when rows must go, as from 4 to 2.
  return rows_->SetSize(count);
}

PzError PzMatrix2::InsertRow(int row, int columns) {
  // A row equal to the count appends. A larger one is refused, since the array would grow to reach
  // it and leave null rows between.
  if (row > GetRowCount()) return PzError::kInvalidArgument;
  const auto cells = MakeRef<PzArray>();
  // The row is sized before it goes in, so a refused length adds nothing.
  PZ_TRY(cells->SetSize(columns));
  return rows_->InsertAt(row, cells);
}

PzError PzMatrix2::RemoveRow(int row) {
  if (!rows_[row]) return PzError::kInvalidArgument;
  rows_->EraseAt(row);
  return PzError::kOk;
}

PzError PzMatrix2::SwapRows(int row1, int row2) {
  // Keeps the first row alive once its place is taken by the second.
  const PzRef<PzArray> first = rows_[row1];
  if (!first || !rows_[row2]) return PzError::kInvalidArgument;
  PZ_TRY(rows_->SetAt(row1, rows_[row2]));
  return rows_->SetAt(row2, first);
}

PzError PzMatrix2::MergeRowInto(int from, int to) {
  if (!rows_[from] || !rows_[to]) return PzError::kInvalidArgument;
  // Without this test a row merged into itself would end up emptied by the RemoveAll below.
  if (from == to) return PzError::kOk;
  PZ_TRY(rows_[to]->AddAll(*rows_[from]));
  rows_[from]->RemoveAll();
  return PzError::kOk;
}

void PzMatrix2::Pack() {
  // Going from the last row to the first, an erased row shifts only rows already handled. A row
  // holding nothing but empty cells has length 0 after its own Pack and is erased too.
  for (int row = GetRowCount() - 1; row >= 0; --row) {
    rows_[row]->Pack();
    if (GetColumns(row) == 0) rows_->EraseAt(row);
  }
}

PzError PzMatrix2::Add(PzRef<PzObject> object) {
  for (PzArray& row : rows_) {
    // A count below the size means that the row has an empty cell. Rows are not grown here, so a
    // full matrix refuses the object.
    if (row.GetCount() < row.GetSize()) return row.Add(std::move(object));
  }
  return PzError::kInconsistent;
}

PzRef<PzObject> PzMatrix2::DetachAt(int position) {
  PzArray* row = RowAt(position);
  return row ? row->DetachAt(position) : nullptr;
}

PzError PzMatrix2::Detach(const PzObject& object) {
  for (PzArray& row : rows_) {
    // Stops at the first row that gives the object up, so one call takes out one occurrence.
    if (!Failed(row.Detach(object))) return PzError::kOk;
  }
  return PzError::kNotPresent;
}

bool PzMatrix2::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzMatrix2>();
  return theirs && rows_->IsEqual(theirs->rows_.Array());
}

int PzMatrix2::CompareMembers(const PzObject& other) const {
  return rows_->Compare(static_cast<const PzMatrix2&>(other).rows_.Array());
}

void PzMatrix2::Members(PzArchive& archive) {
  TransferBase(archive);
  auto cell_total = static_cast<int16_t>(GetSize());  // May wrap; the rows say it again.
  archive.Int16(cell_total);
  archive.Value(rows_);
  // The count falls short of the row count when a row is null, and Pack, for one, uses each row
  // without a null check.
  const bool all_rows = rows_->GetCount() == GetRowCount() && !rows_->Contains(rows_.Array());
  archive.Require(all_rows, PzError::kWrongClass);
}

}  // namespace pz
