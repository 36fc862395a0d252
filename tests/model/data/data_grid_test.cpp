/*
 * Exercises a grid of cells with levels of labels along its rows and columns, and a data source
 * that reads such a grid as series and points. Many tests build the grid from a text sketch, in
 * which bars part the lines, a dot is an empty field and two numbers say how many row and column
 * levels are labels. They then make a change and compare the new sketch and the listener's log of
 * notices.
 */
#include "model/data/data_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "foundation/collections/list.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "model/data/grid_data_source.h"
#include "support/foundation/archiving.h"
#include "support/model/grid_sketch.h"

namespace pz::test {
namespace {

constexpr GridLine kRow = GridLine::kRow;
constexpr GridLine kColumn = GridLine::kColumn;
constexpr PzError kOk = PzError::kOk;

// The text starts as "stale" so that a call which returns kOk without writing its result cannot
// pass for an empty label.
std::string Composite(const PzDataGrid& grid, GridLine line, int index, bool numbered = false) {
  std::string text = "stale";
  EXPECT_EQ(grid.GetCompositeLabel(line, index, text, numbered), kOk);
  return text;
}

TEST(DataGrid, LabelsNewLinesByTheIndexTheyEnterAt) {
  PzDataGrid grid;
  GridListener heard(grid);
  ASSERT_EQ(grid.SetSize(1, 1, 2, 2), kOk);
  EXPECT_EQ(Sketch(grid), ". C1 C2|R1 . .|R2 . .");
  EXPECT_EQ(heard.log, "shape shape row(0,0) row(1,0) shape column(0,0) column(1,0) shape ");

  // The new column is named for index 0, so it becomes C1 although an old C1 stands beside it. Old
  // labels keep their names until SetDefaultLabels names every line by its present place.
  ASSERT_EQ(grid.InsertLines(kColumn, 0, 1), kOk);
  EXPECT_EQ(Sketch(grid), ". C1 C1 C2|R1 . . .|R2 . . .");
  ASSERT_EQ(grid.SetDefaultLabels(), kOk);
  EXPECT_EQ(Sketch(grid), ". C1 C2 C3|R1 . . .|R2 . . .");
}

TEST(DataGrid, KeepsCellsAndLabelsTogetherThroughEveryChangeOfShape) {
  using Grid = PzDataGrid&;
  // Level 0 is next to the cells: a row level inserted at 0 gives "x . 1 2", while raising the
  // count to 2 adds one outside and gives ". x 1 2". MoveBlock takes top, left, bottom and right,
  // then the shift in columns before the shift in rows, so (1, 0, 1, 1, 0, -1) lifts the lower row
  // by one.
  const struct {
    std::function<PzError(Grid)> change;
    const char* sketch;
  } kCases[] = {
      {[](Grid g) { return g.InsertLines(kRow, 1, 1); }, ". P .|. a b|x 1 2|R2 . .|y 3 4"},
      {[](Grid g) { return g.DeleteLines(kRow, 0, 1); }, ". P .|. a b|y 3 4"},
      {[](Grid g) { return g.DeleteLines(kColumn, 0, 1); }, ". .|. b|x 2|y 4"},
      {[](Grid g) { return g.InsertLevels(kColumn, 1, 1); }, ". P .|. . .|. a b|x 1 2|y 3 4"},
      {[](Grid g) { return g.InsertLevels(kRow, 0, 1); }, ". . P .|. . a b|x . 1 2|y . 3 4"},
      {[](Grid g) { return g.SetLevelCount(kRow, 2); }, ". . P .|. . a b|. x 1 2|. y 3 4"},
      {[](Grid g) { return g.DeleteLevels(kColumn, 0, 1); }, ". P .|x 1 2|y 3 4"},
      {[](Grid g) { return g.SetLevelCount(kColumn, 1); }, ". a b|x 1 2|y 3 4"},
      {[](Grid g) { return g.SetSize(0, 0, 3, 1); }, "1|3|."},
      {[](Grid g) { return g.MoveBlock(0, 0, 0, 0, 1, 1); }, ". P .|. a b|x . 2|y 3 1"},
      {[](Grid g) { return g.MoveBlock(1, 0, 1, 1, 0, -1); }, ". P .|. a b|x 3 4|y . ."},
  };
  for (const auto& [change, sketch] : kCases) {
    const auto grid = GridFrom(". P .|. a b|x 1 2|y 3 4", 1, 2);
    EXPECT_EQ(change(*grid), kOk) << sketch;
    EXPECT_EQ(Sketch(*grid), sketch);
  }
}

TEST(DataGrid, RefusesWhatLiesOutsideWithoutChangeOrNotice) {
  const auto grid = GridFrom(". a b|x 1 2|y 3 4", 1, 1);
  GridListener heard(*grid);
  // All these calls share one grid, so each must leave it as it was for the next. Adding 1 and
  // INT_MAX would overflow an int, so that range cannot be judged by its sum.
  const PzError results[] = {
      grid->SetData(-1, 0, nullptr),        grid->SetData(0, 2, nullptr),
      grid->SetLabel(kRow, 2, 0, nullptr),  grid->SetLabel(kColumn, 0, 1, nullptr),
      grid->InsertLines(kRow, 3, 1),        grid->InsertLines(kRow, 0, 0),
      grid->DeleteLines(kColumn, 1, 2),     grid->DeleteLines(kRow, 1, INT_MAX),
      grid->InsertLevels(kRow, 2, 1),       grid->DeleteLevels(kColumn, 0, 2),
      grid->SetLineCount(kColumn, -1),      grid->SetLevelCount(kRow, INT_MIN),
      grid->SetSize(0, 0, 1, -1),           grid->MoveBlock(0, 0, 0, 0, -1, 0),
      grid->MoveBlock(1, 0, 0, 0, 0, 0),    grid->RandomFill(5, 5),
      grid->RandomFillLines(kColumn, 1, 2),
  };
  for (const PzError& result : results) {
    EXPECT_EQ(result, PzError::kInvalidArgument) << &result - results;
  }
  // 32767 by 32767 is 1,073,676,289 cells, about twice the limit of 536,870,912. Asking for the
  // size the grid already has succeeds, but must not give a notice either.
  EXPECT_EQ(grid->SetSize(0, 0, 32767, 32767), PzError::kInvalidArgument);
  EXPECT_EQ(grid->SetSize(1, 1, 2, 2), kOk);
  EXPECT_EQ(Sketch(*grid), ". a b|x 1 2|y 3 4");
  EXPECT_EQ(heard.log, "");
  EXPECT_EQ(grid->GetCell(0, -1), nullptr);
  EXPECT_EQ(grid->GetLabel(kColumn, 2, 0), nullptr);
}

// Rows times columns, labels included, may not pass 2^29: their cells would pass 2 GiB.
TEST(DataGrid, RefusesASizeThatNoGridMayHave) {
  using Change = PzError (*)(PzDataGrid&);
  // With 20000 lines and one label line on the long side, 30000 more lines the other way make
  // 30002 by 20001, or 600,070,002 places. Column levels add rows to that table, so inserting them
  // is refused by the same sum.
  const struct {
    GridLine long_side;
    std::array<Change, 3> changes;
  } kCases[] = {
      {kColumn,
       {[](PzDataGrid& g) { return g.SetLineCount(kRow, 32767); },
        [](PzDataGrid& g) { return g.InsertLines(kRow, 1, 30000); },
        [](PzDataGrid& g) { return g.InsertLevels(kColumn, 0, 30000); }}},
      {kRow,
       {[](PzDataGrid& g) { return g.SetLineCount(kColumn, 32767); },
        [](PzDataGrid& g) { return g.InsertLines(kColumn, 0, 30000); },
        [](PzDataGrid& g) { return g.InsertLevels(kRow, 1, 30000); }}},
  };
  for (const auto& [long_side, changes] : kCases) {
    const auto grid = GridFrom(". a|x 1", 1, 1);
    ASSERT_EQ(grid->SetLineCount(long_side, 20000), kOk);
    GridListener heard(*grid);
    for (const Change change : changes) {
      EXPECT_EQ(change(*grid), PzError::kInvalidArgument) << &change - changes.data();
    }
    EXPECT_EQ(grid->GetLineCount(kRow) + grid->GetLineCount(kColumn), 20001);
    EXPECT_EQ(grid->GetLevelCount(kRow) + grid->GetLevelCount(kColumn), 2);
    EXPECT_EQ(heard.log, "");
  }
}

TEST(DataGrid, ComposesLabelsFromTheOutermostLevelIn) {
  const auto grid = GridFrom(". A . . B|c d . e f|1 2 3 4 5", 0, 2);
  // Column 3 has no outer label and takes A from column 1. Column 0 has none to take, yet the
  // space between the levels stays. Column 2 lacks an inner label and ends without a space;
  // numbered, it adds its place counted from 1.
  EXPECT_EQ(Composite(*grid, kColumn, 3), "A e");
  EXPECT_EQ(Composite(*grid, kColumn, 0), " c");
  EXPECT_EQ(Composite(*grid, kColumn, 2), "A");
  EXPECT_EQ(Composite(*grid, kColumn, 2, /*numbered=*/true), "A<3>");
  EXPECT_EQ(Composite(*grid, kRow, 0, /*numbered=*/true), "");

  ASSERT_EQ(grid->SetLabel(kColumn, 2, 1, MakeRef<PzString>("N")), kOk);
  EXPECT_EQ(Composite(*grid, kColumn, 3), "N e");
  // Both A and N go with columns 1 and 2, so e, now at column 1, has no outer label left to take.
  ASSERT_EQ(grid->DeleteLines(kColumn, 1, 2), kOk);
  EXPECT_EQ(Composite(*grid, kColumn, 1), " e");
}

TEST(DataGrid, SpansALabelUntilItOrAnOuterOneChanges) {
  const auto grid = GridFrom("X . . . Y .|. A A B . .|a . . . . .", 0, 3);
  const std::vector<int32_t> kSkipping = {0, 2, 5};
  const struct {
    int entry, level;
    std::vector<int32_t> map;
    int span;
  } kCases[] = {{0, 0, {}, 1}, {0, 1, {}, 1},        {1, 1, {}, 2},        {3, 1, {}, 1},
                {0, 2, {}, 4}, {4, 2, {}, 2},        {5, 2, {}, 1},        {-1, 2, {}, 1},
                {0, 3, {}, 1}, {0, 2, kSkipping, 2}, {2, 2, kSkipping, 1}, {4, 2, kSkipping, 1}};
  // At level 1 the two equal A labels make one span of 2, and B stops after 1 because Y begins
  // above the next column. The map shows columns 0, 2 and 5, so X spans 2 entries there: column 5
  // is already under Y. The innermost level, and entries or levels that do not exist, answer 1.
  for (const auto& [entry, level, map, span] : kCases) {
    EXPECT_EQ(grid->GetLabelSpan(kColumn, entry, level, map), span) << entry << " " << level;
  }
  // Entry 2 is column 5, which takes Y from column 4 although the map leaves that column out.
  EXPECT_EQ(grid->GetMappedLabel(kColumn, 2, 2, kSkipping)->ToText(), "Y");
}

TEST(DataGrid, FillsAtRandomCellByCell) {
  const auto grid = GridFrom(". . .|. . .", 0, 0);
  GridListener heard(*grid);
  // The upper bound is never drawn, so 7 to 8 can only give 7 and the outcome is known.
  ASSERT_EQ(grid->RandomFillLines(kColumn, 1, 2, 7, 8), kOk);
  EXPECT_EQ(Sketch(*grid), ". 7 7|. 7 7");
  EXPECT_EQ(heard.log, "cell(0,1) cell(0,2) cell(1,1) cell(1,2) ");
}

TEST(DataGrid, SurvivesAListenerThatEmptiesAndReleasesIt) {
  const std::function<PzError(PzDataGrid&)> kChanges[] = {
      [](PzDataGrid& grid) { return grid.RandomFill(); },
      [](PzDataGrid& grid) { return grid.InsertLines(kRow, 1, 9); },
      [](PzDataGrid& grid) { return grid.SetSize(2, 2, 9, 9); },
  };
  for (const auto& change : kChanges) {
    auto grid = GridFrom(". a b|x 1 2|y 3 4", 1, 1);
    GridListener heard(*grid);
    // The reference taken out of the pointer is dropped at the end of this statement, while the
    // change is still running further up the stack. The change must therefore keep the grid alive
    // itself, and cannot rely on the size it knew before the notice.
    heard.once = [&] { std::exchange(grid, nullptr)->RemoveAll(); };
    EXPECT_EQ(change(*grid), kOk);
  }
}

// Anything quadratic here would take minutes.
TEST(DataGrid, NamesAndSpansManyLinesInLinearTime) {
  constexpr int kLines = 200'000;
  PzDataGrid grid;
  ASSERT_EQ(grid.SetSize(0, 0, kLines, 1), kOk);
  ASSERT_EQ(grid.SetLevelCount(kRow, 3), kOk);
  // Only the outermost level is labelled, and neighbouring rows differ, so a span at the empty
  // level 1 must stop after one row.
  const PzRef<PzString> labels[] = {MakeRef<PzString>("even"), MakeRef<PzString>("odd")};
  for (int row = 0; row < kLines; ++row) {
    ASSERT_EQ(grid.SetLabel(kRow, row, 2, labels[row % 2]), kOk);
  }
  for (int row = 0; row < kLines; ++row) {
    ASSERT_EQ(grid.GetLabelSpan(kRow, row, 1), 1);
    ASSERT_EQ(Composite(grid, kRow, row), labels[row % 2]->Text());
  }
}

TEST(DataGrid, IsCopiedAndStored) {
  const auto grid = GridFrom(". P . .|. a b c|x 1 . 2", 1, 2);
  EXPECT_EQ(Sketch(*CloneOf(grid)), Sketch(*grid));
  // This compares pointers: the copy shares the cell's value and does not hold an equal one.
  EXPECT_EQ(CloneOf(grid)->GetCell(0, 2), grid->GetCell(0, 2));

  PzDataGrid read;
  GridListener heard(read);
  ASSERT_EQ(Load(Save(*grid), read), kOk);
  EXPECT_EQ(Sketch(read), Sketch(*grid));
  EXPECT_EQ(heard.log, "shape ");
}

TEST(DataGrid, RefusesDamagedFilesAndEndsUpEmpty) {
  const auto grid = GridFrom(". P . .|. a b c|x 1 . 2", 1, 2);
  const Bytes whole = Save(*grid);
  constexpr char kCounts[] = "0200 0100 0300 0100";
  // The list goes in after the good bytes were saved, so only the last case, which saves again,
  // carries an item of the wrong class.
  ASSERT_EQ(grid->SetAtIndex(1, MakeRef<PzList>()), kOk);
  const std::pair<Bytes, PzError> kCases[] = {
      {Patched(whole, kCounts, "0200 0100 0400 0100"), PzError::kUnrecognisedData},
      {Patched(whole, kCounts, "ffff 0100 0300 0400"), PzError::kUnrecognisedData},
      {Bytes(whole.begin(), whole.end() - 3), PzError::kHostStream},
      {Save(*grid), PzError::kWrongClass},
  };
  for (const auto& [bytes, error] : kCases) {
    const auto read = GridFrom("1 2", 0, 0);
    GridListener heard(*read);
    EXPECT_EQ(Load(bytes, *read), error);
    EXPECT_EQ(read->GetRowCount() + read->GetColumnCount(), 0);
    EXPECT_EQ(heard.log, "shape ");
  }
}

TEST(DataGrid, RefusesToWriteMoreLinesThanAFileCanCount) {
  PzDataGrid grid;
  // Memory takes this size and only writing refuses it: 32767 rows and one label level are 32768,
  // one more than a signed 16-bit count holds.
  ASSERT_EQ(grid.SetSize(0, 1, 32767, 1), kOk);
  EXPECT_EQ(SaveResult(grid), PzError::kInvalidArgument);
}

TEST(GridDataSource, TakesSeriesFromColumnsOrFromRows) {
  // The second grid is the first turned on its side, so both must answer alike. Arguments go point
  // first, then series: (2, 0) is row 2, column 0 here and row 0, column 2 there.
  const PzGridDataSource by_column(GridFrom(". P .|. a b|x 1 2|y 3 4|z 5 6", 1, 2), kColumn);
  const PzGridDataSource by_row(GridFrom(". . x y z|P a 1 3 5|. b 2 4 6", 2, 1), kRow);
  for (PzGridDataSource source : {by_column, by_row}) {
    EXPECT_EQ(source.GetSeriesCount(), 2);
    EXPECT_EQ(source.GetPointCount(), 3);
    EXPECT_EQ(source.GetLabelLevelCount(LabelKind::kSeries), 2);
    EXPECT_EQ(source.GetCell(2, 0)->GetAsDouble(), 5);
    EXPECT_EQ(source.GetLabel(LabelKind::kPoint, 2, 0)->ToText(), "z");
    EXPECT_EQ(source.GetLabelSpan(LabelKind::kSeries, 0, 1, {}), 2);
    EXPECT_EQ(source.GetCompositeLabel(LabelKind::kSeries, 1, false), "P b");
    EXPECT_EQ(source.SetData(2, 0, nullptr), kOk);
    EXPECT_EQ(source.GetCell(2, 0), nullptr);
  }
}

}  // namespace
}  // namespace pz::test
