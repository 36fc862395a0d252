/*
 * Turns a text into a grid and a grid back into text, so that tests can state and compare grids as
 * strings. GridFrom parses the text into rows of values and stores them under one running index.
 * Sketch walks from the outermost labels to the last cell and writes the same notation.
 */
#include "support/model/grid_sketch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/values/numbers.h"
#include "foundation/values/string.h"

namespace pz::test {
namespace {

// The first character decides: "3x" becomes the number 3, as stod stops at the x, while "-5" stays
// a text.
PzRef<PzValue> ParseField(const std::string& field) {
  if (field == ".") return nullptr;
  if (field[0] >= '0' && field[0] <= '9') return MakeRef<PzDouble>(std::stod(field));
  return MakeRef<PzString>(field);
}

// Labels lie at negative rows and columns.
const PzValue* FieldAt(const PzDataGrid& grid, int row, int column) {
  // Row -1 is label level 0 and row -2 is level 1, so level 0 lies next to the cells.
  if (row < 0) return grid.GetLabel(GridLine::kColumn, column, -1 - row);
  if (column < 0) return grid.GetLabel(GridLine::kRow, row, -1 - column);
  return grid.GetCell(row, column);
}

}  // namespace

Fields ParseSketch(const std::string& sketch) {
  Fields fields;
  std::istringstream lines(sketch);
  for (std::string line; std::getline(lines, line, '|');) {
    auto& row = fields.emplace_back();
    std::istringstream words(line);
    for (std::string word; words >> word;) row.push_back(ParseField(word));
  }
  return fields;
}

PzRef<PzDataGrid> GridFrom(const std::string& sketch, int row_label_levels,
                           int column_label_levels) {
  const Fields fields = ParseSketch(sketch);
  auto grid = MakeRef<PzDataGrid>();
  // The size leaves the labels out: ". a b|x 1 2" with one level each way has one row and two
  // columns of cells. The first row sets the width, so a sketch needs at least one.
  EXPECT_EQ(
      grid->SetSize(row_label_levels, column_label_levels, std::ssize(fields) - column_label_levels,
                    std::ssize(fields[0]) - row_label_levels),
      PzError::kOk);
  // Slots run through labels and cells alike, row by row. A row of another length would shift all
  // fields after it.
  int slot = 0;
  for (const auto& row : fields) {
    for (const auto& field : row) EXPECT_EQ(grid->SetAtIndex(slot++, field), PzError::kOk);
  }
  return grid;
}

std::string Sketch(const PzDataGrid& grid) {
  std::string sketch;
  const int first_column = -grid.GetLevelCount(GridLine::kRow);
  for (int row = -grid.GetLevelCount(GridLine::kColumn); row < grid.GetRowCount(); ++row) {
    for (int column = first_column; column < grid.GetColumnCount(); ++column) {
      if (!sketch.empty()) sketch += column == first_column ? '|' : ' ';
      const PzValue* field = FieldAt(grid, row, column);
      sketch += field ? field->ToText() : ".";
    }
  }
  return sketch;
}

void GridListener::OnNotify(const PzNotification& notification) {
  EXPECT_EQ(notification.record, &PzDataGrid::ClassRecord());
  constexpr const char* kNames[] = {"shape", "cell", "row", "column"};
  log += kNames[notification.code];
  if (const auto* place = static_cast<const PzGridPlace*>(notification.argument)) {
    log += "(" + std::to_string(place->first) + "," + std::to_string(place->second) + ")";
  }
  log += ' ';
  // Emptied before the call, so a callback that changes the grid again does not start itself anew.
  if (once) std::exchange(once, nullptr)();
}

}  // namespace pz::test
