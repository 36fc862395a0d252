#include "pzchart.h"
#include "resources/dialogs_ids.h"
#include "resources/series_sheets_ids.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/series/label_place_page.h"
#include "ui/sheets/series/series_sheets.h"
#include "ui/sheets/text_page.h"
#include "ui/sheets/text_style_copy.h"

namespace pz {
namespace {

constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_TAB_SERIES_LABEL_OPTIONS, IDD_SERIES_LABEL_OPTIONS, 9517},
    {IDS_TAB_LABEL_TEXT, IDD_TEXT_PAGE, 9519},
    {IDS_TAB_LABEL_FONT, IDD_FONT_PAGE, 9518},
    {IDS_TAB_LABEL_BACKDROP, IDD_BACKDROP_PAGE, 9520},
};

class PzChSeriesLabelOptionsTabDlg final : public PzChLabelPlaceTabDlg {
 public:
  PzChSeriesLabelOptionsTabDlg(PzTabSheet& sheet, PzLabelPlace& place)
      : PzChLabelPlaceTabDlg(sheet, IDD_SERIES_LABEL_OPTIONS, place) {
    // At any other location a series has no label.
    if (place.location != PZCH_LABEL_LEFT && place.location != PZCH_LABEL_CENTER &&
        place.location != PZCH_LABEL_RIGHT) {
      place.location = PZCH_LABEL_NONE;
    }
  }
};

class PzChSeriesLabelTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChSeriesLabelTabDlgMgr(const PzDialogOwner& owner, int16_t series, StartPage page)
      : PzChTabDlgMgr(IDD_SHEET, IDS_SERIES_LABEL_SHEET, owner.window, owner.chart, kPages,
                      static_cast<int>(page)),
        series_(series) {}

  int Run() override {
    const int result = PzChTabDlgMgr::Run();
    LoadPlace();
    if (place_.location == PZCH_LABEL_NONE) PzChSelectPart(GetChart(), PZCH_PART_CHART, 0, 0, 0, 0);
    return result;
  }

 private:
  void LoadPlace() {
    PzChGetSeriesLabelAttributes(GetChart(), series_, &place_.location, &place_.leader, &offset_);
  }

  void Load() override {
    const PzChHandle chart = GetChart();
    LoadPlace();
    PzChGetSeriesLabelBackdrop(chart, series_, style_.backdrop.Receive());
    PzChGetSeriesLabelFont(chart, series_, &style_.font);
    PzChGetSeriesLabelTextLayout(chart, series_, &style_.layout);
    text_ = ReadHostText(PzChGetSeriesLabel, chart, series_);
  }

  void Store() override {
    const PzChHandle chart = GetChart();
    PzChSetSeriesLabelAttributes(chart, series_, place_.location, place_.leader, &offset_);
    PzChSetSeriesLabelBackdrop(chart, series_, style_.backdrop.Get());
    PzChSetSeriesLabelFont(chart, series_, &style_.font);
    PzChSetSeriesLabelTextLayout(chart, series_, &style_.layout);
    PzChSetSeriesLabel(chart, series_, text_.c_str());
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    if (entry.page == IDD_SERIES_LABEL_OPTIONS) {
      return std::make_unique<PzChSeriesLabelOptionsTabDlg>(*this, place_);
    }
    if (entry.page != IDD_TEXT_PAGE) return style_.CreatePage(*this, entry.page);
    auto page = std::make_unique<PzChTextTabDlg>(*this, style_.layout, &text_);
    page->HideWordWrap();
    return page;
  }

  const int16_t series_;
  PzLabelPlace place_;
  alignas(float) PzFPointRec offset_{};
  PzTextStyleCopy style_;
  std::string text_;
};

}  // namespace

void UiChSeriesLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                              StartPage page) {
  PzChSeriesLabelTabDlgMgr(owner, static_cast<int16_t>(target.series), page).Run();
}

}  // namespace pz
