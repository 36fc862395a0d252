/*
 * Drives the property sheets for a chart's series, data points, series labels and point labels,
 * then reads the chart back through its C API. A test prepares chart_, hands a script of clicks
 * and typing to Confirm or Open, and compares the stored attributes afterwards. LookOnly checks a
 * sheet's tabs without a script. Strings of 1 and 0 give tabs or controls in a fixed order, so
 * their digits depend on the order of the tabs or of the listed ids.
 */
#include "resources/series_sheets_ids.h"
#include "resources/sheets_ids.h"
#include "support/ui/part_sheet_fixture.h"
#include "ui/controls/color_picker.h"
#include "ui/framework/host_text.h"

namespace pz::test {
namespace {

// Unary plus turns small integer channels into int values, so they compare with literals such as
// (1, 2, 3) and print as numbers.
auto Rgb(const PzColorRec& color) { return std::tuple(+color.red, +color.green, +color.blue); }

class SeriesSheets : public PartSheetTest {
 protected:
  // The values are zero-based positions handed to ClickTab on the series sheet, so the order must
  // match its tabs. Point and label sheets have other tabs, and their tests pass plain numbers.
  enum Tab { kOptionsTab, kFillTab, kLineTab, kMarkerTab, kStatisticsTab, kGuideLinesTab };
  static constexpr PzDialogTarget kSeries{.series = 1};
  // IsCustom and the tests' read-backs repeat series 1 and point 3 as literals; change them
  // together with this target.
  static constexpr PzDialogTarget kPoint{.series = 1, .point = 3};
  static constexpr int kSomeColor = CColorPicker::kFirstCell + 10;

  struct Look {
    PzBrushRec brush;
    PzPenRec edge;
    PzMarkerRecEx marker;
  };
  // Point 0 stands for the series as a whole here: tests read it after editing the series and read
  // 3 after editing kPoint.
  Look LookOf(int16_t point) {
    Look look{};
    PzChGetPointAttributesEx(chart_, 1, point, &look.brush, &look.edge, &look.marker);
    return look;
  }
  // Taking the query as a pointer lets one helper serve both points and point labels, whose
  // queries share this signature. The flag starts at 0, so a query that writes nothing reads as
  // not custom.
  bool IsCustom(decltype(&PqChIsCustomPoint) ask) {
    PzChFlag custom = 0;
    ask(chart_, 1, 3, &custom);
    return custom;
  }
};

TEST_F(SeriesSheets, OfferTheTabsOfTheSeriesTypeAndChangeNothingUnasked) {
  const std::tuple<int16_t, const char*, const char*> kCases[] = {
      {PZCH_TYPE_BAR_2D, "bar_series", "110100"},     {PZCH_TYPE_LINE_2D, "line_series", "101111"},
      {PZCH_TYPE_LINE_3D, "ribbon_series", "111101"}, {PZCH_TYPE_PIE_2D, "pie_series", "110000"},
      {PZCH_TYPE_HI_LO, "stock_series", "101000"},
  };
  for (const auto& [type, name, tabs] : kCases) {
    PzChSetChartType(chart_, type);
    LookOnly(PartKind::kSeries, kSeries, name, tabs);
  }
}

TEST_F(SeriesSheets, EditBarsInPercentAndSmoothingOnlyForLines) {
  PzChSetChartType(chart_, PZCH_TYPE_BAR_3D);
  Confirm(PartKind::kSeries, kSeries, [](DialogUser& user) {
    EXPECT_EQ(
        Enabled(user, {IDC_BAR_SIDES, IDC_SMOOTHING_TYPE, IDC_GAIN_COLOR, IDC_SECONDARY_AXIS}),
        "1001");
    // The limit is 10000, so 20000 makes OK show a message and leaves the sheet open for the
    // script to continue. The following 50 is a percentage and is read back as the ratio 0.5,
    // which a float holds exactly.
    user.Type(IDC_BAR_TOP_RATIO, "20000");
    user.Click(IDOK);
    EXPECT_NE(user.DismissMessage().find("10000"), std::string::npos);
    user.Type(IDC_BAR_TOP_RATIO, "50");
    user.Click(IDC_HIDE_SERIES);
  });
  int16_t sides, excluded, hidden, position, order;
  float ratio;
  PzChGetSeriesBarAttributes(chart_, 1, &sides, &ratio);
  PzChGetSeriesPosition(chart_, 1, &excluded, &hidden, &position, &order);
  EXPECT_EQ(std::tie(ratio, excluded, hidden), std::tuple(0.5, 0, PZCH_TRUE));
}

TEST_F(SeriesSheets, StartALineOnItsOwnPageAndStoreItsCompanions) {
  PzChSetChartType(chart_, PZCH_TYPE_LINE_2D);
  const Look before = LookOf(0);
  Open(
      PartKind::kSeries, kSeries,
      [](DialogUser& user) {
        // No tab is clicked first: although the sheet is opened with StartPage::kFill, a line
        // series should begin on the page holding its line colour.
        user.Pick(IDC_LINE_COLOR, kSomeColor);
        user.ClickTab(kStatisticsTab);
        EXPECT_EQ(Enabled(user, {IDC_STAT_MEAN_STYLE, IDC_STAT_COLOR}), "00");
        user.Click(IDC_STAT_MEAN);
        EXPECT_EQ(user.FocusedId(), IDC_STAT_MEAN_STYLE);
        // With no pen the colour has nothing to apply to and is disabled, but the style stays
        // enabled so that another can be chosen, as the next choice does.
        user.Choose(IDC_STAT_MEAN_STYLE, PZCH_PEN_NONE);
        EXPECT_EQ(Enabled(user, {IDC_STAT_MEAN_STYLE, IDC_STAT_COLOR}), "10");
        user.Choose(IDC_STAT_MEAN_STYLE, PZCH_PEN_DOT);
        user.ClickTab(kGuideLinesTab);
        user.Click(IDC_SHOW_GUIDE_LINES);
        user.Click(IDOK);
      },
      StartPage::kFill);

  PzPenRec pen;
  int16_t lines, style, guides;
  PzChGetSeriesPen(chart_, 1, &pen);
  PzChGetSeriesStatLines(chart_, 1, &lines);
  PzChGetSeriesStatLinesStyle(chart_, 1, PZCH_STAT_MEAN, &style);
  PzChGetSeriesGuideLines(chart_, 1, PZCH_AXIS_X, &guides);
  EXPECT_NE(Rgb(pen.color), Rgb(before.brush.foreground));
  // A line's colour is stored twice, in the series pen and in the fill foreground of point 0, and
  // the two must agree.
  EXPECT_EQ(Rgb(LookOf(0).brush.foreground), Rgb(pen.color));
  EXPECT_EQ(std::tie(lines, style, guides), std::tuple(PZCH_STAT_MEAN, PZCH_PEN_DOT, PZCH_TRUE));
}

TEST_F(SeriesSheets, GiveTheFillsColourToTheLine) {
  const Look before = LookOf(0);
  Confirm(PartKind::kSeries, kSeries, [](DialogUser& user) {
    user.ClickTab(kFillTab);
    user.Type(IDC_PICTURE_FILE, std::string(300, 'x'));
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "无法打开文件");
    // The name must be emptied again, or the unopenable file would also block the OK that ends the
    // sheet.
    user.Type(IDC_PICTURE_FILE, "");
    user.Pick(IDC_FILL_COLOR, kSomeColor);
  });
  EXPECT_NE(Rgb(LookOf(0).brush.foreground), Rgb(before.brush.foreground));
}

TEST_F(SeriesSheets, KeepAMarkersFillUntilItsColourIsChanged) {
  PzChSetChartType(chart_, PZCH_TYPE_LINE_2D);
  Look look = LookOf(3);
  look.marker.marker.shown = PZCH_TRUE;
  // An arbitrary colour unlike the marker's own shows whether editing only the size leaves the
  // fill alone. Picking a marker colour later must overwrite it with the pen's colour.
  look.marker.fill_color = {1, 2, 3};
  PzChSetPointAttributesEx(chart_, 1, 3, &look.brush, &look.edge, &look.marker);
  Confirm(PartKind::kDataPoint, kPoint, [](DialogUser& user) {
    EXPECT_EQ(Tabs(user), "101");
    EXPECT_FALSE(IsWindowVisible(user.Item(IDC_AUTOMATIC_MARKER).Handle()));
    user.Type(IDC_MARKER_SIZE, "20");
  });
  EXPECT_EQ(+LookOf(3).marker.marker.size, 20);
  EXPECT_EQ(Rgb(LookOf(3).marker.fill_color), std::tuple(1, 2, 3));

  Confirm(PartKind::kDataPoint, kPoint,
          [](DialogUser& user) { user.Pick(IDC_MARKER_COLOR, kSomeColor); });
  EXPECT_EQ(Rgb(LookOf(3).marker.fill_color), Rgb(LookOf(3).marker.marker.pen.color));
}

TEST_F(SeriesSheets, KeepAMarkerLargerThanTheyShowUntilItIsEdited) {
  PzChSetChartType(chart_, PZCH_TYPE_LINE_2D);
  Look look = LookOf(3);
  look.marker.marker.shown = PZCH_TRUE;
  look.marker.marker.size = 8000.5f;
  PzChSetPointAttributesEx(chart_, 1, 3, &look.brush, &look.edge, &look.marker);
  // Stops here if the chart itself does not keep 8000.5, so that a later mismatch can only come
  // from the sheet.
  ASSERT_EQ(+LookOf(3).marker.marker.size, 8000.5f);
  Confirm(PartKind::kDataPoint, kPoint, [](DialogUser& user) {
    user.ClickTab(2);
    // Two clicks restore the check box, so the page has been used but the size was never edited
    // and must not be rewritten from what the control shows.
    user.Click(IDC_SHOW_MARKER);
    user.Click(IDC_SHOW_MARKER);
  });
  EXPECT_EQ(+LookOf(3).marker.marker.size, 8000.5f);
}

TEST_F(SeriesSheets, GiveAPointALookOfItsOwnAndTakeItAway) {
  Confirm(PartKind::kDataPoint, kPoint, [](DialogUser& user) {
    EXPECT_EQ(Tabs(user), "100");
    // The check box toggles: this click detaches the point from the series, which alone makes it
    // custom and opens the other tabs. The same click in the later script attaches it again.
    user.Click(IDC_USE_SERIES_DEFAULTS);
  });
  EXPECT_TRUE(IsCustom(PqChIsCustomPoint));
  LookOnly(PartKind::kDataPoint, kPoint, "point", "111");
  Confirm(PartKind::kDataPoint, kPoint, [](DialogUser& user) {
    user.ClickTab(0);
    user.Click(IDC_USE_SERIES_DEFAULTS);
  });
  EXPECT_FALSE(IsCustom(PqChIsCustomPoint));
  // A data-point sheet without a point number addresses the points together, so the tab with the
  // series defaults is not offered.
  LookOnly(PartKind::kDataPoint, kSeries, "all_points", "011");
}

TEST_F(SeriesSheets, SelectTheChartWhenTheSeriesLabelIsGone) {
  PzChSetChartType(chart_, PZCH_TYPE_LINE_2D);
  const auto selected = [&] {
    int16_t kind = -1, index[4];
    PzChGetSelectedPart(chart_, &kind, index, index + 1, index + 2, index + 3);
    return kind;
  };
  // Starting from the plot ensures that a selected chart at the end results from removing the
  // label.
  PzChSelectPart(chart_, PZCH_PART_PLOT, 0, 0, 0, 0);
  Confirm(PartKind::kSeriesLabel, kSeries, [](DialogUser& user) {
    // Four tab digits are followed by one for the elbow: without a label only the first tab is
    // offered and the elbow is disabled.
    EXPECT_EQ(Tabs(user) + Enabled(user, {IDC_LEADER_ELBOW}), "10000");
    user.Click(IDC_LABEL_CENTER);
  });
  EXPECT_NE(selected(), PZCH_PART_CHART);
  LookOnly(PartKind::kSeriesLabel, kSeries, "series_label", "1111");
  Confirm(PartKind::kSeriesLabel, kSeries, [](DialogUser& user) { user.Click(IDC_LABEL_NONE); });
  EXPECT_EQ(selected(), PZCH_PART_CHART);
}

TEST_F(SeriesSheets, OfferThePointLabelLocationsOfTheSeriesType) {
  const std::pair<int16_t, const char*> kCases[] = {
      {PZCH_TYPE_BAR_2D, "11000"}, {PZCH_TYPE_XY, "10100"}, {PZCH_TYPE_PIE_2D, "00011"}};
  for (const auto& [type, offered] : kCases) {
    PzChSetChartType(chart_, type);
    // The init-capture copies the string pointer because C++17 does not allow a structured binding
    // to be captured directly.
    Confirm(PartKind::kPointLabel, kSeries, [offered = offered](DialogUser& user) {
      EXPECT_EQ(Enabled(user, {IDC_LABEL_ABOVE, IDC_LABEL_BASE, IDC_LABEL_LEFT, IDC_LABEL_INSIDE,
                               IDC_LABEL_OUTSIDE}),
                offered);
    });
  }
}

TEST_F(SeriesSheets, GiveAPointItsOwnTextAndKeepLongFormats) {
  // The format is a 0 and a quoted run of 100 letters, 103 characters in total. It is set on index
  // 0 and must reach point 3 uncut once that point gets its own label.
  const std::string long_format = "0\"" + std::string(100, 'x') + "\"";
  ASSERT_EQ(PzChSetPointLabelFormatStrings(chart_, 1, 0, "0", long_format.c_str()), PZCH_OK);
  Confirm(PartKind::kPointLabel, kPoint, [](DialogUser& user) {
    EXPECT_EQ(Tabs(user) + Enabled(user, {IDC_LABEL_NONE}), "1000000");
    user.Click(IDC_USE_SERIES_DEFAULTS);
    user.Click(IDC_LABEL_ABOVE);
    user.ClickTab(1);
    user.Click(IDC_CUSTOM_TEXT);
    // Custom text replaces the value components, so their box is disabled and the stored
    // components become 0.
    EXPECT_EQ(Enabled(user, {IDC_SHOW_VALUE, IDC_TEXT}), "01");
    user.Type(IDC_TEXT, "Peak");
  });
  int16_t location, custom, components, leader;
  PzChGetPointLabelAttributes(chart_, 1, 3, &location, &custom, &components, &leader);
  EXPECT_EQ(std::tuple(location, custom != 0, components), std::tuple(PZCH_LABEL_ABOVE, true, 0));
  EXPECT_EQ(ReadHostText(PzChGetPointLabel, chart_, 1, 3), "Peak");
  char value[200], percent[200];
  PzChGetPointLabelFormatStrings(chart_, 1, 3, value, sizeof value, percent, sizeof percent);
  EXPECT_EQ(percent, long_format);

  LookOnly(PartKind::kPointLabel, kPoint, "point_label", "111111");
  Confirm(PartKind::kPointLabel, kPoint, [](DialogUser& user) {
    user.ClickTab(0);
    user.Click(IDC_USE_SERIES_DEFAULTS);
  });
  EXPECT_FALSE(IsCustom(PqChIsCustomPointLabel));
}

}  // namespace
}  // namespace pz::test
