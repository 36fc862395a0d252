/*
 * Opens the sheets for an axis, its labels and its title on a chart, edits them as a user would
 * and reads the result back through the chart's own calls. Scripts given to Open close the sheet
 * themselves, while those given to Confirm leave the final OK to it. Strings such as "0110" hold
 * one digit for each tab or control asked about, 1 for enabled.
 */
#include "resources/axis_sheets_ids.h"
#include "resources/sheets_ids.h"
#include "support/ui/part_sheet_fixture.h"
#include "ui/framework/host_text.h"

namespace pz::test {
namespace {

class AxisSheets : public PartSheetTest {
 protected:
  // Positions in the axis sheet's row of tabs, as ClickTab takes them. The label and title sheets
  // have tabs of their own.
  enum Tab { kOptionsTab, kGridTab, kScaleTab, kTicksTab };

  struct Scale {
    PzChFlag automatic;
    double minimum, maximum;
    int16_t major, minor;
  };
  Scale ScaleOf(int16_t axis) {
    // Starts from zeros, so a call that fills nothing in leaves no random values for the
    // comparisons.
    Scale scale{};
    PzChGetAxisValueScale(chart_, axis, 0, &scale.automatic, &scale.minimum, &scale.maximum,
                          &scale.major, &scale.minor);
    return scale;
  }
};

TEST_F(AxisSheets, ShowTheScalePageThatSuitsTheAxisAndChangeNothingUnasked) {
  // Each own_control stands for the scale page that suits its axis, and tabs for the pages that
  // apply: a polar axis has only grid and scale, a radar axis only the scale.
  const struct {
    int16_t type, axis;
    int own_control;
    const char* name;
    const char* tabs;
  } kCases[] = {
      {PZCH_TYPE_BAR_2D, PZCH_AXIS_Y, IDC_LOG_BASE, "value_axis", "1111"},
      {PZCH_TYPE_BAR_2D, PZCH_AXIS_X, IDC_LABELS_ON_TICKS, "category_axis", "1111"},
      {PZCH_TYPE_GANTT_2D, PZCH_AXIS_Y, IDC_SKIP_WEEKENDS, "date_axis", "1111"},
      {PZCH_TYPE_XYZ, PZCH_AXIS_Z, IDC_CROSSING_Z, "xyz_axis", "1111"},
      {PZCH_TYPE_POLAR, PZCH_AXIS_X, IDC_MINOR_DIVISIONS, "polar_axis", "0110"},
      {PZCH_TYPE_RADAR, PZCH_AXIS_X, IDC_SHOW_SCALE, "radar_axis", "0010"},
  };
  for (const auto& sheet : kCases) {
    PzChSetChartType(chart_, sheet.type);
    Open(PartKind::kAxis, {.axis = sheet.axis}, [&](DialogUser& user) {
      // Looked up without a tab click, so the sheet has to open on its scale page.
      EXPECT_TRUE(user.Item(sheet.own_control)) << sheet.name;
      user.Click(IDCANCEL);
    });
    LookOnly(PartKind::kAxis, {.axis = sheet.axis}, sheet.name, sheet.tabs);
  }
}

TEST_F(AxisSheets, EditAPercentScaleInPercentAndRefuseAnEmptyRange) {
  // A percent scale stores fractions and shows them times 100: the maximum of 1 reads as 100, and
  // a typed 50 is stored as 0.5.
  PzChSetAxisType(chart_, PZCH_AXIS_Y, 0, PZCH_FALSE, PZCH_SCALE_PERCENT, 10, 0);
  Confirm(PartKind::kAxis, {.axis = PZCH_AXIS_Y}, [&](DialogUser& user) {
    EXPECT_EQ(Enabled(user, {IDC_SCALE_MINIMUM, IDC_PERCENT_BASIS, IDC_LOG_BASE, IDC_UNIFORM_AXES}),
              "0100");
    EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), "100");
    user.Click(IDC_AUTOMATIC_SCALE);
    EXPECT_EQ(user.FocusedId(), IDC_SCALE_MINIMUM);
    // Equal to the maximum, which makes the range empty; OK must refuse it and leave the sheet
    // open for the correction.
    user.Type(IDC_SCALE_MINIMUM, "100");
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "最大值必须大于最小值！");
    user.Type(IDC_SCALE_MINIMUM, "50");
    user.Type(IDC_MAJOR_DIVISIONS, "2");
  });
  const Scale scale = ScaleOf(PZCH_AXIS_Y);
  EXPECT_EQ(std::tie(scale.automatic, scale.minimum, scale.maximum, scale.major),
            std::tuple(0, 0.5, 1, 2));

  // The X axis crosses that one.
  Confirm(PartKind::kAxis, {.axis = PZCH_AXIS_X}, [](DialogUser& user) {
    user.Click(IDC_AUTOMATIC_CROSSING);
    // The crossing is a place on the Y scale, so it is entered in that axis's percent and 75 is
    // stored as 0.75.
    user.Type(IDC_CROSSING, "75");
  });
  PzChFlag automatic, only;
  double crossing;
  PzChGetAxisIntersection(chart_, PZCH_AXIS_X, 0, &automatic, &crossing, &only);
  EXPECT_EQ(std::tie(automatic, crossing), std::tuple(0, 0.75));
}

TEST_F(AxisSheets, LetAScaleBecomeAutomaticWhateverItsEditsHold) {
  PzChSetAxisValueScale(chart_, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, 10, 5, 1);
  Confirm(PartKind::kAxis, {.axis = PZCH_AXIS_Y}, [](DialogUser& user) {
    // 99 is above the maximum of 10 and would be refused on a fixed scale. Once the scale is
    // automatic, the edits no longer count and OK raises no message.
    user.Type(IDC_SCALE_MINIMUM, "99");
    user.Click(IDC_AUTOMATIC_SCALE);
    EXPECT_EQ(user.DismissMessage(), "");
  });
  EXPECT_TRUE(ScaleOf(PZCH_AXIS_Y).automatic);
}

TEST_F(AxisSheets, StoreTicksGridsAndDateFormats) {
  PzChSetChartType(chart_, PZCH_TYPE_GANTT_2D);
  Confirm(PartKind::kAxis, {.axis = PZCH_AXIS_Y}, [](DialogUser& user) {
    user.Click(IDC_AUTOMATIC_SCALE);
    // Item 0 stores an empty format for label level 1, and item 5 below stores "mmm-yy" for level
    // 2.
    user.Choose(IDC_DAY_FORMAT, 0);
    user.Choose(IDC_MONTH_FORMAT, 5);
    user.ClickTab(kGridTab);
    user.Choose(IDC_MAJOR_GRID_STYLE, PZCH_PEN_DASH);
    user.ClickTab(kTicksTab);
    // Without ticks their length has no use and is disabled; choosing inside ticks makes it
    // available again for the entries below.
    user.Click(IDC_TICKS_NONE);
    EXPECT_FALSE(user.Item(IDC_TICK_LENGTH).IsEnabled());
    user.Click(IDC_TICKS_INSIDE);
    // Too long, so OK brings a message and the sheet stays open; 7.5 then goes through with the OK
    // that Confirm presses.
    user.Type(IDC_TICK_LENGTH, "80");
    user.Click(IDOK);
    EXPECT_NE(user.DismissMessage(), "");
    user.Type(IDC_TICK_LENGTH, "7.5");
  });
  float length;
  int16_t style;
  PzChGetAxisTicks(chart_, PZCH_AXIS_Y, 0, &length, &style);
  EXPECT_EQ(std::tie(length, style), std::tuple(7.5, PZCH_TICKS_INSIDE));
  PzPenRec major, minor;
  PzChGetAxisGrid(chart_, PZCH_AXIS_Y, 0, &major, &minor);
  // The plus makes a copy, so the macro binds its reference to a temporary and not to a member of
  // the record.
  EXPECT_EQ(+major.style, PZCH_PEN_DASH);
  EXPECT_EQ(ReadHostText(PzChGetAxisLabelFormatString, chart_, PZCH_AXIS_Y, 0, 1), "");
  EXPECT_EQ(ReadHostText(PzChGetAxisLabelFormatString, chart_, PZCH_AXIS_Y, 0, 2), "mmm-yy");
}

TEST_F(AxisSheets, EditOneLevelOfLabels) {
  PzChSetChartType(chart_, PZCH_TYPE_BAR_3D);
  LookOnly(PartKind::kAxisLabel, {.axis = PZCH_AXIS_X, .level = 1}, "axis_label", "1111");
  for (const int16_t axis : {PZCH_AXIS_X, PZCH_AXIS_Y}) {
    Confirm(PartKind::kAxisLabel, {.axis = axis, .level = 1}, [&](DialogUser& user) {
      user.ClickTab(1);
      // While the layout is automatic, the text direction is disabled for both axes; upright
      // labels are offered for the X axis only. Switching the automatic layout off is what makes
      // the direction clickable below.
      EXPECT_EQ(Enabled(user, {IDC_TEXT_UP, IDC_UPRIGHT_LABELS}),
                axis == PZCH_AXIS_X ? "01" : "00");
      user.Click(IDC_AUTOMATIC_LAYOUT);
      user.Click(IDC_TEXT_UP);
      user.ClickTab(3);
      user.Type(IDC_FORMAT_CODE, "0.0");
    });
  }
  PzChFlag automatic, upright;
  PzTextLayoutRec layout;
  PzChGetAxisLabelTextLayout(chart_, PZCH_AXIS_Y, 0, 1, &automatic, &upright, &layout);
  EXPECT_EQ(std::tuple(automatic, +layout.orientation), std::tuple(0, PZCH_TEXT_UP));
  EXPECT_EQ(ReadHostText(PzChGetAxisLabelFormatString, chart_, PZCH_AXIS_Y, 0, 1), "0.0");
}

TEST_F(AxisSheets, OfferATitlesLookOnlyWhileItIsVisible) {
  const std::string long_title(600, 'x');
  PzChSetAxisTitleVisible(chart_, PZCH_AXIS_Y, 0, PZCH_FALSE);
  PzChSetAxisTitle(chart_, PZCH_AXIS_Y, 0, long_title.c_str());
  Confirm(PartKind::kAxisTitle, {.axis = PZCH_AXIS_Y}, [&](DialogUser& user) {
    // Three tabs and one button: with the title hidden, only the first tab is enabled.
    EXPECT_EQ(Tabs(user) + Enabled(user, {IDC_TEXT_UP}), "1000");
    // The title has 600 characters, and the edit must show it uncut.
    EXPECT_EQ(user.Text(IDC_TEXT), long_title);
    user.Click(IDC_VISIBLE);
    user.Type(IDC_TEXT, "Sales");
  });
  EXPECT_EQ(ReadHostText(PzChGetAxisTitle, chart_, PZCH_AXIS_Y, 0), "Sales");
  // Comes after the edit on purpose: all three tabs are enabled only now that the title is
  // visible.
  LookOnly(PartKind::kAxisTitle, {.axis = PZCH_AXIS_Y}, "axis_title", "111");
}

}  // namespace
}  // namespace pz::test
