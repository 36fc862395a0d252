#include "ui/sheets/whole_chart_sheet.h"

#include "pzchart.h"
#include "resources/dialogs_ids.h"
#include "resources/sheets_ids.h"
#include "ui/sheets/axis_type.h"
#include "ui/sheets/backdrop_page.h"
#include "ui/sheets/position_page.h"

namespace pz {
namespace {

constexpr PzTabSheet::PageEntry kPages[] = {{IDS_CHART_OPTIONS_TAB, IDD_CHART_OPTIONS_PAGE, 9501},
                                            {IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9502}};

struct Options {
  bool title = false;
  bool footnote = false;
  bool legend = false;
  bool second_y_axis = true;
  PzChFlag series_in_rows = PZCH_FALSE;
  int16_t text_length_type = 0;
  bool reset = false;
};

void ShowSection(PzChHandle chart, const PzPlaceAccess& access, bool visible) {
  PzSectionPlace place = access.Get(chart);
  if ((place.visible != 0) == visible) return;
  place.visible = visible ? PZCH_TRUE : PZCH_FALSE;
  access.Set(chart, place);
}

void ShowSecondYAxis(PzChHandle chart, bool visible) {
  const PzAxisType axis(chart, PZCH_AXIS_Y2);
  if ((axis.hidden == 0) == visible) return;
  PzChSetAxisType(chart, PZCH_AXIS_Y2, 0, visible ? PZCH_FALSE : PZCH_TRUE, axis.scale,
                  axis.log_base, axis.basis);
}

class PzChChartOptionsTabDlg final : public CTabDlg {
 public:
  PzChChartOptionsTabDlg(PzTabSheet& sheet, Options& options)
      : CTabDlg(sheet, IDD_CHART_OPTIONS_PAGE), options_(options) {
    OnCommand(IDC_RESET_CHART, [this] {
      options_.reset = true;
      OnApply();
    });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(IDC_SHOW_TITLE, options_.title);
    form.Check(IDC_SHOW_FOOTNOTE, options_.footnote);
    form.Check(IDC_SHOW_LEGEND, options_.legend);
    form.Check(IDC_SHOW_SECOND_Y_AXIS, options_.second_y_axis);
    form.Check(IDC_SERIES_IN_ROWS, options_.series_in_rows);
    form.CheckRadio({IDC_TEXT_FOR_PRINTER, IDC_TEXT_FOR_SCREEN}, options_.text_length_type);
  }

  Options& options_;
};

class PzChChartTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChChartTabDlgMgr(const PzDialogOwner& owner, int start_page)
      : PzChTabDlgMgr(IDD_SHEET, IDS_CHART_SHEET, owner.window, owner.chart, kPages, start_page) {}

 private:
  void Load() override {
    const PzChHandle chart = GetChart();
    PzChGetChartBackdrop(chart, backdrop_.Receive());
    options_ = {.title = kTitlePlace.Get(chart).visible != 0,
                .footnote = kFootnotePlace.Get(chart).visible != 0,
                .legend = kLegendPlace.Get(chart).visible != 0,
                .second_y_axis = PzAxisType(chart, PZCH_AXIS_Y2).hidden == 0};
    PzChGetDataSeriesInRows(chart, &options_.series_in_rows);
    PzChGetTextLengthType(chart, &options_.text_length_type);
  }

  void Store() override {
    const PzChHandle chart = GetChart();
    PzChSetChartBackdrop(chart, backdrop_.Get());
    if (options_.reset) {
      PzChSetToDefaults(chart);
      PzChSetChartType(chart, static_cast<int16_t>(GetChartType()));
      return;
    }
    ShowSection(chart, kTitlePlace, options_.title);
    ShowSection(chart, kFootnotePlace, options_.footnote);
    ShowSection(chart, kLegendPlace, options_.legend);
    ShowSecondYAxis(chart, options_.second_y_axis);
    PzChSetDataSeriesInRows(chart, options_.series_in_rows);
    PzChSetTextLengthType(chart, options_.text_length_type);
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    if (entry.page == IDD_BACKDROP_PAGE)
      return std::make_unique<PzChBackdropTabDlg>(*this, backdrop_);
    return std::make_unique<PzChChartOptionsTabDlg>(*this, options_);
  }

  PzBackdropCopy backdrop_;
  Options options_;
};

}  // namespace

void UiChartTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page) {
  PzChChartTabDlgMgr(owner, page == StartPage::kFirst ? IDD_BACKDROP_PAGE : static_cast<int>(page))
      .Run();
}

}  // namespace pz
