/*
 * Drives the data sheet dialog through keys, mouse messages and commands, and checks what reaches
 * the chart. Edit opens the dialog on the fixture's chart, runs a script while it is open, and
 * closes it with a chosen button. The helpers work through user_ and so belong inside a script,
 * while Cell and RowLabel read the chart itself. A place in the sheet is column and row from 0,
 * with -1 for the labels, whereas the chart counts from 1.
 */
#include <gtest/gtest.h>
#include <pzchart.h>

#include "chart/dialog_table.h"
#include "resources/datasheet_ids.h"
#include "resources/dialogs_ids.h"
#include "support/allocations.h"
#include "support/foundation/printers.h"
#include "support/foundation/scoped_locale.h"
#include "support/local_text.h"
#include "support/ui/dialog_layout.h"
#include "support/ui/dialog_user.h"
#include "ui/datasheet/data_grid_dialog.h"
#include "ui/datasheet/sheet_selection.h"

namespace pz {
namespace {

using namespace test;

constexpr double kPrecise = 0.1234567890123;

// The last argument is the value given when the handler was set. Here it is the address of an int,
// which must outlive the handler's use.
int32_t PZCH_CALL CountEvent(PzChHandle, int16_t, int16_t*, intptr_t count) {
  ++*reinterpret_cast<int*>(count);
  return 0;
}

// A chart of 5 rows by 4 columns, whose cells say their row and column: 11, 12, ...
class DataSheet : public testing::Test {
 protected:
  DataSheet() {
    // PzChEditChartData reaches the dialog through this table, so the entry has to be filled
    // before a test edits.
    ChartUiDLL::Table().data_sheet = PzDataGridDlg::Run;
    EXPECT_EQ(PzChCreateWindow(&chart_, host_.frame.Handle()), PZCH_OK);
    // For i = 7 this is row 2, column 4, with the value 10 + 3 + 11 = 24.
    for (int i = 0; i < 20; ++i)
      PzChSetData(chart_, i / 4 + 1, i % 4 + 1, i / 4 * 10 + i % 4 + 11, 0);
  }
  ~DataSheet() override { PzChDelete(chart_); }

  void Edit(std::function<void()> script, int closing_button = IDOK) {
    DialogUser::Run([&] { EXPECT_EQ(PzChEditChartData(chart_), PZCH_OK); },
                    [&](DialogUser& user) {
                      // The pointer is good only while Run is working the dialog. Helpers that use
                      // it must not be called after Edit returns.
                      user_ = &user;
                      script();
                      user.Click(closing_button);
                    });
  }

  PzHwnd Sheet() const { return user_->Item(IDC_DATA_SHEET); }
  PzDgView& View() const { return static_cast<PzDgView&>(*PzWindow::FromHandle(Sheet().Handle())); }
  PzSheetPlace Place() const { return View().Current()->Place(); }

  void Press(std::initializer_list<int> keys) {
    for (const int key : keys) user_->Press(key);
  }
  void Type(std::string_view text) {
    // The text goes in as bytes of the local code page, one WM_CHAR for each, so a Chinese
    // character takes more than one. The focus is looked up every time, because the first
    // character can open an editor that takes it.
    for (const unsigned char byte : Local(text))
      user_->Do([=] { PzHwnd(GetFocus()).Send(WM_CHAR, byte, 1); });
  }
  void Command(int id) {
    user_->Do([&] { user_->Dialog().Send(WM_COMMAND, id); });
  }
  void Mouse(UINT message, PzSheetPlace place) {
    // The point is worked out once, before the press, since the press may scroll or move things.
    // The button comes up at the same spot, which ends the click.
    const PzIPoint point = View().DeviceRect(place).Center();
    user_->Do([&] { Sheet().Send(message, 0, MAKELPARAM(point.x, point.y)); });
    user_->Do([&] { Sheet().Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); });
  }

  std::optional<double> Cell(int16_t row, int16_t column) const {
    double value = 0;
    PzChFlag empty = 0;
    EXPECT_EQ(PzChGetData(chart_, row, column, &value, &empty), PZCH_OK);
    // An empty cell becomes nullopt, so that it cannot be mistaken for a stored 0.
    return empty ? std::nullopt : std::optional(value);
  }
  std::string RowLabel(int16_t row, int16_t level) const {
    char text[64];
    EXPECT_EQ(PzChGetRowLabel(chart_, row, level, text, sizeof text), PZCH_OK);
    return text;
  }

  HostWindow host_;
  PzChHandle chart_ = 0;
  DialogUser* user_ = nullptr;
};

TEST_F(DataSheet, KeysWalkTheCellsAndTheLabels) {
  // The walk starts at {0, 0}, and each row gives the place after its key. Enter goes down a
  // column and on to the top of the next, so it leads from {0, 4} to {1, 0}. Up at {-1, 0} and
  // Right at {3, 0} stay where they are.
  const struct {
    int key;
    PzSheetPlace place;
  } kWalk[] = {{VK_LEFT, {-1, 0}},  {VK_UP, {-1, 0}},  {VK_END, {-1, 4}},   {VK_TAB, {0, 4}},
               {VK_RETURN, {1, 0}}, {VK_UP, {1, -1}},  {VK_END, {3, -1}},   {VK_RETURN, {3, 0}},
               {VK_RIGHT, {3, 0}},  {VK_NEXT, {3, 4}}, {VK_ESCAPE, {3, 4}}, {VK_PRIOR, {3, 0}},
               {VK_HOME, {0, 0}},   {VK_END, {3, 4}}};
  Edit([&] {
    EXPECT_EQ(LayoutFaults(user_->Dialog()), "");
    EXPECT_EQ(View().DeviceRect({0, 0}), (PzIRect{{76, 23}, {148, 42}}));
    for (const auto& [key, place] : kWalk) {
      Press({key});
      EXPECT_EQ(Place(), place) << key;
    }
  });
}

TEST_F(DataSheet, StoresOnlyWhatWasTypedAsAValue) {
  PzChSetData(chart_, 1, 1, kPrecise, 0);
  Edit([&] {
    Mouse(WM_LBUTTONDBLCLK, {0, 0});
    EXPECT_TRUE(View().Current()->IsEditing());
    // Enter without a change closes the editor and moves down. The cell must keep every digit of
    // its value.
    Press({VK_RETURN});
    // A number at the start is enough, so 7.5x stores 7.5 in row 2. A lone x has none, and row 3
    // keeps its 31.
    for (const char* typed : {"7.5x", "x"}) {
      Type(typed);
      Press({VK_RETURN});
    }
    Type("99");
    // Escape drops the 99, so row 4 keeps 41. Down and Delete then empty row 5, and Left goes to
    // its label, whose entry is still open when OK stores it.
    Press({VK_ESCAPE, VK_DOWN, VK_DELETE, VK_LEFT});
    Type("五月");
    user_->Screenshot("data_sheet_editing");
  });
  EXPECT_EQ(Cell(1, 1), kPrecise);
  EXPECT_EQ(Cell(2, 1), 7.5);
  EXPECT_EQ(Cell(3, 1), 31);
  EXPECT_EQ(Cell(4, 1), 41);
  EXPECT_EQ(Cell(5, 1), std::nullopt);
  EXPECT_EQ(RowLabel(5, 1), Local("五月"));
}

TEST_F(DataSheet, TheEditorShowsEveryDigitAndGivesBackWhatItShowed) {
  const struct {
    double value;
    bool german;
    const char* shown;
    const char* typed;  // After moving to the end.
    double stored;
  } kCases[] = {
      {1234567.891, false, "1234567.891", "5\b", 1234567.891},
      {3.14159265358979, false, "3.14159265358979", "5\b", 3.14159265358979},
      {0.1 + 0.2, true, "0,30000000000000004", "1\b", 0.1 + 0.2},
      {3.14159265358979, true, "3,14159265358979", "\b", 3.1415926535897},
      {-1e-7, false, "-1e-07", "\b\b3", -1e-3},
      {1e21, true, "1e+21", "\b\b\b\b,5", 1.5},
  };
  for (const auto& [value, german, shown, typed, stored] : kCases) {
    const ScopedLocale locale(german ? GermanLocale() : PzLocaleSettings{});
    PzChSetData(chart_, 1, 1, value, 0);
    Edit([&] {
      Mouse(WM_LBUTTONDBLCLK, {0, 0});
      EXPECT_EQ(PzHwnd(GetFocus()).Text(), shown);
      // The editor opens with its text selected, and Right moves to the end so that typing adds to
      // it. A digit followed by a backspace restores the text shown, which must give the very same
      // value. In the row with -1e-07, two backspaces and a 3 make -1e-3.
      Press({VK_RIGHT});
      Type(typed);
      Press({VK_RETURN});
    });
    EXPECT_EQ(Cell(1, 1), stored) << shown;
  }
}

TEST_F(DataSheet, AClickFindsItsCellWhileTheEditorIsScrolledAway) {
  PzChSetRowCount(chart_, 40);
  Edit([&] {
    Type("7");
    // Scrolls to row 20 while the editor is open on the first cell. The click that follows has to
    // store the 7 and still land on the cell that was under the mouse.
    user_->Do([&] { Sheet().Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 20)); });
    Mouse(WM_LBUTTONDOWN, {1, 22});
    EXPECT_EQ(Place(), (PzSheetPlace{1, 22}));
  });
  EXPECT_EQ(Cell(1, 1), 7);
}

TEST_F(DataSheet, ApplyRenamesTheSeriesAndAlwaysTellsTheHost) {
  int applied = 0;
  PzChSetEventHandler(chart_, PZCH_EVENT_CHANGES_APPLIED, CountEvent,
                      reinterpret_cast<intptr_t>(&applied));
  Edit(
      [&] {
        Press({VK_UP});
        Type("Tea");
        user_->Click(IDC_APPLY);
        // Nothing has changed since the first Apply, yet the host is told again, which makes two
        // events. Closing with Cancel adds none.
        user_->Click(IDC_APPLY);
      },
      IDCANCEL);
  char name[16];
  PzChGetSeriesLegendText(chart_, 1, name, sizeof name);
  EXPECT_STREQ(name, "Tea");
  EXPECT_EQ(applied, 2);
}

TEST_F(DataSheet, CutAndPasteKeepEveryDigit) {
  PzChSetData(chart_, 1, 1, kPrecise, 0);
  Edit([&] {
    Command(ID_SHEET_CUT);
    Mouse(WM_LBUTTONDOWN, {1, 2});
    Command(ID_SHEET_PASTE);
    // Copies the label of row 2 and pastes it on the value beside it. The cell does not take it
    // and stays at 21.
    Mouse(WM_LBUTTONDOWN, {-1, 1});
    Command(ID_SHEET_COPY);
    Press({VK_RIGHT});
    Command(ID_SHEET_PASTE);
  });
  EXPECT_EQ(Cell(1, 1), std::nullopt);
  EXPECT_EQ(Cell(3, 2), kPrecise);
  EXPECT_EQ(Cell(2, 1), 21);
}

TEST_F(DataSheet, InsertsAndDeletesAtTheSelection) {
  Edit([&] {
    Press({VK_END});
    Command(ID_DELETE_COLUMN);
    EXPECT_EQ(Place(), (PzSheetPlace{2, 4}));
    // The new row goes in before the selected last one. The old row 5 becomes row 6, which is why
    // 53 is found at row 6, column 3.
    Command(ID_INSERT_ROW);
    Press({VK_HOME, VK_LEFT});
    EXPECT_FALSE(View().CanEditLines(GridLine::kColumn));
    Command(ID_INSERT_ROW_LABEL_AFTER);
    // The three counts are joined into one text: 6 rows, 3 columns and 2 levels of row labels.
    EXPECT_EQ(user_->Text(IDC_ROW_COUNT) + user_->Text(IDC_COLUMN_COUNT) +
                  user_->Text(IDC_ROW_LABEL_COUNT),
              "632");
    Press({VK_RIGHT, VK_UP});
    Command(ID_DELETE_COLUMN_LABEL);
    EXPECT_EQ(Place(), PzSheetPlace());
  });
  EXPECT_EQ(Cell(6, 3), 53);
  EXPECT_EQ(RowLabel(1, 2), "R1");
}

TEST_F(DataSheet, RefusesACountThatIsNoneAndCancelKeepsWhatWasApplied) {
  Edit(
      [&] {
        // No text, no number, a negative one, one above the limit of 32766, and one too large for
        // an int. After each message the field shows the old count again.
        for (const char* count : {"", "x", "-3", "32767", "99999999999"}) {
          user_->Type(IDC_ROW_COUNT, count);
          user_->Click(IDC_APPLY);
          EXPECT_EQ(user_->DismissMessage(), "有效的范围是从 0 到 32766") << count;
          EXPECT_EQ(user_->Text(IDC_ROW_COUNT), "5");
        }
        // Zero is a valid count. The empty sheet must bear keys and typing without opening an
        // editor, and must still accept a new row.
        user_->Type(IDC_ROW_COUNT, "0");
        user_->Type(IDC_COLUMN_COUNT, "0");
        user_->Click(IDC_APPLY);
        user_->Do([&] { Sheet().Focus(); });
        Press({VK_END, VK_NEXT});
        Type("1");
        EXPECT_FALSE(View().Current()->IsEditing());
        Command(ID_INSERT_ROW);
        EXPECT_EQ(user_->Text(IDC_ROW_COUNT), "1");
      },
      IDCANCEL);
  int16_t rows = -1;
  PzChGetRowCount(chart_, &rows);
  // The zero was applied and stays, while the row inserted afterwards is lost with Cancel.
  EXPECT_EQ(rows, 0);
}

TEST_F(DataSheet, PaintsAsMuchForManyRowsAsForFewAndKeepsTheLabelsInSight) {
  std::vector<int64_t> work;
  for (const int16_t rows : {30, 30'000}) {
    // Without a level of row labels, which the heap checks would make slow to fill.
    ASSERT_EQ(PzChSetSize(chart_, rows == 30, 1, rows, 12), PZCH_OK);
    // Fills just the last 20 rows, from 11 for 30 rows and from 29981 for 30000, so the part that
    // End scrolls to has values in both rounds.
    PzChRandomFillRows(chart_, rows - 19, 20);
    Edit(
        [&] {
          user_->Do([&] { user_->Dialog().Place({20, 20, 660, 460}); });
          // The number of allocations stands for the work of scrolling and painting. It does not
          // depend on the machine's speed, as a measured time would.
          const AllocationWatch watch;
          Press({VK_END});
          work.push_back(watch.Calls());
          EXPECT_TRUE(
              (PzIRect{{}, View().GetExtent()}).Contains(View().DeviceRect({11, rows - 1}).max));
          // The series names have to stay at the top edge although the sheet is scrolled to its
          // last row.
          EXPECT_EQ(View().DeviceRect({11, -1}).min.y, 0);
          if (rows == 30) user_->Screenshot("data_sheet_scrolled");
        },
        IDCANCEL);
  }
  EXPECT_LT(work[1], 2 * work[0]);
}

}  // namespace
}  // namespace pz
