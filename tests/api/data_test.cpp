// The data grid, and links that feed it.

#include <cmath>

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

// Two groups of tests drive the chart's C interface: the first resizes, edits and reads the data
// grid directly, the second fills it through a link, where the chart calls a host function back
// for the cells of a range. The link tests pass the address of a Range or Columns object as the
// link id, and the callback casts it back, so the object must stay in place while the link can be
// used. Grid shapes are compared as four counts in the order row label levels, column label
// levels, rows, columns.
std::array<int, 4> SizeOf(PzChHandle chart) {
  return {WordOf(PzChGetRowLabelCount, chart), WordOf(PzChGetColumnLabelCount, chart),
          WordOf(PzChGetRowCount, chart), WordOf(PzChGetColumnCount, chart)};
}

TEST(Data, EachFunctionReachesItsOwnCount) {
  using Edit = PzChResult(PZCH_CALL*)(PzChHandle, int16_t, int16_t);
  const struct {
    PzChResult(PZCH_CALL* set)(PzChHandle, int16_t);
    Edit insert, remove;
  } kCounts[] = {{PzChSetRowLabelCount, PzChInsertRowLabels, PzChDeleteRowLabels},
                 {PzChSetColumnLabelCount, PzChInsertColumnLabels, PzChDeleteColumnLabels},
                 {PzChSetRowCount, PzChInsertRows, PzChDeleteRows},
                 {PzChSetColumnCount, PzChInsertColumns, PzChDeleteColumns}};
  HostedChart chart;
  // The counts of a new chart. One entry changes per pass and the whole array is compared, so a
  // function that reached another count would show.
  std::array expected{1, 1, 5, 4};
  for (int i = 0; i < 4; ++i) {
    const auto& [set, insert, remove] = kCounts[i];
    EXPECT_EQ(set(chart, 7), PZCH_OK);
    // Position 8 is one past the 7 there are, so this appends: 7 + 3 = 10, and the removal of two
    // below leaves 8.
    EXPECT_EQ(insert(chart, 8, 3), PZCH_OK);
    EXPECT_EQ(remove(chart, 1, 2), PZCH_OK);
    // With 8 left, 9 is the last position that an insertion may take.
    EXPECT_EQ(insert(chart, 10, 1), PZCH_E_INVALID_ARGUMENT);
    // 8 + 32760 = 32768, one more than an int16_t count can hold.
    EXPECT_EQ(insert(chart, 1, 32760), PZCH_E_INVALID_ARGUMENT);
    EXPECT_EQ(remove(chart, 0, 1), PZCH_E_INVALID_ARGUMENT);
    // Inserting nothing succeeds before the handle is looked at, while removing one from the same
    // null handle is refused.
    EXPECT_EQ(insert(0, 1, 0), PZCH_OK);
    EXPECT_EQ(remove(0, 1, 1), PZCH_E_BAD_HANDLE);
    expected[i] = 8;
    EXPECT_EQ(SizeOf(chart), expected);
  }
  // Cells start as 10 * row + column. Rows 1 and 2 and columns 1 and 2 were deleted, so the old
  // cell (3, 3) is now the first.
  EXPECT_EQ(CellOf(chart, 1, 1), 33);
  EXPECT_EQ(WordOf(PzChGetActiveSeriesCount, chart), 8);
}

// Data are not settings: a cell takes any number, and one that is not finite is drawn as missing.
TEST(Data, ACellThatIsNotFiniteIsAMissingPoint) {
  HostedChart chart;
  PzChSetChartType(chart, PZCH_TYPE_LINE_2D);
  ASSERT_EQ(PzChSetData(chart, 2, 2, 0, PZCH_TRUE), PZCH_OK);
  const std::vector<uint32_t> missing = PictureOf(chart);
  // A finite value must change the picture, or the comparisons below would pass even if the cell
  // were never drawn.
  PzChSetData(chart, 2, 2, 1e6, PZCH_FALSE);
  EXPECT_FALSE(PictureOf(chart) == missing);
  for (const double value : {double{NAN}, double{INFINITY}, -double{INFINITY}}) {
    EXPECT_EQ(PzChSetData(chart, 2, 2, value, PZCH_FALSE), PZCH_OK) << value;
    EXPECT_TRUE(PictureOf(chart) == missing) << value;
  }
}

// Rows times columns, labels included, may not pass 2^29: their cells would pass 2 GiB. Columns
// are refused by the same rule; the grid's own tests show it, as thousands of series are slow here.
TEST(Data, ASizeThatNoGridMayHaveIsRefusedAndChangesNothing) {
  using Resize = std::function<PzChResult(PzChHandle)>;
  // Row label levels widen the grid and column label levels heighten it. The first case asks for
  // 32768 * 32768 = 2^30 cells, the second for 16385 * 32767 = 536,887,295, just over 2^29 =
  // 536,870,912. The last two start 20,001 wide, so 32,768 or 32,003 rows in all pass the limit
  // although each count fits by itself.
  const struct {
    const char* name;
    std::array<int16_t, 4> start;  // Row and column label levels, rows, columns.
    Resize resize;
  } kCases[] = {
      {"size", {1, 1, 4, 3}, [](PzChHandle c) { return PzChSetSize(c, 1, 1, 32767, 32767); }},
      {"size without labels",
       {1, 1, 4, 3},
       [](PzChHandle c) { return PzChSetSize(c, 0, 0, 16385, 32767); }},
      {"row count", {20000, 1, 2, 1}, [](PzChHandle c) { return PzChSetRowCount(c, 32767); }},
      {"rows", {20000, 1, 2, 1}, [](PzChHandle c) { return PzChInsertRows(c, 1, 32000); }},
  };
  PzChHandle chart = 0;  // Without a window, which would draw 20,000 levels of labels.
  ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  for (const auto& [name, start, resize] : kCases) {
    EXPECT_EQ(PzChSetSize(chart, start[0], start[1], start[2], start[3]), PZCH_OK) << name;
    // A mark to find again: a refused resize must keep the contents as well as the counts.
    PzChSetData(chart, 1, 1, 7, PZCH_FALSE);
    EXPECT_EQ(resize(chart), PZCH_E_INVALID_ARGUMENT) << name;
    EXPECT_EQ(SizeOf(chart), (std::array<int, 4>{start[0], start[1], start[2], start[3]})) << name;
    EXPECT_EQ(CellOf(chart, 1, 1), 7) << name;
  }
  // Just under 2 GiB may be asked for, and a 32-bit process cannot give it.
  if (sizeof(void*) == 4) {
    // 16384 * 32767 = 536,854,528 cells pass the size rule, so it is the allocation that fails,
    // and the old grid must survive that too.
    EXPECT_EQ(PzChSetSize(chart, 0, 0, 16384, 32767), PZCH_E_OUT_OF_MEMORY);
    EXPECT_EQ(CellOf(chart, 1, 1), 7);
  }
  PzChDelete(chart);
}

TEST(Data, CellsCountFromOne) {
  HostedChart chart;
  // Moves cells (1, 1) and (1, 2) one row down and two columns right, so the 12 lands in (2, 4).
  // The column offset comes before the row offset.
  EXPECT_EQ(PzChMoveData(chart, 1, 1, 1, 2, /*column_offset=*/2, /*row_offset=*/1), PZCH_OK);
  EXPECT_EQ(CellOf(chart, 2, 4), 12);
  double value = 9;
  PzChFlag empty = 9;
  EXPECT_EQ(PzChGetData(chart, 0, 1, &value, &empty), PZCH_E_INVALID_ARGUMENT);
  // A refused position still sets the value to 0, but leaves the flag as it was.
  EXPECT_EQ(std::pair(value, +empty), std::pair(0.0, 9));
  EXPECT_EQ(PzChGetData(chart, 1, 1, &value, &empty), PZCH_OK);
  // The move emptied its source cell.
  EXPECT_EQ(empty, PZCH_TRUE);
  EXPECT_EQ(PzChGetData(chart, 1, 1, nullptr, &empty), PZCH_E_INVALID_ARGUMENT);

  EXPECT_EQ(PzChRandomFillColumns(chart, 1, 1), PZCH_OK);
  PzChGetData(chart, 1, 1, &value, &empty);
  EXPECT_EQ(empty, PZCH_FALSE);
  // Only column 1 was filled; its neighbour keeps its number.
  EXPECT_EQ(CellOf(chart, 2, 2), 22);
}

TEST(Data, LabelsAreCutToTheHostsBuffer) {
  HostedChart chart;
  PzChSetColumnLabelCount(chart, 2);
  PzChSetColumnLabel(chart, 1, 2, "Drinks");
  char text[32] = "x";
  // A buffer of no size or a null one is refused before anything is written, so the "x" stays.
  EXPECT_EQ(PzChGetColumnLabel(chart, 1, 2, text, 0), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(PzChGetColumnLabel(chart, 1, 2, nullptr, 9), PZCH_E_INVALID_ARGUMENT);
  EXPECT_STREQ(text, "x");
  // The size counts the terminator: 4 leaves room for three characters.
  EXPECT_EQ(PzChGetColumnLabel(chart, 1, 2, text, 4), PZCH_E_TEXT_CUT);
  EXPECT_STREQ(text, "Dri");
  EXPECT_EQ(PzChGetColumnLabel(chart, 1, 3, text, 32), PZCH_OK);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(PzChGetCompositeColumnLabel(chart, 2, text, 32), PZCH_OK);
  EXPECT_TRUE(std::string(text).starts_with("Drinks") && std::string(text).ends_with("C2")) << text;
  // A new chart has five rows. Unlike a bad buffer, a bad row clears the text, which still held
  // the composite label.
  EXPECT_EQ(PzChGetCompositeRowLabel(chart, 6, text, 32), PZCH_E_INVALID_ARGUMENT);
  EXPECT_STREQ(text, "");
}

// A range of 6 by 5 numbers, as large as a new chart's grid with its labels.
struct Range {
  static int32_t PZCH_CALL GetCell(PzChLinkId id, const PzChCellRequest* request,
                                   PzChCellRec* cell) {
    Range& range = *reinterpret_cast<Range*>(id);
    ++range.requests;
    cell->type = PZCH_CELL_NUMBER;
    // Requests count from one and include the labels, so the chart's cell (1, 1) is asked for as
    // (2, 2) and gets base + 22.
    cell->value.number = range.base + 10 * request->row + request->column;
    return 0;
  }
  PzChLinkId Id() { return reinterpret_cast<PzChLinkId>(this); }
  PzChResult Link(PzChHandle chart) {
    return PzChNewLink(chart, GetCell, 0, PZCH_LINK_KEEP_SHAPE, Id());
  }
  PzChResult Update(PzChHandle chart) {
    // Each update sends new numbers, so a cell left from an earlier one cannot pass for fresh. The
    // base rises even when the update fails.
    base += 100;
    const PzChLinkRange range{{}, 6, 5};
    const PzChLinkRangeList list{1, &range};
    const PzChLinkUpdateRec update{Id(), &list};
    return PzChUpdateLink(chart, 0, &update);
  }

  double base = 0;
  int requests = 0;
};

TEST(Link, FeedsTheChartAcrossLoadsAndAfterASharingCopyIsDeleted) {
  HostedChart chart;
  Range range;
  const std::string file = SavedBytes(chart);
  // Nothing has been linked yet, so there is no link to update.
  EXPECT_EQ(range.Update(chart), PZCH_E_NOT_DONE);
  ASSERT_EQ(range.Link(chart), PZCH_OK);
  PzChHandle copy = 0;
  PzChCopy(chart, &copy, PZCH_TRUE);
  PzChDelete(copy);
  // The first load is one byte short and the second is whole. The link must outlast both, though
  // the file was saved before it was made.
  for (const size_t length : {file.size() - 1, file.size()}) {
    LoadBytes(chart, file.substr(0, length));
    EXPECT_EQ(range.Update(chart), PZCH_OK);
    EXPECT_EQ(CellOf(chart, 1, 1), range.base + 22);
    EXPECT_EQ(chart.CountEvents(PZCH_EVENT_CHANGES_APPLIED), 1);
  }
}

TEST(Link, AsksForNoMoreCellsOnceAHandlerHasDeletedTheChart) {
  HostedChart chart;
  Range range;
  range.Link(chart);
  // The chart is deleted from inside the update, while 29 of the 30 cells are still to be asked
  // for.
  chart.on_event = [&](int, auto) { PzChDelete(chart); };
  range.Update(chart);
  EXPECT_EQ(range.requests, 1);
}

TEST(Link, AnInactiveOneIsKeptInFilesWithoutTheComponent) {
  HostedChart chart, loaded;
  ASSERT_EQ(PzChSetSsLinkProperties(chart, "Book", "A1:C3", PZCH_LINK_INACTIVE), PZCH_OK);
  ASSERT_EQ(LoadBytes(loaded, SavedBytes(chart)), PZCH_OK);
  char first[8], second[8];
  int16_t kind = 9, connected = 9;
  EXPECT_EQ(PzChGetSsLinkProperties(loaded, first, 8, second, 8, &kind, &connected), PZCH_OK);
  EXPECT_STREQ(first, "Book");
  EXPECT_STREQ(second, "A1:C3");
  // Both started as 9, and the combined bits are 0 only if the call set both to 0.
  EXPECT_EQ(kind | connected, 0);
}

// Two columns of three cells, below a row and beside a column of empty labels. The first cell is
// the text "n/a" in place of its number.
struct Columns {
  static int32_t PZCH_CALL GetCell(PzChLinkId id, const PzChCellRequest* request,
                                   PzChCellRec* cell) {
    const Columns& columns = *reinterpret_cast<const Columns*>(id);
    // Takes off the counting from one and the label row or column, so labels come out negative and
    // return with the cell untouched.
    const int row = request->row - 2, column = request->column - 2;
    if (row < 0 || column < 0) return 0;
    if (row == 0 && column == 0) {
      cell->type = PZCH_CELL_TEXT;
      std::strcpy(cell->value.text, "n/a");
    } else {
      cell->type = PZCH_CELL_NUMBER;
      cell->value.number = (column == 0 ? columns.first : columns.second)[row];
    }
    return 0;
  }
  // The shape is set first, as the link keeps it: 3 by 2 cells and one level of labels each way
  // make the 4 by 3 range. A failed assertion leaves only this function, and the calling test goes
  // on.
  void Feed(PzChHandle chart, int16_t type) const {
    ASSERT_EQ(PzChSetChartType(chart, type), PZCH_OK);
    ASSERT_EQ(PzChSetSize(chart, 1, 1, 3, 2), PZCH_OK);
    const auto id = reinterpret_cast<PzChLinkId>(this);
    ASSERT_EQ(PzChNewLink(chart, GetCell, 0, PZCH_LINK_KEEP_SHAPE, id), PZCH_OK);
    const PzChLinkRange range{{}, 4, 3};
    const PzChLinkRangeList list{1, &range};
    const PzChLinkUpdateRec update{id, &list};
    ASSERT_EQ(PzChUpdateLink(chart, 0, &update), PZCH_OK);
  }

  std::array<double, 3> first, second;
};

// The Y axis's range, as a layout chooses it.
std::pair<double, double> ValueScaleOf(PzChHandle chart) {
  PzChFlag automatic;
  std::pair<double, double> range;
  int16_t major, minor;
  // The automatic scale is settled by a layout, so one must run before it is read.
  EXPECT_EQ(PzChLayout(chart), PZCH_OK);
  EXPECT_EQ(PzChGetAxisValueScale(chart, PZCH_AXIS_Y, 0, &automatic, &range.first, &range.second,
                                  &major, &minor),
            PZCH_OK);
  return range;
}

TEST(Link, ATextIsNoDateAndElsewhereReadsAsZero) {
  // Prices need no zero on their axis, and only the text brings one in.
  HostedChart prices;
  // The leading 0 is never sent, because GetCell puts the text in its place.
  const Columns highs_and_lows{{0, 45003, 45010}, {45002, 45001, 45009}};
  highs_and_lows.Feed(prices, PZCH_TYPE_HI_LO);
  double value = 9;
  PzChFlag empty = 9;
  EXPECT_EQ(PzChGetData(prices, 1, 1, &value, &empty), PZCH_OK);
  // The text counts as a number, 0, and not as an empty cell.
  EXPECT_EQ(std::pair(value, +empty), std::pair(0.0, +PZCH_FALSE));
  EXPECT_EQ(ValueScaleOf(prices).first, 0);

  // A task without its start is drawn as one whose start is empty.
  for (const int16_t type : {PZCH_TYPE_GANTT_2D, PZCH_TYPE_GANTT_3D}) {
    HostedChart plan;
    const Columns starts_and_days{{0, 45003, 45010}, {3, 2, 5}};
    starts_and_days.Feed(plan, type);
    // The first task adds nothing to the scale: it runs from the earliest given start, 45003, to
    // the latest end, 45010 + 5 = 45015. A start read as zero would have pulled the lower end down
    // to 0.
    EXPECT_EQ(ValueScaleOf(plan), std::pair(45003.0, 45015.0)) << type;
    const auto with_text = plan.ScreenPixels();
    PzChSetData(plan, 1, 1, 0, PZCH_TRUE);
    EXPECT_TRUE(plan.ScreenPixels() == with_text) << type;
  }
}

}  // namespace
}  // namespace pz::test
