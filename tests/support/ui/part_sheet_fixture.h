#pragma once

#include "chart/dialog_table.h"
#include "support/ui/sheet_fixture.h"

namespace pz::test {

// For the sheets of parts that have numbers, which are opened through the table of entries.
class PartSheetTest : public ChartDialogTest {
 protected:
  void Open(PartKind kind, PzDialogTarget target, const Script& script,
            StartPage page = StartPage::kFirst) {
    PzChLayout(chart_);
    DialogUser::Run(
        [&] {
          ChartUiDLL::Table().SheetOf(kind)({chart_.Window(), chart_}, target, page);
        },
        script);
  }

  // The same, ending with OK.
  void Confirm(PartKind kind, PzDialogTarget target, const Script& script) {
    Open(kind, target, [&](DialogUser& user) {
      script(user);
      user.Click(IDOK);
    });
  }

  // A 1 for each tab that is enabled, and a 0 for each that is not.
  static std::string Tabs(DialogUser& user) {
    std::string tabs;
    while (const PzHwnd tab = user.Item(IDC_FIRST_TAB + tabs.size())) tabs += '0' + tab.IsEnabled();
    return tabs;
  }
  static std::string Enabled(DialogUser& user, std::initializer_list<int> ids) {
    std::string states;
    for (const int id : ids) states += '0' + user.Item(id).IsEnabled();
    return states;
  }

  // Visits and inspects every tab that is enabled, and confirms. The chart must look as it did.
  void LookOnly(PartKind kind, PzDialogTarget target, const std::string& name,
                const std::string& tabs) {
    const auto before = PictureOf(chart_);
    Confirm(kind, target, [&](DialogUser& user) {
      EXPECT_EQ(Tabs(user), tabs) << name;
      for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        if (tabs[tab] == '0') continue;
        user.ClickTab(tab);
        Inspect(user, name + "_" + std::to_string(tab));
      }
    });
    EXPECT_TRUE(PictureOf(chart_) == before) << name;
  }
};

}  // namespace pz::test
