/*
 * Tries the line and fill binders, which carry a pen and a brush between records and the controls
 * of a page. The fixture is itself a tab sheet with one page: it creates the page from look_, lets
 * a script work the controls, and writes the pen and brush back into look_ when the sheet is
 * applied. Each test then compares look_ with what the script did.
 */
#include "ui/controls/binders.h"

#include <colordlg.h>
#include <gtest/gtest.h>

#include <cstring>

#include "resources/dialogs_ids.h"
#include "support/ui/dialog_layout.h"
#include "support/ui/dialog_user.h"
#include "support/ui/sample_dialog.h"
#include "ui/framework/tab_sheet.h"

namespace pz::test {
namespace {

using enum ControlKind;
// The ids must stay consecutive with kColor first and kBackground last, because the page creates
// its controls by counting from one to the other.
enum { kColor = 100, kWidth, kStyle, kJoin, kCap, kForeground, kPattern, kBackground };

struct Look {
  PzPenRec pen{PZCH_PEN_DASH, PZCH_JOIN_ROUND, PZCH_CAP_SQUARE, {200, 0, 0, 7}, 0, 0.5f, 3};
  PzBrushRec brush{PZCH_BRUSH_PATTERN, {255, 255, 0, 0}, {0, 0, 200, 0}, 20};
};

// The unary plus turns each member into a plain int, so that a failed comparison prints numbers
// instead of characters.
auto Channels(const PzColorRec& c) { return std::tuple(+c.red, +c.green, +c.blue, +c.flag); }

class LookPage final : public CTabDlg {
 public:
  LookPage(PzTabSheet& sheet, const Look& look) : CTabDlg(sheet, IDD_SHEET) {
    line.SetPen(look.pen);
    fill.SetBrush(look.brush);
    WatchControls({kColor, kStyle, kForeground, kPattern, kBackground});
  }

  // The page uses each binder in three places: its value is set in the constructor, Exchange moves
  // it to and from the controls, and UpdateDependents enables or disables the controls that hang
  // on a choice.
  PzLineBinder line{*this, {kColor, kWidth, kStyle, kJoin, kCap}, /*automatic_row=*/true};
  PzFillBinder fill{*this, {kForeground, kPattern, kBackground}};

 private:
  void OnInitDialog() override {
    std::vector<SampleControl> controls;
    for (int id = kColor; id <= kBackground; ++id) {
      controls.push_back({id == kJoin || id == kCap ? kChoice : kPicker, id});
    }
    AddControls(*this, controls);
    CTabDlg::OnInitDialog();
  }
  void DoDataExchange(PzDlgExchange& form) override {
    line.Exchange(form);
    fill.Exchange(form);
  }
  void UpdateControls() override {
    line.UpdateDependents();
    fill.UpdateDependents();
  }
};

constexpr PzTabSheet::PageEntry kOnePage[] = {{IDS_NONE, IDD_SHEET}};

class Binders : public testing::Test, PzTabSheet {
 protected:
  Binders() : PzTabSheet(nullptr, IDS_NONE, IDD_SHEET, kOnePage, 0) {}

  // Runs the script and presses OK.
  void Work(std::function<void(DialogUser&)> script) {
    DialogUser::Run([this] { PzTabSheet::Run(); },
                    [&](DialogUser& user) {
                      script(user);
                      user.Click(IDOK);
                    });
  }

  alignas(float) Look look_;

 private:
  std::unique_ptr<CTabDlg> CreatePage(const PageEntry&) override {
    return std::make_unique<LookPage>(static_cast<PzTabSheet&>(*this), look_);
  }
  void Apply(const PageEntry&, CTabDlg& page) override {
    static_cast<LookPage&>(page).line.GetPen(look_.pen);
    static_cast<LookPage&>(page).fill.GetBrush(look_.brush);
  }
};

TEST_F(Binders, LookingChangesNothing) {
  Work([](DialogUser& user) {
    user.Screenshot("binders");
    for (int id : {kColor, kPattern}) {
      user.DropDown(id);
      ASSERT_TRUE(user.Menu());
      for (int i = 0; i < 3; ++i) user.Press(VK_DOWN);
      user.Screenshot(id == kColor ? "color_menu" : "pattern_menu");
      user.Press(VK_ESCAPE);
    }
  });
  // A fresh Look has the starting values. Comparing bytes also covers what the controls do not
  // show, such as the 7 in the pen colour's flag.
  const Look before;
  EXPECT_EQ(std::memcmp(&look_, &before, sizeof before), 0);
}

TEST_F(Binders, EveryControlReachesItsField) {
  Work([](DialogUser& user) {
    user.Pick(kColor, CColorPicker::kFirstAutomatic + 2);
    // The index is not the width: item 7 is 8 points wide, while item 3, used further down, is 3.
    user.Choose(kWidth, 7);
    user.Choose(kStyle, PZCH_PEN_DASH_DIT_DIT);
    user.Choose(kJoin, PZCH_JOIN_BEVEL);
    user.Choose(kCap, PZCH_CAP_FLAT);
    user.Pick(kForeground, 1015 + 3 + 7 * 7);
    user.Pick(kBackground, 1077);
    user.Pick(kPattern, 2025);
    user.Screenshot("binders_changed");
  });
  const auto& [pen, brush] = look_;
  // An automatic colour keeps the channels it had, here 200, 0, 0, and is marked by 255 in the
  // flag.
  EXPECT_EQ(Channels(pen.color), std::tuple(200, 0, 0, 255));
  EXPECT_EQ(std::tuple(+pen.width, +pen.style, +pen.join, +pen.cap), std::tuple(8, 8, 2, 0));
  EXPECT_EQ(Channels(brush.foreground), std::tuple(0, 160, 240, 0));
  EXPECT_EQ(Channels(brush.background), std::tuple(235, 222, 160, 0));
  // Command 2025 becomes style 3 with pattern 5, the pair that has index 25 in the PatternPicker
  // test.
  EXPECT_EQ(std::pair(+brush.style, +brush.pattern), std::pair(3, 5));
}

TEST_F(Binders, NoneDisablesTheOtherControls) {
  Work([](DialogUser& user) {
    // Item 0 is none in both lists. Going 0, 1, 0 shows that the other controls are enabled again
    // and not just disabled once.
    for (int item : {0, 1, 0}) {
      user.Choose(kStyle, item);
      user.Pick(kPattern, CPatternPicker::kFirstCommand + item);
      for (int id : {kColor, kWidth, kJoin, kCap, kForeground, kBackground}) {
        EXPECT_EQ(user.Item(id).IsEnabled(), item != 0) << id;
      }
    }
    user.Screenshot("binders_none");
  });
  // Choosing none changes the style alone, and the pattern number stays at 20.
  EXPECT_EQ(std::pair(+look_.brush.style, +look_.brush.pattern), std::pair(0, 20));
}

TEST_F(Binders, AnyOtherWidthIsAskedFor) {
  Work([](DialogUser& user) {
    const PzItemList widths(user.Item(kWidth));
    user.Choose(kWidth, 3);
    user.Choose(kWidth, PzLineWidthCombo::kOtherItem);
    EXPECT_EQ(user.Text(IDC_PEN_WIDTH), "3磅");
    EXPECT_EQ(LayoutFaults(user.Dialog()), "");
    user.Screenshot("pen_width");
    user.Click(IDCANCEL);
    // Cancel returns to the item that was chosen before, so the list does not stay on its entry
    // for other widths.
    EXPECT_EQ(widths.Selection(), 3);

    user.Choose(kWidth, PzLineWidthCombo::kOtherItem);
    user.Type(IDC_PEN_WIDTH, "25");
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "有效的范围是从 0磅 到 24磅");
    // 24 is the upper limit and still valid, while 25 above was refused and left the dialog open.
    user.Type(IDC_PEN_WIDTH, "24");
    user.Click(IDOK);
    EXPECT_EQ(widths.Selection(), PzLineWidthCombo::kOtherItem);
    user.Screenshot("binders_other_width");
  });
  EXPECT_EQ(+look_.pen.width, 24);
}

TEST_F(Binders, ACustomColourIsTakenOnlyOnOk) {
  Work([](DialogUser& user) {
    for (int id : {kColor, kForeground}) {
      user.Pick(id, CColorPicker::kFirstCustom);
      ASSERT_EQ(user.Caption(), "定制颜色");
      user.Screenshot("custom_color");
      user.Type(COLOR_BLUE, "99");
      // The pen's colour is confirmed and becomes 200, 0, 99, whereas the brush's entry is
      // cancelled and has to leave 255, 255, 0.
      user.Click(id == kColor ? IDOK : IDCANCEL);
    }
  });
  EXPECT_EQ(Channels(look_.pen.color), std::tuple(200, 0, 99, 0));
  EXPECT_EQ(Channels(look_.brush.foreground), std::tuple(255, 255, 0, 0));
}

TEST_F(Binders, AMenuWithoutRoomBelowOpensAbove) {
  Work([](DialogUser& user) {
    RECT page = user.Dialog().ScreenRect();
    // Moves the dialog so that its top is 120 pixels above the bottom of the screen. On a screen
    // 1080 high, a dialog at 300 moves by 660 to 960.
    OffsetRect(&page, 0, GetSystemMetrics(SM_CYSCREEN) - page.top - 120);
    user.Dialog().Place(page);
    const RECT combo = user.Item(kColor).ScreenRect();
    // F4 goes to the control that has the focus, which must be kColor, the first one on the page.
    user.Press(VK_F4);
    ASSERT_TRUE(user.Menu());
    EXPECT_LE(user.Menu().ScreenRect().bottom, combo.top);
    user.Press(VK_ESCAPE);
  });
}

TEST(PatternPicker, ReducesAPatternAsDrawingDoes) {
  const struct {
    int16_t style, pattern;
    // Style 2 begins at index 2 and style 3 at 20. Pattern 17 of style 2 gives 2 + 17 = 19, 18
    // wraps round to 2, and -3 counts as 0. Pattern 7 of style 3 wraps to 1, giving 21. An unknown
    // style such as 9 gives 0.
    int index;
  } kCases[] = {{0, 4, 0},  {1, 4, 1},  {2, 17, 19}, {2, 18, 2},
                {2, -3, 2}, {3, 5, 25}, {3, 7, 21},  {9, 1, 0}};
  for (const auto& [style, pattern, index] : kCases) {
    EXPECT_EQ(CPatternPicker::IndexOf({.style = style, .pattern = pattern}), index)
        << style << " " << pattern;
  }
}

}  // namespace
}  // namespace pz::test
