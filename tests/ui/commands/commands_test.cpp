// The format menu and the dialogs that it leads to.

#include "resources/commands_ids.h"
#include "resources/sheets_ids.h"
#include "support/file_printer.h"
#include "support/ui/sheet_fixture.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/select_dialogs.h"
#include "ui/framework/chart_lists.h"
// This needs the above.
#include <dlgs.h>

namespace pz::test {
namespace {

class Commands : public ChartDialogTest {
 protected:
  // Right-clicks the chart.
  void WithMenu(const Script& script) {
    // The message is sent and not posted, so the call lasts until the window has dealt with the
    // click, including the menu and whatever dialogs it leads to.
    DialogUser::Run(
        [&] { SendMessageA(chart_.Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 30)); },
        script);
  }
  // The script starts when the command has been taken, so the dialog in front is the one that the
  // command opened, or there is none.
  void Choose(int command, const Script& script) {
    WithMenu([&](DialogUser& user) {
      user.PickCommand(command);
      script(user);
    });
  }
  PzDialogOwner Owner() const { return {chart_.Window(), chart_}; }

  // The file dialogs change it.
  Commands() { GetCurrentDirectoryA(MAX_PATH, folder_); }
  // Tests use names relative to this folder, so a folder left behind by a file dialog would
  // mislead the tests that follow.
  ~Commands() override { SetCurrentDirectoryA(folder_); }

  char folder_[MAX_PATH];
};

TEST_F(Commands, TheMenuOffersWhatTheChartTypeHas) {
  // The ids of each row must be in ascending order, because the loop below collects them that way
  // and the vectors are compared item by item.
  const struct {
    int16_t type;
    std::vector<int> greyed;
  } kCases[] = {
      {PZCH_TYPE_LINE_2D, {}},
      {PZCH_TYPE_BAR_2D, {ID_FORMAT_SERIES_LABEL}},
      {PZCH_TYPE_POLAR, {ID_FORMAT_AXIS_TITLE}},
      {PZCH_TYPE_HI_LO, {ID_FORMAT_SERIES_LABEL, ID_FORMAT_POINT_LABEL}},
      {PZCH_TYPE_PIE_2D, {ID_FORMAT_SERIES_LABEL, ID_FORMAT_AXIS, ID_FORMAT_AXIS_TITLE}},
      {PZCH_TYPE_SURFACE,
       {ID_FORMAT_SERIES_LABEL, ID_FORMAT_SERIES, ID_FORMAT_POINT, ID_FORMAT_POINT_LABEL}},
  };
  for (const auto& test : kCases) {
    PzChSetChartType(chart_, test.type);
    WithMenu([&](DialogUser& user) {
      // MN_GETHMENU asks the popup's window for the menu that it shows.
      const auto menu = reinterpret_cast<HMENU>(user.Menu().Send(MN_GETHMENU));
      std::vector<int> greyed;
      for (int id = ID_FORMAT_SERIES_LABEL; id < ID_CHART_WIZARD; ++id) {
        // For an id that the menu lacks, GetMenuState returns -1, which has the MF_GRAYED bit set.
        // Such an id would be listed as greyed too.
        if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) greyed.push_back(id);
      }
      EXPECT_EQ(greyed, test.greyed) << test.type;
      user.Screenshot("format_menu");
      // Run fails the test if a menu is still open when the script ends.
      user.Do(EndMenu);
    });
  }
}

TEST_F(Commands, APartsSheetOpensAfterItsTwoEventsUnlessTheHostVetoes) {
  Choose(ID_FORMAT_LEGEND, [](DialogUser& user) {
    EXPECT_EQ(user.Caption(), "图例属性");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(chart_.TakeEvents(),
            (std::vector<HostedChart::Event>{{PZCH_EVENT_LEGEND_SELECTED, {0, 0}},
                                             {PZCH_EVENT_LEGEND_ACTIVATED, {0, 0}}}));

  // The last word of an event is the host's answer, and 1 is its veto. The first event is vetoed
  // here, so the second is not sent and no sheet opens, which leaves one event to take.
  chart_.on_event = [](int, std::span<int16_t> words) { words.back() = 1; };
  Choose(ID_FORMAT_TITLE, [](DialogUser& user) { EXPECT_FALSE(user.Dialog()); });
  EXPECT_EQ(chart_.TakeEvents().size(), 1u);
}

TEST_F(Commands, TheAboutBoxNamesTheVersion) {
  DialogUser::Run([&] { PzChShowAboutBox(chart_); },
                  [](DialogUser& user) {
                    EXPECT_EQ(user.Text(IDC_VERSION), "2.00.02");
                    Inspect(user, "about");
                    user.Click(IDOK);
                  });
}

TEST_F(Commands, EachChartTypeListsItsAxes) {
  const struct {
    int16_t type;
    std::vector<int16_t> axes;
  } kCases[] = {{PZCH_TYPE_BAR_3D, {0, 1, 2, 3}}, {PZCH_TYPE_BAR_2D, {0, 1, 2}},
                {PZCH_TYPE_XY, {0, 1}},           {PZCH_TYPE_GANTT_3D, {0, 1, 3}},
                {PZCH_TYPE_CONTOUR, {0, 3}},      {PZCH_TYPE_PIE_3D, {0}}};
  for (const auto& [type, axes] : kCases) {
    PzChSetChartType(chart_, type);
    EXPECT_EQ(ListAxes(chart_), axes) << type;
  }
  // The loop leaves the chart a 3-D pie, whose only axis is 0. With a single axis the chooser
  // answers at once without a dialog, which is why it can be called here outside DialogUser::Run.
  PzDialogTarget target;
  EXPECT_TRUE(UiDoCSelectAxisDlg(Owner(), target));
  EXPECT_EQ(target.axis, PZCH_AXIS_X);
}

TEST_F(Commands, TheSelectionDialogsAnswerWhatIsChosen) {
  PzDialogTarget target{.series = 2, .point = 3};
  // Runs a chooser on the shared target and returns its answer. Each call starts from what the
  // call before it has stored in the target.
  const auto ask = [&](ChartUiDLL::Chooser chooser, const Script& script) {
    bool chosen = false;
    DialogUser::Run([&] { chosen = chooser(Owner(), target); }, script);
    return chosen;
  };
  EXPECT_TRUE(ask(UiDoCSelectDataPointDlg, [](DialogUser& user) {
    // Series count from 1 and list items from 0, so series 2 is item 1. In the list of points the
    // item's index equals the point's number.
    EXPECT_EQ(PzItemList(user.Item(IDC_SELECT_SERIES)).Selection(), 1);
    EXPECT_EQ(PzItemList(user.Item(IDC_SELECT_POINTS)).Selection(), 3);
    Inspect(user, "select_point");
    user.Choose(IDC_SELECT_POINTS, 5);
    user.Click(IDOK);
  }));
  EXPECT_EQ(std::pair(target.series, target.point), std::pair(2, 5));

  // A second level of row labels is needed for the level 2 that is typed below.
  PzChSetRowLabelCount(chart_, 2);
  PzChLayout(chart_);
  EXPECT_TRUE(ask(UiDoCSelectAxisLabelDlg, [](DialogUser& user) {
    Inspect(user, "select_axis_label");
    user.Type(IDC_SELECT_LEVEL, "2");
    user.Choose(IDC_SELECT_AXES, PZCH_AXIS_Y);
    user.Click(IDOK);
    // The Y axis has no level 2, so OK brings a message and the dialog stays open. The same level
    // is accepted once X is chosen.
    EXPECT_NE(user.DismissMessage(), "");
    user.Choose(IDC_SELECT_AXES, PZCH_AXIS_X);
    user.Click(IDOK);
  }));
  EXPECT_EQ(std::pair(target.axis, target.level), std::pair(0, 2));
  EXPECT_FALSE(ask(UiDoCSelectAxisDlg, [](DialogUser& user) { user.Click(IDCANCEL); }));

  PzChSetChartType(chart_, PZCH_TYPE_GANTT_2D);
  EXPECT_TRUE(ask(UiDoCSelectSeriesDlg, [](DialogUser& user) {
    Inspect(user, "select_series");
    // Item 1 is the second series. With two columns to a series it starts at column 1 + 1 * 2 = 3.
    user.Choose(IDC_SELECT_ITEMS, 1);
    // A double click on an item confirms like OK. The script presses no button after it, so a
    // dialog that stayed open would fail the test.
    user.Do([&] { user.Dialog().PostCommand(IDC_SELECT_ITEMS, LBN_DBLCLK); });
  }));
  EXPECT_EQ(target.series, 3) << "each series takes two columns";
  // Without columns there is no series to choose, and the chooser returns false without showing a
  // dialog.
  PzChSetColumnCount(chart_, 0);
  EXPECT_FALSE(UiDoCSelectSeriesDlg(Owner(), target));
}

// The system's file dialogs have either.
int NameId(DialogUser& user) { return user.Item(cmb13) ? cmb13 : edt1; }

// An Explorer-style file dialog keeps the added controls in a child dialog, so the children are
// searched first. In the old style they belong to the dialog itself, which the last line covers.
PzHwnd OptionOf(PzHwnd dialog, int id) {
  for (const PzHwnd& child : dialog.Children()) {
    if (child.Item(id)) return child.Item(id);
  }
  return dialog.Item(id);
}

TEST_F(Commands, SavingFollowsTheFileTypeAndKeepsItsOptions) {
  // The dot in the folder's name must survive the change of extension. Only the file name's part
  // after its first dot is replaced: v1.2\saved.old.pzc becomes v1.2\saved.wmf.
  CreateDirectoryA("v1.2", nullptr);
  const std::string stem = folder_ + std::string("\\v1.2\\saved.");
  for (const FileDialogStyle style : {FileDialogStyle::kExplorer, FileDialogStyle::kWindows3}) {
    const bool first = style == FileDialogStyle::kExplorer;
    DialogUser::Run([&] { EXPECT_EQ(PzChSaveChartAs(Owner(), style), PZCH_OK); },
                    [&](DialogUser& user) {
                      const PzHwnd plain = OptionOf(
                          user.Dialog(), first ? IDC_PLAIN_METAFILE : IDC_OLD_PLAIN_METAFILE);
                      EXPECT_FALSE(plain.IsEnabled());
                      // The option is remembered from one dialog to the next. It starts unchecked,
                      // the click in the first round checks it, and the second round finds it
                      // checked and clears it again.
                      EXPECT_EQ(plain.IsChecked(), !first);
                      user.Type(NameId(user), stem + "old.pzc");
                      user.Choose(cmb1, 1);
                      if (first) user.Do([&] { user.Dialog().PostCommand(cmb1, CBN_SELENDOK); });
                      EXPECT_EQ(user.Text(NameId(user)), stem + "wmf");
                      EXPECT_TRUE(plain.IsEnabled());
                      user.Do([&] { plain.Send(BM_CLICK); });
                      user.Screenshot(folder_ + std::string(first ? "\\save_as" : "\\old_save_as"));
                      user.Click(IDOK);
                    });
    // A plain metafile begins with its header, whose first byte is 1. A placeable one has a key in
    // front, whose first byte is 0xd7.
    EXPECT_EQ(std::ifstream(stem + "wmf").get(), first ? 1 : 0xd7) << "plain, then placeable";
    DeleteFileA((stem + "wmf").c_str());
    // Windows does not remove a folder that is the current one, and the file dialog may have moved
    // into v1.2.
    SetCurrentDirectoryA(folder_);
  }
  RemoveDirectoryA("v1.2");
}

TEST_F(Commands, AChartIsSavedAndReadBackOrItsErrorShown) {
  // An empty message stands for success, since DismissMessage returns an empty text when no
  // message box is in front.
  const auto enter = [&](int command, const char* name, const std::string& message) {
    Choose(command, [&](DialogUser& user) {
      user.Type(NameId(user), folder_ + std::string("\\") + name);
      user.Click(IDOK);
      EXPECT_EQ(user.DismissMessage(), message);
    });
  };
  enter(ID_CHART_SAVE_AS, "by_menu", "");
  // Changes a cell after saving, so that the 11 found later can only come from the file. The name
  // was saved without an extension and is read with .pzc, so saving must have added it.
  PzChSetData(chart_, 1, 1, 99, PZCH_FALSE);
  enter(ID_CHART_READ, "by_menu.pzc", "");
  EXPECT_EQ(CellOf(chart_, 1, 1), 11);
  DeleteFileA("by_menu.pzc");
  enter(ID_CHART_READ, "by_menu.pzc", "无效的图表文件：1111");
}

TEST_F(Commands, ThePrintSheetStoresItsSettingsOnlyWhenConfirmed) {
  // Cancel has to come first: both rounds work on the same chart, and the settings stored by OK
  // would still be there when the Cancel round checks that nothing was stored.
  for (const int button : {IDCANCEL, IDOK}) {
    Choose(ID_CHART_PRINT, [&](DialogUser& user) {
      Inspect(user, "print_sheet_0");
      user.Click(IDC_LAYOUT_FOR_PAGE);
      user.ClickTab(1);
      Inspect(user, "print_sheet_1");
      user.Click(IDC_PRINT_STRETCH);
      user.Type(IDC_LEFT_MARGIN, "11in");
      // A margin is checked when the focus leaves it. After the message the focus is back in the
      // faulty field.
      user.Do([&] { user.Item(IDC_TOP_MARGIN).Focus(); });
      EXPECT_NE(user.DismissMessage(), "");
      EXPECT_EQ(user.FocusedId(), IDC_LEFT_MARGIN);
      // The Cancel round leaves the faulty text as it is, so Cancel must close the sheet without
      // complaining about it.
      if (button == IDOK) user.Type(IDC_LEFT_MARGIN, "2");
      user.Click(button);
    });
    PzChPrintInformationRec settings;
    PzChGetPrintInformation(chart_, &settings);
    EXPECT_EQ(settings.size_mode == PZCH_PRINT_STRETCH, button == IDOK);
    EXPECT_EQ(settings.lay_out_for_page != 0, button == IDOK);
    EXPECT_EQ(std::abs(settings.left_margin - 2) < 0.01, button == IDOK);
  }
}

TEST_F(Commands, ThePrintSheetKeepsAWideMarginThatIsNotEdited) {
  PzChPrintInformationRec settings;
  PzChGetPrintInformation(chart_, &settings);
  settings.right_margin = 25.5f;
  ASSERT_EQ(PzChSetPrintInformation(chart_, &settings), PZCH_OK);
  // The margin is read back because the chart may store it slightly changed. The later comparison
  // is exact and needs the stored value.
  PzChGetPrintInformation(chart_, &settings);
  const float margin = settings.right_margin;
  ASSERT_GT(margin, 25);
  Choose(ID_CHART_PRINT, [&](DialogUser& user) {
    user.ClickTab(1);
    // Another setting on the same tab is changed, so the tab has something to store while the
    // margin is left alone.
    user.Click(IDC_PRINT_STRETCH);
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "");
  });
  PzChGetPrintInformation(chart_, &settings);
  EXPECT_EQ(settings.right_margin, margin);
  EXPECT_EQ(+settings.size_mode, PZCH_PRINT_STRETCH);
}

TEST_F(Commands, ThePrintSheetSetsThePrinterUpAndPrints) {
  if (sizeof(void*) == 4) GTEST_SKIP() << "An emulated program cannot finish a print job.";
  const FilePrinter printer;
  Choose(ID_CHART_PRINT, [&](DialogUser& user) {
    user.ClickTab(2);
    Inspect(user, "print_sheet_2");
    EXPECT_TRUE(user.Item(rad2).IsChecked());
    user.Click(rad1);
    user.ClickTab(0);
    // Zero copies are refused with a message and the sheet stays open. The second Print is
    // accepted and closes the sheet, so the script needs no OK.
    user.Type(IDC_COPIES, "0");
    user.Click(IDC_PRINT);
    EXPECT_NE(user.DismissMessage(), "");
    user.Type(IDC_COPIES, "2");
    user.Click(IDC_PRINT);
  });
  EXPECT_NE(printer.Output().find("Portrait"), std::string::npos);
}

}  // namespace
}  // namespace pz::test
