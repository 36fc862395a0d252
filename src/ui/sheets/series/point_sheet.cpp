#include "pzchart.h"
#include "resources/dialogs_ids.h"
#include "resources/series_sheets_ids.h"
#include "ui/framework/chart_sheet.h"
#include "ui/sheets/series/point_pages.h"
#include "ui/sheets/series/series_sheets.h"

namespace pz {
namespace {

using namespace series_types;

constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_TAB_POINT_OPTIONS, IDD_POINT_OPTIONS, 9521},
    {IDS_TAB_FILL, IDD_POINT_FILL, 9522},
    {IDS_TAB_MARKER, IDD_POINT_MARKER, 9523},
};

// A point of these is only its marker.
constexpr SeriesTypes kWithoutPointFill = kConnected | SeriesTypes{kXyz};

class PzChDataPointOptionsTabDlg final : public CTabDlg {
 public:
  PzChDataPointOptionsTabDlg(PzTabSheet& sheet, bool& follows_series)
      : CTabDlg(sheet, IDD_POINT_OPTIONS), follows_series_(follows_series) {
    WatchControls({IDC_USE_SERIES_DEFAULTS});
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(IDC_USE_SERIES_DEFAULTS, follows_series_);
  }

  bool& follows_series_;
};

class PzChDataPointTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChDataPointTabDlgMgr(const PzDialogOwner& owner, int16_t series, int16_t point)
      : PzChTabDlgMgr(IDD_SHEET, IDS_POINT_SHEET, owner.window, owner.chart, kPages,
                      IDD_POINT_OPTIONS),
        info_(owner.chart, series),
        point_(point),
        look_(owner.chart, series, point, /*embeds_pictures=*/false) {}

 private:
  void Load() override {
    PzChFlag custom = PZCH_FALSE;
    PqChIsCustomPoint(GetChart(), info_.series, point_, &custom);
    follows_series_ = !custom && !look_.IsSeriesWide();
    look_.Load();
    if (follows_series_) return;
    SetStartPage(info_.IsOneOf(kWithoutPointFill) ? IDD_POINT_MARKER : IDD_POINT_FILL);
  }

  void Store() override {
    if (follows_series_) {
      PzChResetCustomPoint(GetChart(), info_.series, point_);
    } else {
      look_.Store();
    }
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    switch (entry.page) {
      case IDD_POINT_FILL: return std::make_unique<PzChFillTabDlg>(*this, info_, look_);
      case IDD_POINT_MARKER: return std::make_unique<PzChMarkerTabDlg>(*this, look_);
      default: return std::make_unique<PzChDataPointOptionsTabDlg>(*this, follows_series_);
    }
  }

  void UpdateTabs(const PageEntry&, CTabDlg&) override {
    EnableTab(IDS_TAB_POINT_OPTIONS, !look_.IsSeriesWide());
    EnableTab(IDS_TAB_FILL, !follows_series_ && !info_.IsOneOf(kWithoutPointFill));
    EnableTab(IDS_TAB_MARKER, !follows_series_ && !info_.IsOneOf(kWithoutMarkers));
  }

  const PzChSeriesTypeInfo info_;
  const int16_t point_;
  bool follows_series_ = true;
  PzPointLook look_;
};

}  // namespace

void UiChDataPointTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage) {
  PzChDataPointTabDlgMgr(owner, static_cast<int16_t>(target.series),
                         static_cast<int16_t>(target.point))
      .Run();
}

}  // namespace pz
