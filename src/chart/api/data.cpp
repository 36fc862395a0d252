/*
 * Exports the chart's data grid: cells, labels, and the numbers of rows, columns and label levels.
 * Rows and columns share one set of helpers, chosen by a GridLine, and an Extent of member
 * pointers picks between lines and label levels, so the exported calls mostly just fill in those
 * two choices. Host rows, columns and levels start at 1, and the code here subtracts 1 before
 * calling the grid. Reading distinguishes an empty cell or label from a failed call.
 */
#include "pzchart/data.h"

#include "chart/api/export_guards.h"
#include "foundation/values/numbers.h"

using namespace pz;
using enum GridLine;

namespace {

// One of a grid's four counts.
struct Extent {
  // These pointers and a GridLine together name one count: kLines with kRow is the number of rows,
  // kLevels with kRow the number of row label levels.
  int (PzDataGrid::*get)(GridLine) const;
  PzError (PzDataGrid::*set)(GridLine, int);
  // Takes the line, a start index from 0 and a count, in that order, as does remove.
  PzError (PzDataGrid::*insert)(GridLine, int, int);
  PzError (PzDataGrid::*remove)(GridLine, int, int);
};
// All four pointers of an Extent must belong to the same kind of count, or Insert would test one
// count and change another.
constexpr Extent kLines{&PzDataGrid::GetLineCount, &PzDataGrid::SetLineCount,
                        &PzDataGrid::InsertLines, &PzDataGrid::DeleteLines};
constexpr Extent kLevels{&PzDataGrid::GetLevelCount, &PzDataGrid::SetLevelCount,
                         &PzDataGrid::InsertLevels, &PzDataGrid::DeleteLevels};

PzChResult GetCount(PzChHandle handle, GridLine line, const Extent& extent, int16_t* count) {
  return WithGrid(handle,
                  [&](PzDataGrid& grid) { return Answer(count, (grid.*extent.get)(line)); });
}

PzChResult SetCount(PzChHandle handle, GridLine line, const Extent& extent, int count) {
  return WithGrid(handle, [&](PzDataGrid& grid) { return (grid.*extent.set)(line, count); });
}

PzChResult Insert(PzChHandle handle, GridLine line, const Extent& extent, int number, int count) {
  // Nothing to insert is a success at once, before the handle is looked up, so the handle is not
  // checked in this case. Delete does the same.
  if (count == 0) return PZCH_OK;
  return WithGrid(handle, [&](PzDataGrid& grid) {
    // Keeps the total within what the int16_t count calls can report. The sum is made in int and
    // cannot wrap for 16-bit inputs: 32000 rows plus 767 gives 32767 and passes, plus 768 is
    // refused.
    if ((grid.*extent.get)(line) + count > INT16_MAX) return PzError::kInvalidArgument;
    // The host's number 1 becomes index 0, so inserting at 1 passes the very first position.
    return (grid.*extent.insert)(line, number - 1, count);
  });
}

PzChResult Delete(PzChHandle handle, GridLine line, const Extent& extent, int number, int count) {
  if (count == 0) return PZCH_OK;
  return WithGrid(handle,
                  [&](PzDataGrid& grid) { return (grid.*extent.remove)(line, number - 1, count); });
}

PzChResult RandomFill(PzChHandle handle, GridLine line, int number, int count) {
  // Only the start is shifted to count from 0; the count of lines passes through unchanged.
  return WithGrid(handle,
                  [&](PzDataGrid& grid) { return grid.RandomFillLines(line, number - 1, count); });
}

PzChResult SetLabel(PzChHandle handle, GridLine line, int number, int level, const char* text) {
  return WithGrid(handle, [&](PzDataGrid& grid) {
    // Null and empty text both pass a null label, so setting "" clears a label instead of storing
    // an empty string. Line and level are each shifted by one.
    return grid.SetLabel(line, number - 1, level - 1,
                         text && *text ? MakeRef<PzString>(text) : nullptr);
  });
}

PzChResult GetLabel(PzChHandle handle, GridLine line, int number, int level,
                    std::span<char> buffer) {
  return WithGrid(handle, [&](PzDataGrid& grid) {
    const PzValue* label = grid.GetLabel(line, number - 1, level - 1);
    // A missing label is not an error: the host gets empty text, formatted into the same buffer a
    // real label would use.
    return label ? label->FormatToBuffer(buffer) : CopyTextToBuffer("", buffer);
  });
}

PzChResult GetCompositeLabel(PzChHandle handle, GridLine line, int number, std::span<char> buffer) {
  return WithGrid(handle, [&](PzDataGrid& grid) {
    std::string text;
    const PzError error = grid.GetCompositeLabel(line, number - 1, text);
    // The text is copied whatever the grid answered, since both arguments are evaluated before the
    // call. A grid error takes precedence over one from the copy.
    return FirstError(error, CopyTextToBuffer(text, buffer));
  });
}

}  // namespace

PzChResult PZCH_CALL PzChGetData(PzChHandle handle, int16_t row, int16_t column, double* value,
                                 PzChFlag* empty) {
  // Cleared before the handle is looked up, so a host that ignores the result reads 0 even after a
  // bad handle or a wrong cell.
  if (value) *value = 0;
  return WithGrid(handle, [&](PzDataGrid& grid) {
    PZ_TRY(Require(value, empty));
    // Has to come before GetCell: once the position is known to be good, a null cell can only mean
    // an empty one.
    PZ_TRY(grid.CheckCell(row - 1, column - 1));
    const PzValue* cell = grid.GetCell(row - 1, column - 1);
    // An empty cell leaves the 0 written at the start and sets the flag, which is how the host
    // tells it from a stored 0.
    if (cell) *value = cell->GetAsDouble();
    return Answer(empty, HostTruth(!cell));
  });
}

PzChResult PZCH_CALL PzChSetData(PzChHandle handle, int16_t row, int16_t column, double value,
                                 PzChFlag empty) {
  return WithGrid(handle, [&](PzDataGrid& grid) {
    // With the empty flag set the value is ignored and null is stored, the same form PzChGetData
    // reports as empty.
    return grid.SetData(row - 1, column - 1, empty ? nullptr : MakeRef<PzDouble>(value));
  });
}

PzChResult PZCH_CALL PzChMoveData(PzChHandle handle, int16_t first_row, int16_t first_column,
                                  int16_t last_row, int16_t last_column, int16_t column_offset,
                                  int16_t row_offset) {
  return WithGrid(handle, [&](PzDataGrid& grid) {
    // The four corners are positions and lose 1, while the offsets are distances and pass as they
    // are: first_row 2 becomes 1, but a column_offset of 2 stays 2. The column offset comes before
    // the row offset.
    return grid.MoveBlock(first_row - 1, first_column - 1, last_row - 1, last_column - 1,
                          column_offset, row_offset);
  });
}

PzChResult PZCH_CALL PzChRandomFill(PzChHandle handle) {
  return WithGrid(handle, [](PzDataGrid& grid) { return grid.RandomFill(); });
}

PzChResult PZCH_CALL PzChGetDataSeriesInRows(PzChHandle handle, PzChFlag* in_rows) {
  return WithChart(
      handle, [&](PzChart& chart) { return Answer(in_rows, HostTruth(chart.AreSeriesInRows())); });
}

PzChResult PZCH_CALL PzChSetDataSeriesInRows(PzChHandle handle, PzChFlag in_rows) {
  return WithChart(handle, [&](PzChart& chart) { chart.SetSeriesInRows(in_rows); });
}

PzChResult PZCH_CALL PzChSetSize(PzChHandle handle, int16_t row_label_levels,
                                 int16_t column_label_levels, int16_t rows, int16_t columns) {
  return WithGrid(handle, [&](PzDataGrid& grid) {
    // Sets all four counts in one grid call; the label levels come first, rows before columns in
    // each pair.
    return grid.SetSize(row_label_levels, column_label_levels, rows, columns);
  });
}

PzChResult PZCH_CALL PzChInitializeLabels(PzChHandle handle) {
  return WithGrid(handle, [](PzDataGrid& grid) { return grid.SetDefaultLabels(); });
}

PzChResult PZCH_CALL PzChGetRowCount(PzChHandle handle, int16_t* count) {
  return GetCount(handle, kRow, kLines, count);
}

PzChResult PZCH_CALL PzChSetRowCount(PzChHandle handle, int16_t count) {
  return SetCount(handle, kRow, kLines, count);
}

PzChResult PZCH_CALL PzChInsertRows(PzChHandle handle, int16_t row, int16_t count) {
  return Insert(handle, kRow, kLines, row, count);
}

PzChResult PZCH_CALL PzChDeleteRows(PzChHandle handle, int16_t row, int16_t count) {
  return Delete(handle, kRow, kLines, row, count);
}

PzChResult PZCH_CALL PzChGetRowLabelCount(PzChHandle handle, int16_t* count) {
  // Same helper as PzChGetRowCount; only the Extent differs, so this counts levels of labels and
  // not rows.
  return GetCount(handle, kRow, kLevels, count);
}

PzChResult PZCH_CALL PzChSetRowLabelCount(PzChHandle handle, int16_t count) {
  return SetCount(handle, kRow, kLevels, count);
}

PzChResult PZCH_CALL PzChInsertRowLabels(PzChHandle handle, int16_t level, int16_t count) {
  // The number here is a label level, not a row, and the 16-bit limit in Insert applies to the
  // count of levels.
  return Insert(handle, kRow, kLevels, level, count);
}

PzChResult PZCH_CALL PzChDeleteRowLabels(PzChHandle handle, int16_t level, int16_t count) {
  return Delete(handle, kRow, kLevels, level, count);
}

PzChResult PZCH_CALL PzChRandomFillRows(PzChHandle handle, int16_t row, int16_t count) {
  return RandomFill(handle, kRow, row, count);
}

PzChResult PZCH_CALL PzChSetRowLabel(PzChHandle handle, int16_t row, int16_t level,
                                     const char* text) {
  return SetLabel(handle, kRow, row, level, text);
}

PzChResult PZCH_CALL PzChGetRowLabel(PzChHandle handle, int16_t row, int16_t level, char* text,
                                     int16_t size) {
  // HostBuffer joins the host's pointer and size into the span that the shared label helpers write
  // to.
  return GetLabel(handle, kRow, row, level, HostBuffer(text, size));
}

PzChResult PZCH_CALL PzChGetCompositeRowLabel(PzChHandle handle, int16_t row, char* text,
                                              int16_t size) {
  return GetCompositeLabel(handle, kRow, row, HostBuffer(text, size));
}

PzChResult PZCH_CALL PzChGetColumnCount(PzChHandle handle, int16_t* count) {
  // From here the column calls mirror the row calls, with kColumn in place of kRow, so a change to
  // a helper affects both.
  return GetCount(handle, kColumn, kLines, count);
}

PzChResult PZCH_CALL PzChSetColumnCount(PzChHandle handle, int16_t count) {
  return SetCount(handle, kColumn, kLines, count);
}

PzChResult PZCH_CALL PzChInsertColumns(PzChHandle handle, int16_t column, int16_t count) {
  return Insert(handle, kColumn, kLines, column, count);
}

PzChResult PZCH_CALL PzChDeleteColumns(PzChHandle handle, int16_t column, int16_t count) {
  return Delete(handle, kColumn, kLines, column, count);
}

PzChResult PZCH_CALL PzChGetColumnLabelCount(PzChHandle handle, int16_t* count) {
  return GetCount(handle, kColumn, kLevels, count);
}

PzChResult PZCH_CALL PzChSetColumnLabelCount(PzChHandle handle, int16_t count) {
  return SetCount(handle, kColumn, kLevels, count);
}

PzChResult PZCH_CALL PzChInsertColumnLabels(PzChHandle handle, int16_t level, int16_t count) {
  return Insert(handle, kColumn, kLevels, level, count);
}

PzChResult PZCH_CALL PzChDeleteColumnLabels(PzChHandle handle, int16_t level, int16_t count) {
  return Delete(handle, kColumn, kLevels, level, count);
}

PzChResult PZCH_CALL PzChRandomFillColumns(PzChHandle handle, int16_t column, int16_t count) {
  return RandomFill(handle, kColumn, column, count);
}

PzChResult PZCH_CALL PzChSetColumnLabel(PzChHandle handle, int16_t column, int16_t level,
                                        const char* text) {
  return SetLabel(handle, kColumn, column, level, text);
}

PzChResult PZCH_CALL PzChGetColumnLabel(PzChHandle handle, int16_t column, int16_t level,
                                        char* text, int16_t size) {
  return GetLabel(handle, kColumn, column, level, HostBuffer(text, size));
}

PzChResult PZCH_CALL PzChGetCompositeColumnLabel(PzChHandle handle, int16_t column, char* text,
                                                 int16_t size) {
  // No level is passed, because the grid composes the text for the column as a whole.
  return GetCompositeLabel(handle, kColumn, column, HostBuffer(text, size));
}
