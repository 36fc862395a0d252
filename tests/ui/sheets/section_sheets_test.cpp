// The sheets of the chart and its sections, and with them the pages that other sheets share.

#include "foundation/format/format_group.h"
#include "resources/sheets_ids.h"
#include "support/local_text.h"
#include "support/ui/sheet_fixture.h"
#include "ui/controls/color_picker.h"
#include "ui/framework/tab_sheet.h"
#include "ui/sheets/format_catalog.h"
#include "ui/sheets/format_code_page.h"
// This needs the above.
#include <dlgs.h>

namespace pz::test {
namespace {

class SectionSheets : public ChartDialogTest {
 protected:
  enum TitleTab { kBackdropTab, kTextTab, kFontTab, kPositionTab };

  PzBackdropRec Backdrop() {
    PzBackdropRec backdrop;
    PzChGetChartBackdrop(chart_, &backdrop);
    return backdrop;
  }
};

TEST_F(SectionSheets, VisitingEveryTabAndConfirmingChangesNothing) {
  PzBackdropRec backdrop = Backdrop();
  backdrop.shadow.style = PZCH_SHADOW_DROP;
  backdrop.shadow.offset_x = -3;
  backdrop.shadow.offset_y = -1.25;
  backdrop.frame = {.style = PZCH_FRAME_DOUBLE, .width = 0.75};
  backdrop.fill.style = PZCH_FILL_GRADIENT;
  backdrop.fill.gradient = {PZCH_GRADIENT_VERTICAL, {10, 200, 30}, {250, 250, 0}};
  const PzFontRec font{"No such face", 10.5, PZCH_FONT_ITALIC, 0, 1, 2, 3};
  const PzFRectRec rect{{0.123f, 0.456f}, {2.001f, 1.777f}};
  PzChSetChartBackdrop(chart_, &backdrop);
  PzChSetTitleBackdrop(chart_, &backdrop);
  PzChSetTitle(chart_, "Two\nlines");
  for (auto set : {PzChSetTitleFont, PzChSetFootnoteFont, PzChSetLegendFont}) set(chart_, &font);
  PzChSetTitleLocation(chart_, 1, PZCH_LOCATION_CUSTOM, &rect);
  PzChSetFootnote(chart_, "Source");
  PzChSetLegendLocation(chart_, PZCH_TRUE, PZCH_LOCATION_RIGHT, &rect);
  // Files also hold where the texts were last drawn.
  const auto painted_state = [&] {
    UpdateWindow(chart_.Window());
    return SavedBytes(chart_);
  };
  const std::string before = painted_state();

  const struct {
    int16_t kind;
    int tabs;
    const char* name;
  } kSheets[] = {{PZCH_PART_CHART, 2, "chart"},
                 {PZCH_PART_TITLE, 4, "title"},
                 {PZCH_PART_FOOTNOTE, 4, "footnote"},
                 {PZCH_PART_LEGEND, 3, "legend"}};
  for (const auto& sheet : kSheets) {
    Edit(sheet.kind, [&](DialogUser& user) {
      EXPECT_TRUE(user.Item(IDC_SHADOW)) << "opens on the backdrop";
      for (int tab = 0; tab < sheet.tabs; ++tab) {
        user.ClickTab(tab);
        Inspect(user, sheet.name + std::string("_sheet_") + std::to_string(tab));
      }
      user.Click(IDOK);
    });
    EXPECT_EQ(chart_.CountEvents(PZCH_EVENT_CHANGES_APPLIED), 1) << sheet.name;
    EXPECT_TRUE(painted_state() == before) << sheet.name;
  }
}

TEST_F(SectionSheets, KeepWhatAHostSetBeyondTheirRangesUntilTheUserEditsIt) {
  PzChSetChartType(chart_, PZCH_TYPE_BAR_3D);
  PzBackdropRec backdrop = Backdrop();
  backdrop.frame = {.style = PZCH_FRAME_SINGLE, .width = 100.3f};
  backdrop.shadow = {.style = PZCH_SHADOW_DROP, .offset_x = 100.25f, .offset_y = -90.5f};
  for (auto set : {PzChSetChartBackdrop, PzChSetTitleBackdrop, PzChSetFootnoteBackdrop,
                   PzChSetLegendBackdrop, PzChSetPlotBackdrop}) {
    ASSERT_EQ(set(chart_, &backdrop), PZCH_OK);
  }
  ASSERT_EQ(PzChSetAxisTitleBackdrop(chart_, PZCH_AXIS_Y, 0, &backdrop), PZCH_OK);
  PzChSetAxisTitleVisible(chart_, PZCH_AXIS_Y, 0, PZCH_TRUE);
  PzChSetTitle(chart_, "Title");
  PzChSetFootnote(chart_, "Footnote");
  const PzFRectRec nowhere{};
  PzChSetLegendLocation(chart_, PZCH_TRUE, PZCH_LOCATION_RIGHT, &nowhere);
  // A font without a face would be given one.
  const PzFontRec font{"Face", 10.5};
  for (auto set : {PzChSetTitleFont, PzChSetFootnoteFont, PzChSetLegendFont}) set(chart_, &font);
  PzChSetAxisTitleFont(chart_, PZCH_AXIS_Y, 0, &font);
  const PzBrushRec brush{PZCH_BRUSH_SOLID, {0, 200, 0, 0}};
  const PzPenRec pen{PZCH_PEN_SOLID};
  PzChSetBaseAttributes(chart_, 96.5f, &brush, &pen);
  PzChSetWallAttributes(chart_, 700.25f, &brush, &pen);
  PzChSetAmbientLight(chart_, -0.5f);
  const PzLightRec aside{1, 2, 7, 0.75f};
  PzChAddLight(chart_, &aside);
  const auto painted_state = [&] {
    UpdateWindow(chart_.Window());
    return SavedBytes(chart_);
  };
  const std::string before = painted_state();

  const struct {
    int16_t kind, index;
    const char* name;
  } kSheets[] = {{PZCH_PART_CHART, 0, "chart"},       {PZCH_PART_TITLE, 0, "title"},
                 {PZCH_PART_FOOTNOTE, 0, "footnote"}, {PZCH_PART_LEGEND, 0, "legend"},
                 {PZCH_PART_PLOT, 0, "plot"},         {PZCH_PART_AXIS_TITLE, PZCH_AXIS_Y, "axis"}};
  for (const auto& sheet : kSheets) {
    for (const bool visit_tabs : {false, true}) {
      PzChSelectPart(chart_, sheet.kind, sheet.index, 0, 0, 0);
      DialogUser::Run([&] { EXPECT_EQ(PzChActivateSelection(chart_), PZCH_OK); },
                      [&](DialogUser& user) {
                        for (int tab = 0; visit_tabs && user.Item(IDC_FIRST_TAB + tab); ++tab) {
                          if (user.Item(IDC_FIRST_TAB + tab).IsEnabled()) user.ClickTab(tab);
                        }
                        user.Click(IDOK);
                        EXPECT_EQ(user.DismissMessage(), "") << sheet.name;
                      });
      EXPECT_TRUE(painted_state() == before) << sheet.name << (visit_tabs ? " shown" : "");
    }
  }

  Edit(PZCH_PART_TITLE, [](DialogUser& user) {
    EXPECT_EQ(user.Text(IDC_FRAME_WIDTH), "100.30磅");
    user.Type(IDC_FRAME_WIDTH, "100.31");
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "有效的范围是从 0.00磅 到 72.00磅");
    EXPECT_EQ(user.FocusedId(), IDC_FRAME_WIDTH);
    user.Type(IDC_SHADOW_OFFSET, "72");
    user.Type(IDC_FRAME_WIDTH, "72");
    user.Click(IDOK);
  });
  PzChGetTitleBackdrop(chart_, &backdrop);
  EXPECT_EQ(std::tuple(backdrop.frame.width, backdrop.shadow.offset_x, backdrop.shadow.offset_y),
            std::tuple(72.f, 72.f, 72.f));
}

TEST_F(SectionSheets, AnEditedCornerMeetsTheSizeBesideIt) {
  PzIPointRec twips{};
  PzChGetChartTwips(chart_, &twips);
  // The test's locale measures in centimetres.
  const float height = twips.y / 1440.f * 2.54f;
  const PzFRectRec rect{{0.1f, 0.1f}, {1.1f, height - 0.3f}};
  ASSERT_EQ(PzChSetTitleLocation(chart_, 1, PZCH_LOCATION_CUSTOM, &rect), PZCH_OK);
  Edit(PZCH_PART_TITLE, [&](DialogUser& user) {
    user.ClickTab(kPositionTab);
    user.Type(IDC_TOP, "1");
    user.Click(IDOK);
    EXPECT_TRUE(user.DismissMessage().starts_with("有效的范围是从 0.00厘米 到 "));
    EXPECT_EQ(user.FocusedId(), IDC_HEIGHT);
    user.Type(IDC_HEIGHT, "2");
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "");
  });
  PzFRectRec stored;
  int16_t visible, location;
  PzChGetTitleLocation(chart_, &visible, &location, &stored);
  EXPECT_NEAR(stored.min.y, 1, 0.01);
  EXPECT_NEAR(stored.max.y, 3, 0.01);
}

TEST_F(SectionSheets, OptionsShowPartsAndResetAtOnce) {
  PzChSetChartType(chart_, PZCH_TYPE_BAR_3D);
  const auto legend_visible = [&] {
    int16_t visible, location;
    PzFRectRec rect;
    PzChGetLegendLocation(chart_, &visible, &location, &rect);
    return visible != 0;
  };
  Edit(PZCH_PART_CHART, [&](DialogUser& user) {
    user.ClickTab(0);
    for (int id : {IDC_SHOW_LEGEND, IDC_SERIES_IN_ROWS, IDC_TEXT_FOR_SCREEN, IDC_APPLY})
      user.Click(id);
    EXPECT_TRUE(legend_visible());
    EXPECT_TRUE(WordOf(PzChGetDataSeriesInRows, chart_));
    EXPECT_EQ(WordOf(PzChGetTextLengthType, chart_), PZCH_MEASURE_FOR_SCREEN);
    user.Click(IDC_RESET_CHART);
    EXPECT_FALSE(user.Item(IDC_SERIES_IN_ROWS).IsChecked());
    user.Click(IDC_SHOW_LEGEND);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(legend_visible());
  EXPECT_EQ(WordOf(PzChGetChartType, chart_), PZCH_TYPE_BAR_3D);
  EXPECT_EQ(chart_.CountEvents(PZCH_EVENT_CHANGES_APPLIED), 2);
}

TEST_F(SectionSheets, BackdropTakesFillFrameAndShadowWithinTheirRanges) {
  Edit(PZCH_PART_CHART, [&](DialogUser& user) {
    for (int id : {IDC_FILL_COLOR, IDC_GRADIENT_STYLE, IDC_FRAME_WIDTH, IDC_SHADOW_OFFSET})
      EXPECT_FALSE(user.Item(id).IsEnabled()) << id;
    user.Click(IDC_FILL_WITH_GRADIENT);
    user.Choose(IDC_GRADIENT_STYLE, PZCH_GRADIENT_ELLIPSES);
    user.Pick(IDC_FILL_SECOND_COLOR, CColorPicker::kFirstCell + 10);
    user.Choose(IDC_FRAME_STYLE, PZCH_FRAME_DOUBLE);
    user.Click(IDC_SHADOW);
    EXPECT_EQ(user.FocusedId(), IDC_SHADOW_OFFSET);
    user.Type(IDC_SHADOW_OFFSET, "-2.5");
    user.Type(IDC_FRAME_WIDTH, "73");
    user.Click(IDOK);
    EXPECT_NE(user.DismissMessage().find("72"), std::string::npos);
    EXPECT_EQ(user.FocusedId(), IDC_FRAME_WIDTH);
    user.Type(IDC_FRAME_WIDTH, "1.5");
    user.Click(IDOK);
  });
  const PzBackdropRec backdrop = Backdrop();
  EXPECT_EQ(+backdrop.fill.style, PZCH_FILL_GRADIENT);
  EXPECT_EQ(+backdrop.fill.gradient.style, PZCH_GRADIENT_ELLIPSES);
  EXPECT_NE(PqChGetInitColorRef(&backdrop.fill.gradient.to), 0u);
  EXPECT_EQ(+backdrop.frame.style, PZCH_FRAME_DOUBLE);
  EXPECT_EQ(+backdrop.frame.width, 1.5);
  EXPECT_EQ(+backdrop.shadow.style, PZCH_SHADOW_DROP);
  EXPECT_EQ(backdrop.shadow.offset_x + backdrop.shadow.offset_y, -5);
}

TEST_F(SectionSheets, APictureIsTypedPastedOrCleared) {
  PzChWritePictureToFile(chart_, "typed.bmp", PZCH_MAKE_BITMAP, 0);
  ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard());
  Edit(PZCH_PART_CHART, [&](DialogUser& user) {
    user.Click(IDC_PICTURE_PASTE);
    EXPECT_EQ(user.DismissMessage(), "没有可以粘贴的对象");
    for (const std::string& name : {std::string("missing.bmp"), std::string(300, 'x')}) {
      user.Type(IDC_PICTURE_FILE, name);
      user.Click(IDOK);
      EXPECT_EQ(user.DismissMessage(), "无法打开文件");
    }
    user.Type(IDC_PICTURE_FILE, "typed.bmp");
    user.Click(IDC_PICTURE_TILE);
    user.Click(IDC_APPLY);
    EXPECT_EQ(user.Text(IDC_PICTURE_FILE), "typed.bmp");
    Inspect(user, "backdrop_with_picture");
    EXPECT_EQ(+Backdrop().fill.picture.placement, PZCH_PLACE_TILE);

    PzChEditCopy(chart_);
    user.Click(IDC_PICTURE_PASTE);
    EXPECT_EQ(user.Text(IDC_PICTURE_FILE), "<从剪贴板>");
    for (int id : {IDC_PICTURE_TILE, IDC_PICTURE_EMBEDDED, IDC_PICTURE_FILE})
      EXPECT_FALSE(user.Item(id).IsEnabled()) << id;
    user.Click(IDOK);
  });
  DeleteFileA("typed.bmp");

  Edit(PZCH_PART_CHART, [](DialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(+Backdrop().fill.picture.kind, PZCH_PICTURE_METAFILE);
  Edit(PZCH_PART_CHART, [](DialogUser& user) {
    user.Click(IDC_PICTURE_CLEAR);
    EXPECT_EQ(user.FocusedId(), IDC_PICTURE_FILE);
    user.Click(IDOK);
  });
  EXPECT_EQ(+Backdrop().fill.picture.kind, PZCH_PICTURE_NONE);
}

TEST_F(SectionSheets, AHiddenTitleIsShownPlacedAndWritten) {
  Edit(PZCH_PART_TITLE, [&](DialogUser& user) {
    EXPECT_FALSE(user.Item(IDC_FIRST_TAB + kTextTab).IsEnabled());
    user.Click(IDC_VISIBLE);
    EXPECT_FALSE(user.Item(IDC_TOP).IsEnabled());
    user.Click(IDC_AT_CUSTOM);
    EXPECT_EQ(user.FocusedId(), IDC_TOP);
    user.Type(IDC_LEFT, "1in");
    user.Type(IDC_HEIGHT, "1in");
    user.Type(IDC_WIDTH, "4in");
    user.ClickTab(kTextTab);
    EXPECT_NE(user.DismissMessage(), "");
    user.Type(IDC_WIDTH, "4500tw");
    user.Click(IDOK);  // Which leads to the tab that was asked for.
    user.Type(IDC_TEXT, "销售");
    user.Click(IDC_ALIGN_RIGHT);
    user.Click(IDC_TEXT_UP);
    user.Click(IDOK);
  });
  char text[9];
  PzTextLayoutRec layout;
  PzChGetTitle(chart_, text, sizeof text);
  PzChGetTitleTextLayout(chart_, &layout);
  EXPECT_EQ(text, Local("销售"));
  EXPECT_EQ(std::pair(+layout.horizontal, +layout.orientation),
            std::pair(+PZCH_ALIGN_RIGHT, +PZCH_TEXT_UP));

  for (const bool hidden : {false, true}) {
    if (hidden)
      Edit(PZCH_PART_TITLE, [](DialogUser& user) {
        user.ClickTab(kPositionTab);
        user.Click(IDC_VISIBLE);
        user.Click(IDC_APPLY);
        user.Click(IDOK);
      });
    int16_t visible, location;
    PzFRectRec rect;
    PzChGetTitleLocation(chart_, &visible, &location, &rect);
    EXPECT_EQ(visible == 0, hidden);
    EXPECT_EQ(location, PZCH_LOCATION_CUSTOM);
    EXPECT_NEAR(rect.max.x / rect.min.x, 5940.0 / 1440, 0.02);
  }
}

TEST_F(SectionSheets, FontTakesWhatTheUserChanges) {
  PzFontRec font{"Missing", 10, PZCH_FONT_BOLD};
  PzChSetTitle(chart_, "Sales");
  PzChSetTitleFont(chart_, &font);
  Edit(PZCH_PART_TITLE, [&](DialogUser& user) {
    user.ClickTab(kFontTab);
    EXPECT_EQ(user.Text(cmb1) + user.Text(cmb3), "Missing10");
    user.Click(chx2);
    user.Type(cmb3, "19");
    user.Pick(cmb4, CColorPicker::kFirstCell + 10);
    user.Click(psh3);
    Inspect(user, "font_page");
    PzChGetTitleFont(chart_, &font);
    EXPECT_STREQ(font.face, "Missing");
    EXPECT_EQ(std::tuple(+font.size, +font.style, +font.effects),
              std::tuple(19.f, +PZCH_FONT_BOLD, +PZCH_EFFECT_UNDERLINE));
    EXPECT_NE(font.red + font.green + font.blue, 0);

    user.Choose(cmb1, 0);
    const std::string face = user.Item(cmb1).Text();
    user.Click(IDOK);
    PzChGetTitleFont(chart_, &font);
    EXPECT_EQ(font.face, face);
  });
}

TEST(FormatCatalog, HoldsOnlyCodesThatCompile) {
  const auto& categories = PzFormatCatalog::Current().Categories();
  ASSERT_EQ(categories.size(), 9u);
  EXPECT_EQ(categories[1].codes.size(), 8u);
  for (const auto& [name, codes] : categories) {
    EXPECT_FALSE(codes.empty());
    int position;
    for (const std::string& code : codes)
      EXPECT_EQ(PzFormatGroup().Parse(code, position), PzError::kOk) << code;
  }
}

class FormatSheet final : public PzTabSheet {
 public:
  static constexpr PageEntry kPages[] = {{IDS_TEXT_TAB, IDD_FORMAT_CODE_PAGE, 0}};
  FormatSheet() : PzTabSheet(nullptr, IDS_TITLE_SHEET, IDD_SHEET, kPages, 0) {}

  std::string code = "0.0%";

 private:
  std::unique_ptr<CTabDlg> CreatePage(const PageEntry&) override {
    return std::make_unique<CFormatCodeTabDlg>(*this, code);
  }
  void Apply(const PageEntry&, CTabDlg&) override {}
};

TEST_F(SectionSheets, AFormatCodeIsFoundChosenOrRefused) {
  FormatSheet sheet;
  DialogUser::Run([&] { sheet.Run(); },
                  [](DialogUser& user) {
                    const PzItemList categories(user.Item(IDC_FORMAT_CATEGORIES)),
                        codes(user.Item(IDC_FORMAT_CODES));
                    EXPECT_EQ(std::tuple(categories.Selection(), codes.Selection(), codes.Count()),
                              std::tuple(5, 1, 3));
                    user.Type(IDC_FORMAT_CODE, "0;0;0;0;0");
                    user.Click(IDOK);
                    EXPECT_NE(user.DismissMessage().find("0;0;0;0;0"), std::string::npos);
                    user.Choose(IDC_FORMAT_CATEGORIES, 0);
                    EXPECT_GT(codes.Count(), 25);
                    user.Choose(IDC_FORMAT_CODES, 2);
                    Inspect(user, "format_code_page");
                    user.Click(IDOK);
                  });
  EXPECT_EQ(sheet.code, "0.00");
}

}  // namespace
}  // namespace pz::test
