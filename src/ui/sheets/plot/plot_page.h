// The base of the plot sheet's pages, and the functions that make them.
#pragma once

#include <memory>

#include "resources/plot_sheet_ids.h"
#include "ui/framework/chart_sheet.h"
#include "ui/sheets/plot/plot_rules.h"

namespace pz {

class PzPlotPage : public CTabDlg {
 public:
  PzPlotPage(PzChTabDlgMgr& sheet, int template_id, PzPlotCopy& plot)
      : CTabDlg(sheet, template_id), chart_(sheet.GetChart()), plot_(plot) {}

 protected:
  void EnableControls(const PzEnablings& rules);
  // An angle in the plot's unit, whatever the unit of its range.
  void ExchangeAngle(PzDlgExchange& form, int id, float& angle, PzDlgRange degrees) const;

  const PzChHandle chart_;
  PzPlotCopy& plot_;
};

// Before the name of a series that belongs to the item above it.
inline constexpr char kMemberPrefix[] = " -";

std::unique_ptr<CTabDlg> MakeChartTypePage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakePlotPositionPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakeSeriesOrderPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakePlotOptionsPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakeViewPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakeLightPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakeWallPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakeElevationPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);
std::unique_ptr<CTabDlg> MakeContourPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot);

}  // namespace pz
