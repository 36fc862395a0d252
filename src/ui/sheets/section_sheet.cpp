#include "ui/sheets/section_sheet.h"

#include "resources/dialogs_ids.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/backdrop_page.h"
#include "ui/sheets/font_page.h"
#include "ui/sheets/position_page.h"
#include "ui/sheets/text_page.h"

namespace pz {
namespace {

using PageEntry = PzTabSheet::PageEntry;

constexpr PageEntry kTitlePages[] = {{IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9762},
                                     {IDS_TEXT_TAB, IDD_TEXT_PAGE, 9565},
                                     {IDS_FONT_TAB, IDD_FONT_PAGE, 9760},
                                     {IDS_POSITION_TAB, IDD_POSITION_PAGE, 9564}};
constexpr PageEntry kFootnotePages[] = {{IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9758},
                                        {IDS_TEXT_TAB, IDD_TEXT_PAGE, 9761},
                                        {IDS_FONT_TAB, IDD_FONT_PAGE, 9567},
                                        {IDS_POSITION_TAB, IDD_POSITION_PAGE, 9566}};
constexpr PageEntry kLegendPages[] = {{IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9544},
                                      {IDS_FONT_TAB, IDD_FONT_PAGE, 9545},
                                      {IDS_POSITION_TAB, IDD_POSITION_PAGE, 9546}};

// What tells the three sheets apart. The legend has no text.
struct Section {
  int caption;
  std::span<const PageEntry> pages;
  PzPlaceAccess place;
  decltype(&PzChGetTitleBackdrop) get_backdrop;
  decltype(&PzChSetTitleBackdrop) set_backdrop;
  decltype(&PzChGetTitleFont) get_font;
  decltype(&PzChSetTitleFont) set_font;
  decltype(&PzChGetTitle) get_text = nullptr;
  decltype(&PzChSetTitle) set_text = nullptr;
  decltype(&PzChGetTitleTextLayout) get_layout = nullptr;
  decltype(&PzChSetTitleTextLayout) set_layout = nullptr;
};

constexpr Section kTitle{IDS_TITLE_SHEET,       kTitlePages,          kTitlePlace,
                         PzChGetTitleBackdrop,  PzChSetTitleBackdrop, PzChGetTitleFont,
                         PzChSetTitleFont,

                         PzChGetTitle,          PzChSetTitle,         PzChGetTitleTextLayout,
                         PzChSetTitleTextLayout};
constexpr Section kFootnote{
    IDS_FOOTNOTE_SHEET,       kFootnotePages,          kFootnotePlace,
    PzChGetFootnoteBackdrop,  PzChSetFootnoteBackdrop, PzChGetFootnoteFont,
    PzChSetFootnoteFont,

    PzChGetFootnote,          PzChSetFootnote,         PzChGetFootnoteTextLayout,
    PzChSetFootnoteTextLayout};
constexpr Section kLegend{IDS_LEGEND_SHEET,      kLegendPages,          kLegendPlace,
                          PzChGetLegendBackdrop, PzChSetLegendBackdrop, PzChGetLegendFont,
                          PzChSetLegendFont};

class PzChSectionTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChSectionTabDlgMgr(const Section& section, const PzDialogOwner& owner, StartPage page)
      : PzChTabDlgMgr(IDD_SHEET, section.caption, owner.window, owner.chart, section.pages,
                      static_cast<int>(page)),
        section_(section) {}

 private:
  void Load() override {
    const PzChHandle chart = GetChart();
    section_.get_backdrop(chart, backdrop_.Receive());
    section_.get_font(chart, &font_);
    place_ = loaded_place_ = section_.place.Get(chart);
    if (!place_.visible) SetStartPage(IDD_POSITION_PAGE);
    if (!section_.get_text) return;
    section_.get_layout(chart, &layout_);
    text_ = loaded_text_ = ReadHostText(section_.get_text, chart);
  }

  void Store() override {
    const PzChHandle chart = GetChart();
    const bool has_new_text = text_ != loaded_text_;
    if (has_new_text) section_.set_text(chart, text_.c_str());
    section_.set_backdrop(chart, backdrop_.Get());
    section_.set_font(chart, &font_);
    // A new text shows or hides the section.
    if (has_new_text || place_ != loaded_place_) section_.place.Set(chart, place_);
    if (section_.set_layout) section_.set_layout(chart, &layout_);
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    switch (entry.page) {
      case IDD_BACKDROP_PAGE: return std::make_unique<PzChBackdropTabDlg>(*this, backdrop_);
      case IDD_TEXT_PAGE: return std::make_unique<PzChTextTabDlg>(*this, layout_, &text_);
      case IDD_FONT_PAGE: return std::make_unique<CFontTabDlg>(*this, font_);
      default: return std::make_unique<PzChPositionTabDlg>(*this, place_);
    }
  }

  const Section& section_;
  PzBackdropCopy backdrop_;
  alignas(float) PzFontRec font_{};
  alignas(int16_t) PzTextLayoutRec layout_{};
  PzSectionPlace place_, loaded_place_;
  std::string text_, loaded_text_;
};

}  // namespace

void UiChTitleTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page) {
  PzChSectionTabDlgMgr(kTitle, owner, page).Run();
}

void UiChFootnoteTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page) {
  PzChSectionTabDlgMgr(kFootnote, owner, page).Run();
}

void UiChLegendTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page) {
  PzChSectionTabDlgMgr(kLegend, owner, page).Run();
}

}  // namespace pz
