#pragma once

#include "resources/dialogs_ids.h"
#include "support/hosted_chart.h"
#include "support/ui/dialog_layout.h"
#include "support/ui/dialog_user.h"
#include "ui/dialog_entries.h"

namespace pz::test {

// A host's chart whose dialogs are reached as a user would reach them.
class ChartDialogTest : public testing::Test {
 protected:
  using Script = std::function<void(DialogUser&)>;

  ChartDialogTest() { PzFillDialogTable(); }

  // Activates the part, and works its sheet.
  void Edit(int16_t kind, const Script& script) {
    PzChSelectPart(chart_, kind, 0, 0, 0, 0);
    DialogUser::Run([&] { EXPECT_EQ(PzChActivateSelection(chart_), PZCH_OK); }, script);
  }

  // Checks the layout of the dialog in front, and leaves a picture of it in the build folder.
  static void Inspect(DialogUser& user, const std::string& name) {
    EXPECT_EQ(LayoutFaults(user.Dialog()), "") << name;
    user.Screenshot(name);
  }

  HostedChart chart_;
};

}  // namespace pz::test
