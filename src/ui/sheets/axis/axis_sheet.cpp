/*
 * Runs the sheet for an axis's pen, grid, scale and ticks. Load reads the chart into the
 * PzAxisCopy first, because the scale page is picked from the loaded type as well as from the
 * chart type and axis. That page then takes the scale tab, and CreatePage builds the pages on the
 * one shared copy. Store passes the edits back to the chart.
 */
#include "resources/axis_sheets_ids.h"
#include "resources/dialogs_ids.h"
#include "ui/framework/chart_sheet.h"
#include "ui/sheets/axis/axis_pages.h"
#include "ui/sheets/axis/axis_sheets.h"
#include "ui/sheets/axis/scale_pages.h"

namespace pz {
namespace {

using PageEntry = PzTabSheet::PageEntry;

// The six scale entries carry the same tab id and differ in their page, so whichever Load picks
// can fill the one scale tab.
constexpr PageEntry kValueScale{IDS_TAB_SCALE, IDD_VALUE_SCALE, 9547};
constexpr PageEntry kXyzScale{IDS_TAB_SCALE, IDD_XYZ_SCALE, 9547};
constexpr PageEntry kCategoryScale{IDS_TAB_SCALE, IDD_CATEGORY_SCALE, 9532};
constexpr PageEntry kDateScale{IDS_TAB_SCALE, IDD_DATE_SCALE, 9533};
constexpr PageEntry kPolarScale{IDS_TAB_SCALE, IDD_POLAR_SCALE, 9534};
constexpr PageEntry kRadarScale{IDS_TAB_SCALE, IDD_RADAR_SCALE, 9535};

constexpr PageEntry kPages[] = {
    {IDS_TAB_AXIS_OPTIONS, IDD_AXIS_OPTIONS, 9530},
    {IDS_TAB_GRID, IDD_AXIS_GRID, 9531},
    kValueScale,
    {IDS_TAB_TICKS, IDD_AXIS_TICKS, 9536},
};

class PzChAxisTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChAxisTabDlgMgr(const PzDialogOwner& owner, int16_t axis, StartPage page);

 private:
  void Load() override;
  void Store() override { copy_.Store(); }
  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override;
  void UpdateTabs(const PageEntry& entry, CTabDlg& page) override;

  PageEntry ChooseScalePage() const;

  PzAxisCopy copy_;
};

// The base is built before copy_, so GetChartType can be used for the address. kFirst becomes
// IDD_VALUE_SCALE, which Load turns into the page actually chosen.
PzChAxisTabDlgMgr::PzChAxisTabDlgMgr(const PzDialogOwner& owner, int16_t axis, StartPage page)
    : PzChTabDlgMgr(IDD_SHEET, IDS_AXIS_SHEET, owner.window, owner.chart, kPages,
                    page == StartPage::kFirst ? IDD_VALUE_SCALE : static_cast<int>(page)),
      copy_{.axis = {owner.chart, GetChartType(), axis}} {}

PageEntry PzChAxisTabDlgMgr::ChooseScalePage() const {
  // Comes before the type checks: the X axis of a polar or radar chart gets its own page whatever
  // its scale type.
  if (copy_.axis.IsRound() && copy_.axis.id == PZCH_AXIS_X) {
    return GetChartType() == ChartType::kPolar ? kPolarScale : kRadarScale;
  }
  if (copy_.type == PZCH_SCALE_CATEGORY) return kCategoryScale;
  if (copy_.type == PZCH_SCALE_DATE) return kDateScale;
  // Reached only for types other than category and date, so an XYZ chart with a date axis still
  // gets the date page.
  return GetChartType() == ChartType::kXyz ? kXyzScale : kValueScale;
}

void PzChAxisTabDlgMgr::Load() {
  copy_.Load();
  const PageEntry scale = ChooseScalePage();
  SetPageEntry(scale);
  // A date axis opened at IDD_VALUE_SCALE starts at IDD_DATE_SCALE instead. A radar's X axis
  // starts at its scale whatever was asked, since UpdateTabs disables the other three tabs.
  if (GetStartPage() == IDD_VALUE_SCALE || scale.page == IDD_RADAR_SCALE) SetStartPage(scale.page);
}

std::unique_ptr<CTabDlg> PzChAxisTabDlgMgr::CreatePage(const PageEntry& entry) {
  switch (entry.page) {
    case IDD_AXIS_OPTIONS: return std::make_unique<PzChAxisOptionsTabDlg>(*this, copy_);
    case IDD_AXIS_GRID: return std::make_unique<PzChAxisGridTabDlg>(*this, copy_);
    case IDD_AXIS_TICKS: return std::make_unique<PzChAxisTicksTabDlg>(*this, copy_);
    case IDD_DATE_SCALE: return std::make_unique<PzChDateScaleTabDlg>(*this, copy_);
    case IDD_CATEGORY_SCALE: return std::make_unique<PzChCategoryScaleTabDlg>(*this, copy_);
    case IDD_POLAR_SCALE: return std::make_unique<PzChPolarScaleTabDlg>(*this, copy_);
    case IDD_RADAR_SCALE: return std::make_unique<PzChRadarScaleTabDlg>(*this, copy_);
    // The value and XYZ pages share a class; entry.page tells it which template to use.
    default: return std::make_unique<PzChValueScaleTabDlg>(*this, entry.page, copy_);
  }
}

void PzChAxisTabDlgMgr::UpdateTabs(const PageEntry&, CTabDlg&) {
  // Only the X axis of a round chart loses tabs: a polar one keeps grid and scale, a radar one the
  // scale alone.
  if (!copy_.axis.IsRound() || copy_.axis.id != PZCH_AXIS_X) return;
  EnableTab(IDS_TAB_AXIS_OPTIONS, false);
  EnableTab(IDS_TAB_TICKS, false);
  EnableTab(IDS_TAB_GRID, GetChartType() == ChartType::kPolar);
}

}  // namespace

void UiChAxisTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage page) {
  // The manager is a temporary that lasts until Run returns, and with it the copy the pages refer
  // to.
  PzChAxisTabDlgMgr(owner, static_cast<int16_t>(target.axis), page).Run();
}

}  // namespace pz
