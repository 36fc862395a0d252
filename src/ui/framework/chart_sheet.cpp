#include "ui/framework/chart_sheet.h"

#include "pzchart.h"

namespace pz {

PzChTabDlgMgr::PzChTabDlgMgr(int background, int caption, HWND owner, PzChHandle chart,
                             std::span<const PageEntry> pages, int start_page, int tab_rows)
    : PzTabSheet(owner, caption, background, pages, start_page, tab_rows), chart_(chart) {
  int16_t type = 0, is_3d = 0;
  PzChGetChartType(chart, &type);
  PzChGet3dChart(chart, &is_3d);
  chart_type_ = ChartType{type};
  is_3d_ = is_3d != 0;
}

int PzChTabDlgMgr::Run() {
  Load();
  return PzTabSheet::Run();
}

void PzChTabDlgMgr::Apply(const PageEntry&, CTabDlg&) {
  Store();
  PzChLayout(chart_);
  PqChApplyChanges(chart_);
  Load();
}

}  // namespace pz
