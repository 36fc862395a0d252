/*
 * Keeps a sheet's data cells and its row and column labels in one matrix, with the label levels in
 * the matrix rows above and the matrix columns left of the data. Public calls check places against
 * the counts in `sides_`, turn them into matrix slots, change the matrix, then notify. The counts
 * and the matrix's size must change together, or slots point at the wrong cells. Inherited labels
 * are cached beside the counts and dropped when labels are stored or shift. Listeners run inside
 * the notifications and may reshape the grid, so loops that notify check their places anew.
 */
#include "model/data/data_grid.h"

#include <algorithm>
#include <ctime>
#include <random>

#include "foundation/values/numbers.h"
#include "foundation/values/string.h"

namespace pz {
namespace {

constexpr GridLine kRow = GridLine::kRow;
constexpr GridLine kColumn = GridLine::kColumn;
constexpr int kNoLine = -1;

bool IsIndex(int index, int size) { return index >= 0 && index < size; }

// Whether at least one place, and `count` from `first` on, lie within `size`.
bool IsRun(int64_t first, int64_t count, int size) {
  // The 64-bit arguments let the sum go past the range of int: first = 2147483647 with count = 1
  // is refused instead of wrapping round.
  return first >= 0 && count >= 1 && first + count <= size;
}

// `at` may equal `size`, which appends; IsIndex would refuse that place.
bool IsInsertion(int at, int count, int size) { return at >= 0 && at <= size && count >= 1; }

bool StaysInside(int first, int last, int offset, int size) {
  const int64_t count = int64_t{last} - first + 1;
  return IsRun(first, count, size) && IsRun(int64_t{first} + offset, count, size);
}

// A null `next` continues whatever stands before it, even nothing; a label that is there continues
// only an equal one.
bool Continues(const PzValue* label, const PzValue* next) {
  return !next || (label && label->Compare(*next) == 0);
}

// A generator of our own: the C library's may be the host's too.
int64_t NextRandom() {
  static std::minstd_rand generator(static_cast<uint32_t>(std::time(nullptr)));
  return generator();
}

}  // namespace

PzDataGrid::PzDataGrid() { SetElementClass(PzValue::ClassRecord()); }

PzDataGrid::~PzDataGrid() { RemoveAll(); }

void PzDataGrid::Assign(const PzDataGrid& other) {
  CopyCells(other);
  sides_ = other.sides_;
}

void PzDataGrid::Restore(PzDataGrid& saved) {
  // Cells and sides change places together, so the counts fit the matrix again before any listener
  // is told.
  SwapCells(saved);
  std::swap(sides_, saved.sides_);
  Changed(GridChange::kShape);
}

void PzDataGrid::Changed(GridChange change, const PzGridPlace* place) {
  Notify(static_cast<int>(change), place, &ClassRecord());
}

int PzDataGrid::CellSlot(int row, int column) const {
  // With 2 row levels, 1 column level and 3 data columns the matrix is 5 wide, so cell (1, 0) is
  // slot (1 + 1) * 5 + (2 + 0) = 12.
  return MatrixIndex(kRow, row) * PzMatrix::GetColumnCount() + MatrixIndex(kColumn, column);
}

PzError PzDataGrid::CheckCell(int row, int column) const {
  const bool inside = IsIndex(row, GetRowCount()) && IsIndex(column, GetColumnCount());
  return inside ? PzError::kOk : PzError::kInvalidArgument;
}

PzValue* PzDataGrid::GetCell(int row, int column) const {
  if (Failed(CheckCell(row, column))) return nullptr;
  return static_cast<PzValue*>(GetAt(CellSlot(row, column)));
}

PzError PzDataGrid::SetData(int row, int column, PzRef<PzValue> value) {
  PZ_TRY(CheckCell(row, column));
  ExchangeSlot(CellSlot(row, column), std::move(value));
  const PzGridPlace place{row, column};
  // Notifying comes last: a listener may reshape the grid or let go of it, so no member is used
  // afterwards.
  Changed(GridChange::kCell, &place);
  return PzError::kOk;
}

bool PzDataGrid::HasLabelPlace(GridLine line, int index, int level) const {
  return IsIndex(index, GetLineCount(line)) && IsIndex(level, GetLevelCount(line));
}

int PzDataGrid::LabelSlot(GridLine line, int index, int level) const {
  // With 2 row levels, level 0 lies in matrix column 2 - 1 - 0 = 1 and level 1 in column 0.
  // CheckCell refuses such negative places, so callers ask HasLabelPlace first.
  return line == kRow ? CellSlot(index, -1 - level) : CellSlot(-1 - level, index);
}

PzValue* PzDataGrid::GetLabel(GridLine line, int index, int level) const {
  if (!HasLabelPlace(line, index, level)) return nullptr;
  return static_cast<PzValue*>(GetAt(LabelSlot(line, index, level)));
}

PzError PzDataGrid::SetLabel(GridLine line, int index, int level, PzRef<PzValue> value) {
  if (!HasLabelPlace(line, index, level)) return PzError::kInvalidArgument;
  ExchangeSlot(LabelSlot(line, index, level), std::move(value));
  // Dropped before the listeners run, so that they inherit from the new label. The owners of other
  // levels do not depend on this one.
  SideOf(line).label_owners.erase(level);
  const PzGridPlace place{index, level};
  Changed(line == kRow ? GridChange::kRowLabel : GridChange::kColumnLabel, &place);
  return PzError::kOk;
}

PzValue* PzDataGrid::GetInheritedLabel(GridLine line, int index, int level) const {
  PzValue* own = GetLabel(line, index, level);
  // Innermost labels are not inherited: an empty one reads as null.
  if (own || level == 0) return own;
  std::vector<int>& owners = SideOf(line).label_owners[level];
  for (int i = std::ssize(owners); i <= index; ++i) {
    const int before = owners.empty() ? kNoLine : owners.back();
    owners.push_back(GetLabel(line, i, level) ? i : before);
  }
  // Where no line up to here has a label the owner is kNoLine, for which GetLabel returns null.
  return GetLabel(line, owners[index], level);
}

void PzDataGrid::ForgetLabelOwners() {
  for (Side& side : sides_) side.label_owners.clear();
}

PzError PzDataGrid::GetCompositeLabel(GridLine line, int index, std::string& text,
                                      bool number_if_empty) const {
  // Cleared before the check, so a caller that ignores the error is left with an empty text.
  text.clear();
  if (!IsIndex(index, GetLineCount(line))) return PzError::kInvalidArgument;
  const int outermost = GetLevelCount(line) - 1;
  for (int level = outermost; level >= 0; --level) {
    if (const PzValue* label = GetInheritedLabel(line, index, level)) {
      if (level != outermost) text += ' ';
      text += label->ToText();
    } else if (level == 0 && number_if_empty) {
      text += '<' + std::to_string(index + 1) + '>';
    }
  }
  return PzError::kOk;
}

PzValue* PzDataGrid::GetMappedLabel(GridLine line, int entry, int level,
                                    std::span<const int32_t> map) const {
  if (map.empty()) return GetLabel(line, entry, level);
  if (!IsIndex(entry, std::ssize(map))) return nullptr;
  const int before = entry > 0 ? map[entry - 1] : kNoLine;
  const int lowest = map[entry] > before ? before + 1 : 0;
  for (int index = map[entry]; index >= lowest; --index) {
    if (PzValue* label = GetLabel(line, index, level)) return label;
  }
  return nullptr;
}

int PzDataGrid::GetLabelSpan(GridLine line, int entry, int level,
                             std::span<const int32_t> map) const {
  if (level == 0 || !HasLabelPlace(line, entry, level)) return 1;
  // The next entry must continue this one at this level and at each level further out. If level 1
  // holds X, empty, empty and level 2 holds Y, empty, Z, the span of entry 0 at level 1 is 2, as Z
  // starts a new group.
  const auto continues = [&](int next) {
    for (int outer = level; outer < GetLevelCount(line); ++outer) {
      if (!Continues(GetMappedLabel(line, entry, outer, map),
                     GetMappedLabel(line, next, outer, map))) {
        return false;
      }
    }
    return true;
  };
  const int lines = GetLineCount(line);
  const int entries = map.empty() ? lines : std::min<int>(lines, std::ssize(map));
  int next = entry + 1;
  while (next < entries && continues(next)) ++next;
  return next - entry;
}

PzError PzDataGrid::SetDefaultLabels(GridLine line, int first, int count) {
  // The limit is the matrix's size, label levels included, since SetDefaultLabels() passes that as
  // its count. The loop ends at the first place that has no label, be it past the last line or
  // because there is no level 0, and that still counts as success.
  if (!IsRun(first, count, MatrixIndex(line, GetLineCount(line)))) return PzError::kInvalidArgument;
  const PzRef<PzDataGrid> alive(this);
  const char letter = line == kRow ? 'R' : 'C';
  for (int index = first; index < first + count; ++index) {
    const std::string text = letter + std::to_string(index + 1);
    if (Failed(SetLabel(line, index, 0, MakeRef<PzString>(text)))) break;
  }
  return PzError::kOk;
}

PzError PzDataGrid::SetDefaultLabels() {
  const PzRef<PzDataGrid> alive(this);
  PZ_TRY(SetDefaultLabels(kColumn, 0, PzMatrix::GetColumnCount()));
  return SetDefaultLabels(kRow, 0, PzMatrix::GetRowCount());
}

PzError PzDataGrid::InsertIntoMatrix(GridLine line, int at, int count, int& counter) {
  // The place is valid, so only a size that no grid may have can be refused.
  PZ_TRY(line == kRow ? InsertRows(at, count) : InsertColumns(at, count));
  // Only a successful insertion reaches the count. Notifying is left to the callers, as
  // InsertLines has labels to write first.
  counter += count;
  ForgetLabelOwners();
  return PzError::kOk;
}

PzError PzDataGrid::RemoveFromMatrix(GridLine line, int first, int count, int& counter) {
  PZ_TRY(line == kRow ? RemoveRows(first, count) : RemoveColumns(first, count));
  counter -= count;
  ForgetLabelOwners();
  Changed(GridChange::kShape);
  return PzError::kOk;
}

PzError PzDataGrid::InsertLines(GridLine line, int at, int count) {
  if (!IsInsertion(at, count, GetLineCount(line))) return PzError::kInvalidArgument;
  PZ_TRY(InsertIntoMatrix(line, MatrixIndex(line, at), count, SideOf(line).count));
  const PzRef<PzDataGrid> alive(this);
  IgnoreError(SetDefaultLabels(line, at, count));
  Changed(GridChange::kShape);
  return PzError::kOk;
}

PzError PzDataGrid::DeleteLines(GridLine line, int first, int count) {
  if (!IsRun(first, count, GetLineCount(line))) return PzError::kInvalidArgument;
  return RemoveFromMatrix(line, MatrixIndex(line, first), count, SideOf(line).count);
}

PzError PzDataGrid::InsertLevels(GridLine line, int level, int count) {
  int& levels = SideOf(line).levels;
  if (!IsInsertion(level, count, levels)) return PzError::kInvalidArgument;
  // Levels count outwards from the data but matrix lines count towards it, so the place is
  // mirrored: with 3 levels, a new level 0 goes in at index 3, right before the data, and a new
  // level 3 at index 0.
  PZ_TRY(InsertIntoMatrix(Across(line), levels - level, count, levels));
  Changed(GridChange::kShape);
  return PzError::kOk;
}

PzError PzDataGrid::DeleteLevels(GridLine line, int level, int count) {
  int& levels = SideOf(line).levels;
  if (!IsRun(level, count, levels)) return PzError::kInvalidArgument;
  // Mirrored as in InsertLevels, but from the far end of the run: of 3 levels, levels 0 and 1
  // start at index 3 - 0 - 2 = 1.
  return RemoveFromMatrix(Across(line), levels - level - count, count, levels);
}

PzError PzDataGrid::SetLineCount(GridLine line, int count) {
  const int old = GetLineCount(line);
  if (count == old) return PzError::kOk;
  return count > old ? InsertLines(line, old, count - old) : DeleteLines(line, count, old - count);
}

PzError PzDataGrid::SetLevelCount(GridLine line, int count) {
  const int old = GetLevelCount(line);
  if (count == old) return PzError::kOk;
  return count > old ? InsertLevels(line, old, count - old)
                     : DeleteLevels(line, count, old - count);
}

PzError PzDataGrid::SetSize(int row_label_levels, int column_label_levels, int rows, int columns) {
  if (std::min({row_label_levels, column_label_levels, rows, columns}) < 0) {
    return PzError::kInvalidArgument;
  }
  if (!CanHold(int64_t{column_label_levels} + rows, int64_t{row_label_levels} + columns)) {
    return PzError::kInvalidArgument;
  }
  const PzRef<PzDataGrid> alive(this);
  // Levels come first, so that new lines get their labels, and shrinking columns before the rows.
  if (column_label_levels < GetLevelCount(kColumn)) {
    PZ_TRY(SetLevelCount(kColumn, column_label_levels));
  }
  PZ_TRY(SetLevelCount(kRow, row_label_levels));
  PZ_TRY(SetLevelCount(kColumn, column_label_levels));
  // Going from 1 row by 1000 columns to 1000 by 1 thus passes through 1 by 1, not 1000 by 1000,
  // which might be refused though the final size fits. An error in a later step leaves the earlier
  // ones done.
  if (columns < GetColumnCount()) PZ_TRY(SetLineCount(kColumn, columns));
  PZ_TRY(SetLineCount(kRow, rows));
  return SetLineCount(kColumn, columns);
}

PzError PzDataGrid::MoveBlock(int first_row, int first_column, int last_row, int last_column,
                              int column_offset, int row_offset) {
  if (!StaysInside(first_row, last_row, row_offset, GetRowCount()) ||
      !StaysInside(first_column, last_column, column_offset, GetColumnCount())) {
    return PzError::kInvalidArgument;
  }
  PZ_TRY(PzMatrix::MoveBlock(MatrixIndex(kRow, first_row), MatrixIndex(kColumn, first_column),
                             MatrixIndex(kRow, last_row), MatrixIndex(kColumn, last_column),
                             column_offset, row_offset));
  // One kShape stands for all the cells moved. The cached label owners stay valid, as labels do
  // not move.
  Changed(GridChange::kShape);
  return PzError::kOk;
}

// Sends nothing, so that RemoveAll and Members can each notify once, when the grid is consistent
// again.
void PzDataGrid::DropElements() {
  PzMatrix::RemoveAll();
  sides_ = {};
}

void PzDataGrid::RemoveAll() {
  DropElements();
  Changed(GridChange::kShape);
}

PzError PzDataGrid::FillBlock(int first_row, int first_column, int rows, int columns, int low,
                              int high) {
  if (high <= low) return PzError::kInvalidArgument;
  const PzRef<PzDataGrid> alive(this);
  // A listener may shrink the grid as it fills.
  for (int row = first_row; row < std::min(first_row + rows, GetRowCount()); ++row) {
    for (int column = first_column; column < std::min(first_column + columns, GetColumnCount());
         ++column) {
      // The generator's numbers are not negative, so 0 and 100 give 0 to 99. The width is taken in
      // 64 bits because `high - low` can exceed an int.
      const auto number = static_cast<int32_t>(low + NextRandom() % (int64_t{high} - low));
      PZ_TRY(SetData(row, column, MakeRef<PzInteger>(number)));
    }
  }
  return PzError::kOk;
}

PzError PzDataGrid::RandomFill(int low, int high) {
  return FillBlock(0, 0, GetRowCount(), GetColumnCount(), low, high);
}

PzError PzDataGrid::RandomFillLines(GridLine line, int first, int count, int low, int high) {
  if (!IsRun(first, count, GetLineCount(line))) return PzError::kInvalidArgument;
  return line == kRow ? FillBlock(first, 0, count, GetColumnCount(), low, high)
                      : FillBlock(0, first, GetRowCount(), count, low, high);
}

void PzDataGrid::Members(PzArchive& archive) {
  TransferBase(archive);
  Side& rows = SideOf(kRow);
  Side& columns = SideOf(kColumn);
  // This order, columns before rows and levels before counts, is the stored format and must stay
  // the same for reading and writing.
  archive.Int16(columns.levels);
  archive.Int16(rows.levels);
  archive.Int16(columns.count);
  archive.Int16(rows.count);
  if (archive.IsWriting()) return;

  ForgetLabelOwners();
  // Slots are computed from these counts, so they must add up to the matrix just read: 1 column
  // level and 4 rows need 5 matrix rows. If they do not, the grid is emptied.
  const bool fits_matrix =
      std::min({columns.levels, rows.levels, columns.count, rows.count}) >= 0 &&
      MatrixIndex(kRow, rows.count) == PzMatrix::GetRowCount() &&
      MatrixIndex(kColumn, columns.count) == PzMatrix::GetColumnCount();
  if (!archive.Require(fits_matrix)) DropElements();
  Changed(GridChange::kShape);
}

}  // namespace pz
