/*
 * Connects the chart code with its user interface by storing function pointers in one shared
 * table, so that charts can open dialogs without depending on them directly. Property sheets are
 * entered by the kind of chart part, and the other dialogs and commands each have a field of their
 * own. It has to run before a chart looks up an entry.
 */
#include "ui/dialog_entries.h"

#include "chart/dialog_table.h"
#include "ui/commands/format_menu.h"
#include "ui/commands/print_sheet.h"
#include "ui/commands/select_dialogs.h"
#include "ui/datasheet/data_grid_dialog.h"
#include "ui/sheets/axis/axis_sheets.h"
#include "ui/sheets/plot/plot_sheet.h"
#include "ui/sheets/section_sheet.h"
#include "ui/sheets/series/series_sheets.h"
#include "ui/sheets/whole_chart_sheet.h"

namespace pz {

void PzFillDialogTable() {
  // Taken by reference, since entries written to a copy would be lost. A second call stores the
  // same pointers again.
  ChartUiDLL& table = ChartUiDLL::Table();
  table.SheetOf(PartKind::kChart) = UiChartTabDlgMgr;
  table.SheetOf(PartKind::kTitle) = UiChTitleTabDlgMgr;
  table.SheetOf(PartKind::kFootnote) = UiChFootnoteTabDlgMgr;
  table.SheetOf(PartKind::kLegend) = UiChLegendTabDlgMgr;
  table.SheetOf(PartKind::kPlot) = UiChPlotTabDlgMgr;
  table.SheetOf(PartKind::kSeries) = UiChSeriesTabDlgMgr;
  table.SheetOf(PartKind::kSeriesLabel) = UiChSeriesLabelTabDlgMgr;
  table.SheetOf(PartKind::kDataPoint) = UiChDataPointTabDlgMgr;
  table.SheetOf(PartKind::kPointLabel) = UiChDataPointLabelTabDlgMgr;
  table.SheetOf(PartKind::kAxis) = UiChAxisTabDlgMgr;
  table.SheetOf(PartKind::kAxisLabel) = UiChAxisLabelTabDlgMgr;
  table.SheetOf(PartKind::kAxisTitle) = UiChAxisTitleTabDlgMgr;

  table.select_axis = UiDoCSelectAxisDlg;
  table.select_axis_label = UiDoCSelectAxisLabelDlg;
  table.select_series = UiDoCSelectSeriesDlg;
  table.select_data_point = UiDoCSelectDataPointDlg;

  table.print_sheet = UiChPrintTabDlgMgr;
  table.format_menu = PzChBuildFormatMenu;
  table.about_box = PzChShowAboutDialog;
  table.data_sheet = PzDataGridDlg::Run;
}

}  // namespace pz
