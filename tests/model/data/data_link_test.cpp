/*
 * Feeds a linked grid from a pretended host and checks what the link stores, ignores and refuses.
 * Update keeps a sketch as the host's range and sends the link an update record, and the link
 * calls GetCell back for the cells it wants. The fixture's address serves as the link's id, which
 * is how the static callback finds the range. The last test uses a spreadsheet component instead,
 * which logs the links made and deleted.
 */
#include "model/data/data_link.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/foundation/archiving.h"
#include "support/model/grid_sketch.h"

namespace pz::test {
namespace {

constexpr PzError kOk = PzError::kOk;

// A host's range, linked to a grid through the cell callback.
class DataLink : public testing::Test {
 protected:
  void Link(LinkKind kind) {
    link_ = MakeRef<PzChSsLink>(MakeRef<PzDataSourceCallBack>(&GetCell, Id()), kind);
    ASSERT_EQ(link_->Connect({grid_.Get()}), kOk);
  }

  // The range is stored first, because GetCell reads it while OnLinkUpdate is still running. The
  // width comes from the first row, which an empty range does not have.
  PzError Update(const std::string& sketch, int update_kind = 0, PzChLinkId id_error = 0) {
    range_ = ParseSketch(sketch);
    return UpdateShape(int(range_.size()), range_.empty() ? 0 : int(range_[0].size()), update_kind,
                       id_error);
  }

  PzError UpdateShape(int rows, int columns, int update_kind = 0, PzChLinkId id_error = 0) {
    const PzChLinkRange size{{}, rows, columns};
    const PzChLinkRangeList list{1, &size};
    const PzChLinkUpdateRec record{Id() + id_error, &list};
    return link_->OnLinkUpdate(update_kind, &record);
  }

  PzRef<PzDataGrid> grid_ = GridFrom(". a b|x 1 2", 1, 1);
  PzRef<PzChSsLink> link_;
  int fetches_ = 0;

 private:
  PzChLinkId Id() { return reinterpret_cast<PzChLinkId>(this); }

  // Places count from 1, and a result other than 0 means failure. An empty field returns 0 and
  // leaves the cell as it came. The word "endless" fills the text to its last byte with no closing
  // zero, and "strange" gives a type the link does not accept.
  static int32_t PZCH_CALL GetCell(PzChLinkId id, const PzChCellRequest* at, PzChCellRec* cell) {
    auto& test = *reinterpret_cast<DataLink*>(id);
    ++test.fetches_;
    const PzValue* value = test.range_.at(at->row - 1).at(at->column - 1).Get();
    if (!value) return 0;
    const std::string text = value->ToText();
    cell->type = PZCH_CELL_TEXT;
    if (value->IsNumber()) {
      *cell = {PZCH_CELL_NUMBER, 0, {value->GetAsDouble()}};
    } else if (text == "true") {
      *cell = {PZCH_CELL_TRUTH, 0, {.truth = 5}};
    } else if (text == "strange") {
      cell->type = 5;
    } else if (text == "endless") {
      std::memset(cell->value.text, 'x', sizeof cell->value.text);
    } else {
      text.copy(cell->value.text, text.size());
    }
    return text == "fail";
  }

  Fields range_;
};

TEST_F(DataLink, FindsTheLabelsOfARange) {
  const struct {
    const char* range;
    int row_levels, column_levels;
  } kCases[] = {
      {". a b|x 1 2|y 3 4", 1, 1},
      {". . P .|. . a b|Q x 1 2", 2, 2},
      {"1 2 3|4 5 6", 0, 0},
      {"a b c|1 2 3|4 5 6", 0, 1},
      {"x 1 2|y 3 4", 1, 0},
      {". .|. .", 0, 0},
      {"", 0, 0},
  };
  Link(LinkKind::kReshape);
  for (const auto& [range, row_levels, column_levels] : kCases) {
    EXPECT_EQ(Update(range), kOk) << range;
    // The sketch reads the same wherever the labels end, so the level counts have to be checked as
    // well.
    EXPECT_EQ(Sketch(*grid_), range);
    EXPECT_EQ(grid_->GetLevelCount(GridLine::kRow), row_levels) << range;
    EXPECT_EQ(grid_->GetLevelCount(GridLine::kColumn), column_levels) << range;
  }
}

TEST_F(DataLink, StoresOnlyWhatDiffersAndKeepsTheShape) {
  Link(LinkKind::kKeepShape);
  GridListener heard(*grid_);
  // The grid keeps its two rows and three columns, labels included, so c, 8 and the row of y fall
  // outside. Inside, only 2 differs and becomes 7, hence the single notice.
  EXPECT_EQ(Update("t a b c|x 1 7 8|y 4 5 6"), kOk);
  EXPECT_EQ(heard.log, "cell(0,1) ");
  // This range is a column short, so b and 7 are emptied. A truth value of 5 is stored as -1, and
  // the unclosed text ends at 256 characters.
  EXPECT_EQ(Update(". a|endless true"), kOk);
  EXPECT_EQ(Sketch(*grid_), ". a .|" + std::string(256, 'x') + " -1 .");
}

TEST_F(DataLink, IgnoresUpdatesThatAreNotForIt) {
  Link(LinkKind::kReshape);
  EXPECT_EQ(Update("9", /*update_kind=*/3), kOk);
  EXPECT_EQ(Update("9", 0, /*id_error=*/1), kOk);
  EXPECT_EQ(link_->OnLinkUpdate(0, nullptr), kOk);
  Link(LinkKind::kInactive);
  EXPECT_EQ(Update("9"), kOk);
  EXPECT_EQ(Sketch(*grid_), ". a b|x 1 2");
}

TEST_F(DataLink, EmptiesTheGridWhenACellCannotBeHad) {
  const std::pair<const char*, PzError> kCases[] = {
      {"1 fail", PzError::kNotDone}, {"strange 1", PzError::kNotDone}, {"", PzError::kNotAllowed}};
  for (const auto& [range, error] : kCases) {
    // Each case needs a filled grid, and then a new link, since the old one was connected to the
    // grid just replaced.
    grid_ = GridFrom("1 2", 0, 0);
    Link(LinkKind::kKeepShape);
    EXPECT_EQ(Update(range), error) << range;
    EXPECT_EQ(Sketch(*grid_), "");
  }
}

TEST_F(DataLink, RefusesARangeThatNoGridMayHave) {
  Link(LinkKind::kReshape);
  // In 32 bits, 65536 by 65536 wraps to 0 and INT32_MAX by 2 to -2, so a wrapped product would let
  // them pass. The refusal must also come before the first fetch.
  const std::pair<int, int> kShapes[] = {{65536, 65536}, {INT32_MAX, 2}, {32768, 16384}};
  for (const auto& [rows, columns] : kShapes) {
    EXPECT_EQ(UpdateShape(rows, columns), PzError::kInvalidArgument) << rows << " by " << columns;
  }
  EXPECT_EQ(fetches_, 0);
}

TEST_F(DataLink, StopsAskingOnceAListenerHasDroppedIt) {
  Link(LinkKind::kKeepShape);
  GridListener heard(*grid_);
  heard.once = [&] { std::exchange(link_, nullptr)->Unlink(); };
  // The corner is not asked for, so c is the first fetch. Storing it sends the notice in which the
  // listener drops the link. The grid keeps c beside its old b and is not emptied, as it would be
  // after a failed fetch.
  EXPECT_EQ(Update(". c d|y 3 4"), PzError::kNotDone);
  EXPECT_EQ(fetches_, 1);
  EXPECT_EQ(Sketch(*grid_), ". c b|x 1 2");
}

class LoggingSpreadsheet final : public PzSpreadsheet {
 public:
  static PzRef<PzSpreadsheet> Load() { return MakeRef<LoggingSpreadsheet>(); }
  static inline std::string log;

  int32_t NewLink(const char* first, const char* second, PzChHandle chart,
                  PzChLinkId& id) override {
    log += std::string(first) + "!" + second + " ";
    // The id is written even when chart 0 is refused, so deleting a refused link would show in the
    // log as delete1.
    id = chart + 1;
    return chart == 0;
  }
  int32_t GetData(PzChLinkId, const PzChCellRequest&, PzChCellRec&) override { return 0; }
  void DeleteLink(PzChLinkId id) override { log += "delete" + std::to_string(id) + " "; }
};

PzRef<PzChSsLink> SheetLink() {
  return MakeRef<PzChSsLink>(
      MakeRef<PzDataSourceSsLink>(MakeRef<PzString>("Book"), MakeRef<PzString>("A1")),
      LinkKind::kReshape);
}

TEST(SpreadsheetLink, DeletesEachOfTheComponentsLinksOnce) {
  PzDataGrid grid;
  LoggingSpreadsheet::log.clear();
  {
    const auto link = SheetLink();
    EXPECT_EQ(link->Connect({&grid, 10}), PzError::kNotDone);
    EXPECT_EQ(link->Connect({&grid, 10, LoggingSpreadsheet::Load}), kOk);
    EXPECT_EQ(link->Connect({&grid, 20, LoggingSpreadsheet::Load}), kOk);
    for (const auto& copy : {CloneOf(link), RoundTrip(*link)}) {
      EXPECT_EQ(copy->GetKind(), LinkKind::kReshape);
      EXPECT_FALSE(copy->GetSource()->IsInitialized());
      EXPECT_EQ(copy->Connect({&grid, /*refused=*/0, LoggingSpreadsheet::Load}), PzError::kNotDone);
    }
  }
  // The connection without a loader logs nothing. Connecting again deletes 11 before it makes 21.
  // The two copies log their refused attempts but no deletion, and 21 goes when the link leaves
  // its block.
  EXPECT_EQ(LoggingSpreadsheet::log, "Book!A1 delete11 Book!A1 Book!A1 Book!A1 delete21 ");
}

}  // namespace
}  // namespace pz::test
