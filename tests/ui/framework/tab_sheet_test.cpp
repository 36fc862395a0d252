/*
 * Runs a sheet of five tabs, each page holding one number, and checks what OK, Apply, Cancel, tab
 * clicks and keys do with the numbers. They travel from the sheet's working array to a page and
 * back; applying cuts them to 50 and records a copy. The fixture runs the sheet modally and keeps
 * its result and records for the checks that follow. The tab strip's geometry is tested on its
 * own, without a window.
 */
#include "ui/framework/tab_sheet.h"

#include <gtest/gtest.h>

#include "resources/dialogs_ids.h"
#include "support/ui/dialog_layout.h"
#include "support/ui/dialog_user.h"
#include "support/ui/sample_dialog.h"

namespace pz::test {
namespace {

using enum ControlKind;
enum { kNumber = 100, kUnlocked };

// The pages name their rows; all of them use one empty template.
constexpr PzTabSheet::PageEntry kPages[] = {{IDS_AUTOMATIC_COLOR, 0},
                                            {IDS_CUSTOM_COLOR, 1},
                                            {IDS_NONE, 2},
                                            {IDS_DIALOG_FONT_FACE, 3},
                                            {IDS_HELP_FILE, 4}};
using Numbers = std::array<int, std::size(kPages)>;

// A page with a number and a box that unlocks it. The number is public because the sheet copies it
// in and out.
class NumberPage final : public CTabDlg {
 public:
  // Watching the box makes a click on it update the controls, with no handler of the page's own.
  explicit NumberPage(PzTabSheet& sheet) : CTabDlg(sheet, IDD_SHEET) { WatchControls({kUnlocked}); }

  int number = 0;

 private:
  void OnInitDialog() override {
    // The shared template has no rows, so the controls are added before the base class sets the
    // page up.
    AddControls(*this, {{kLabel, IDC_LABEL}, {kEdit, kNumber}, {kCheck, kUnlocked}});
    CTabDlg::OnInitDialog();
  }
  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(kUnlocked, unlocked_);
    form.Integer(kNumber, number, {0, 99});
  }
  void UpdateControls() override {
    EnableDlgItems(unlocked_, kUnlocked, {kNumber});
    EnableOtherTabs(unlocked_);
  }

  bool unlocked_ = true;
};

// Applying limits the numbers to 50, as a chart may adjust what it is given.
class NumberSheet final : public PzTabSheet {
 public:
  NumberSheet(HWND owner, int start_page, int rows, int background)
      : PzTabSheet(owner, IDS_NONE, background, kPages, start_page, rows) {}

  // Page i starts with 10 + i, so the text of the edit tells which page is showing.
  Numbers working{10, 11, 12, 13, 14};
  // Gets one entry for each Apply call, so its size also shows how often the sheet applied.
  std::vector<Numbers> applied;

 private:
  std::unique_ptr<CTabDlg> CreatePage(const PageEntry&) override {
    return std::make_unique<NumberPage>(*this);
  }
  void SheetToPage(const PageEntry& entry, CTabDlg& page) override {
    // The cast holds because CreatePage makes nothing but NumberPage.
    static_cast<NumberPage&>(page).number = working[entry.page];
  }
  void PageToSheet(const PageEntry& entry, CTabDlg& page) override {
    working[entry.page] = static_cast<NumberPage&>(page).number;
  }
  void Apply(const PageEntry&, CTabDlg&) override {
    // Limits the whole array and not just the page in front, so that page must be filled again to
    // show what was kept.
    for (int& number : working) number = std::min(number, 50);
    applied.push_back(working);
  }
};

class TabSheet : public testing::Test {
 protected:
  void Work(std::function<void(DialogUser&)> script, int start_page = 0, int rows = 1) {
    NumberSheet sheet(host_.child.Handle(), start_page, rows,
                      rows == 1 ? IDD_SHEET : IDD_TWO_ROW_SHEET);
    DialogUser::Run([&] { result_ = sheet.Run(); }, script);
    // The sheet is a local of this method, so its records are copied out before it goes.
    applied_ = sheet.applied;
  }

  HostWindow host_;
  int result_ = 0;
  std::vector<Numbers> applied_;
};

TEST(TabStrip, SharesTheWidthOutAndKeepsTheCurrentRowInFront) {
  const auto left = [](int width, int tab) {
    return PzTabStrip({width, 300}, 16, 4, 1).ButtonRect(tab, 0).left;
  };
  // At width 400 tab 3 starts at 10 + 3 * 97 = 301. Three more pixels go to the first three tabs,
  // one each, which moves it to 304.
  EXPECT_EQ(left(400, 3), 10 + 3 * 97);
  EXPECT_EQ(left(403, 2), 10 + 2 * 98);
  EXPECT_EQ(left(403, 3), 10 + 3 * 98);

  // Seven tabs in two rows make four and three. The row of the current tab sits in front at top
  // 29; the other goes to top 9 and 8 pixels to the right, as tab 0 does once tab 4 is current.
  const PzTabStrip strip({420, 300}, 16, 7, 2);
  const auto corners = [&](int tab, int current) {
    const RECT rect = strip.ButtonRect(tab, current);
    return std::tuple(rect.left, rect.top, rect.right, rect.bottom);
  };
  EXPECT_EQ(corners(0, 3), std::tuple(10, 29, 103, 46));
  EXPECT_EQ(corners(0, 4), std::tuple(18, 9, 111, 26));
  EXPECT_EQ(corners(5, 4), std::tuple(110, 29, 203, 46));
  EXPECT_EQ(std::pair(strip.PageOffset().x, strip.PageOffset().y), std::pair(17L, 51L));
}

// Pages 0 and 2 are edited before Return, and one record must hold both changes, with the
// unvisited pages at their start values.
TEST_F(TabSheet, OkAppliesEveryVisitedPageOnce) {
  Work([&](DialogUser& user) {
    // The sheet is given the child as owner, yet it is the frame that gets disabled. The end of
    // the test expects the frame enabled again and the focus back on the child.
    EXPECT_FALSE(host_.frame.IsEnabled());
    EXPECT_EQ(user.Caption(), "无");
    EXPECT_EQ(user.FocusedId(), kNumber);
    EXPECT_EQ(LayoutFaults(user.Dialog()), "");
    user.Type(kNumber, "20");
    user.ClickTab(2);
    user.Screenshot("sheet_one_row");
    EXPECT_EQ(user.Text(kNumber), "12");
    user.Type(kNumber, "22");
    user.Press(VK_RETURN);
  });
  EXPECT_EQ(result_, IDOK);
  EXPECT_EQ(applied_, std::vector<Numbers>({{20, 11, 22, 13, 14}}));
  EXPECT_TRUE(host_.frame.IsEnabled());
  EXPECT_TRUE(host_.child.HasFocus());
}

TEST_F(TabSheet, ApplyShowsWhatWasKeptAndCancelAddsNothing) {
  Work(
      [](DialogUser& user) {
        user.Type(kNumber, "80");
        user.Click(IDC_APPLY);
        EXPECT_EQ(user.Text(kNumber), "50");
        // Leaving the page moves this 1 into the working numbers, but Cancel drops it: the only
        // record is the one Apply made with 50.
        user.Type(kNumber, "1");
        user.ClickTab(0);
        user.Click(IDCANCEL);
      },
      /*start_page=*/3);
  EXPECT_EQ(result_, IDCANCEL);
  EXPECT_EQ(applied_, std::vector<Numbers>({{10, 11, 12, 50, 14}}));
}

// Start page 77 does not exist, so the first page opens. 100 is over its limit of 99 and keeps tab
// 1 from opening, but the wish is remembered: the next OK goes to page 1, showing 11, and only the
// second OK closes and applies.
TEST_F(TabSheet, ATabThatWasRefusedIsWhereTheNextOkLeads) {
  Work(
      [](DialogUser& user) {
        user.Type(kNumber, "100");
        user.ClickTab(1);
        EXPECT_NE(user.DismissMessage(), "");
        EXPECT_EQ(user.FocusedId(), kNumber);
        user.Type(kNumber, "9");
        user.Click(IDOK);
        EXPECT_EQ(user.Text(kNumber), "11");
        user.Click(IDOK);
      },
      /*start_page=*/77);
  EXPECT_EQ(applied_, std::vector<Numbers>({{9, 11, 12, 13, 14}}));
}

TEST_F(TabSheet, ArrowKeysChangeTheTabAndTheNextPageOpensWhereTheLastWas) {
  Work(
      [](DialogUser& user) {
        user.Screenshot("sheet_two_rows");
        RECT moved = user.Dialog().ScreenRect();
        OffsetRect(&moved, -100, 40);
        user.Dialog().Place(moved);
        // Tab 2 is already in front; the click puts the focus on its button, so that the right
        // arrow moves to tab 3. Five tabs in two rows make three and two, so tab 3 brings the
        // short row forward.
        user.ClickTab(2);
        user.Press(VK_RIGHT);
        EXPECT_EQ(user.Text(kNumber), "13");
        const RECT next = user.Dialog().ScreenRect();
        EXPECT_TRUE(EqualRect(&next, &moved));
        EXPECT_EQ(LayoutFaults(user.Dialog()), "");
        user.Screenshot("sheet_short_row_in_front");
        user.Press(VK_ESCAPE);
      },
      /*start_page=*/2, /*rows=*/2);
}

TEST_F(TabSheet, AWatchedControlUpdatesControlsLabelsAndTabs) {
  Work([](DialogUser& user) {
    // The box starts ticked: the first click locks the edit, its label and the other tabs, the
    // second frees them. The current tab stays enabled throughout.
    for (bool enabled : {false, true}) {
      user.Click(kUnlocked);
      for (int id : {int{kNumber}, IDC_LABEL, IDC_FIRST_TAB + 4}) {
        EXPECT_EQ(user.Item(id).IsEnabled(), enabled) << id;
      }
      EXPECT_TRUE(user.Item(IDC_FIRST_TAB).IsEnabled());
    }
    user.Click(IDCANCEL);
  });
}

TEST_F(TabSheet, EndsUnappliedWithoutABackgroundOrWhenItsOwnerGoes) {
  EXPECT_EQ(NumberSheet(nullptr, 0, 1, /*background=*/1).Run(), IDCANCEL);
  // DestroyWindow works only on the thread that created the window, hence the call through Do.
  Work([&](DialogUser& user) { user.Do([&] { DestroyWindow(host_.frame.Handle()); }); });
  EXPECT_EQ(result_, IDCANCEL);
  EXPECT_TRUE(applied_.empty());
}

// Tests the layout check itself by causing each fault once: a box on top of the edit, a text too
// long for its button, and a button moved out of place.
TEST_F(TabSheet, TheLayoutCheckFindsEachKindOfFault) {
  Work([](DialogUser& user) {
    user.Item(kUnlocked).Place(user.Item(kNumber).Placement());
    user.Item(IDOK).SetText("Far too long a text for this button");
    user.Item(IDC_APPLY).Place({0, 150, 50, 170});
    for (const char* fault : {"overlaps", "cuts its text", "leaves the page"}) {
      EXPECT_NE(LayoutFaults(user.Dialog()).find(fault), std::string::npos) << fault;
    }
    user.Click(IDCANCEL);
  });
}

}  // namespace
}  // namespace pz::test
