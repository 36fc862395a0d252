/*
 * Puts the plot's property sheet together and runs it. The sheet owns a working copy of the plot
 * and one of its backdrop, fills both from the chart in `Load` and writes both back in `Store`.
 * The plot's pages hold a reference to the one `PzPlotCopy`, so what one page saves is seen by the
 * others and by the tab rules before the chart changes.
 */
#include "ui/sheets/plot/plot_sheet.h"

#include "pzchart/contours.h"
#include "pzchart/plot.h"
#include "resources/dialogs_ids.h"
#include "resources/sheets_ids.h"
#include "ui/sheets/backdrop_page.h"
#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

constexpr int kTabRows = 2;

constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_TAB_CHART_TYPE, IDD_CHART_TYPE, 9503},  {IDS_TAB_PLOT_POSITION, IDD_PLOT_POSITION, 9507},
    {IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9504}, {IDS_TAB_SERIES_ORDER, IDD_SERIES_ORDER, 9508},
    {IDS_TAB_OPTIONS, IDD_PLOT_OPTIONS, 9505},   {IDS_TAB_3D_VIEW, IDD_3D_VIEW, 9509},
    {IDS_TAB_3D_LIGHTS, IDD_3D_LIGHTS, 9506},    {IDS_TAB_WALLS, IDD_WALLS, 9510},
    {IDS_TAB_ELEVATION, IDD_ELEVATION, 9737},    {IDS_TAB_CONTOURS, IDD_CONTOURS, 9738},
};

class PzChPlotTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChPlotTabDlgMgr(const PzDialogOwner& owner, StartPage start_page)
      : PzChTabDlgMgr(IDD_TWO_ROW_SHEET, IDS_PLOT_SHEET, owner.window, owner.chart, kPages,
                      static_cast<int>(start_page), kTabRows) {}
  // Needed for a sheet that closes without `Store`: the chart would otherwise keep the copy of its
  // contour levels that `Load` made it take.
  ~PzChPlotTabDlgMgr() override { PqChReleaseContouring(GetChart()); }

 private:
  void Load() override {
    PzChGetPlotBackdrop(GetChart(), backdrop_.Receive());
    plot_.Load(GetChart());
  }

  void Store() override {
    PzChSetPlotBackdrop(GetChart(), backdrop_.Get());
    plot_.Store(GetChart());
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    // The cases are the dialog templates of `kPages`; a new entry there needs a case here, or it
    // gets a null page.
    switch (entry.page) {
      case IDD_CHART_TYPE: return MakeChartTypePage(*this, plot_);
      case IDD_PLOT_POSITION: return MakePlotPositionPage(*this, plot_);
      case IDD_BACKDROP_PAGE: return std::make_unique<PzChBackdropTabDlg>(*this, backdrop_);
      case IDD_SERIES_ORDER: return MakeSeriesOrderPage(*this, plot_);
      case IDD_PLOT_OPTIONS: return MakePlotOptionsPage(*this, plot_);
      case IDD_3D_VIEW: return MakeViewPage(*this, plot_);
      case IDD_3D_LIGHTS: return MakeLightPage(*this, plot_);
      case IDD_WALLS: return MakeWallPage(*this, plot_);
      case IDD_ELEVATION: return MakeElevationPage(*this, plot_);
      case IDD_CONTOURS: return MakeContourPage(*this, plot_);
    }
    return nullptr;
  }

  void UpdateTabs(const PageEntry&, CTabDlg& page) override {
    // Goes by the working copy, so a newly chosen type switches the tabs without having been
    // stored.
    for (const auto& [title, enabled] : PlotTabRules(plot_.chart_type))
      page.EnableTab(title, enabled);
  }

  PzBackdropCopy backdrop_;
  PzPlotCopy plot_;
};

}  // namespace

void UiChPlotTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage start_page) {
  // The sheet is a temporary: its destructor releases the contouring as soon as `Run` has
  // returned.
  PzChPlotTabDlgMgr(owner, start_page).Run();
}

}  // namespace pz
