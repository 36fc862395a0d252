/*
 * Shows the chart's context menu and carries out the chosen command. The commands are first greyed
 * to suit the chart's type and its series; the menu is then tracked until the user chooses or
 * cancels. General commands go to the library's functions by the chart's handle or to the file
 * dialogs, and commands for a part of the chart go through a table to a selection that opens the
 * part's dialog. The chart can lose its handle while the menu is open, so the handle is tested
 * before anything runs.
 */
#include "ui/commands/format_menu.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/companions/companion_libraries.h"
#include "pzchart.h"
#include "resources/commands_ids.h"
#include "ui/commands/file_commands.h"
#include "win/dialog.h"
#include "win/resources.h"

namespace pz {
namespace {

// A new formatting command needs only a row here, besides its menu item; RunCommand finds the part
// by searching the table.
constexpr struct {
  int command;
  PartKind kind;
} kPartCommands[] = {
    {ID_FORMAT_CHART, PartKind::kChart},
    {ID_FORMAT_TITLE, PartKind::kTitle},
    {ID_FORMAT_FOOTNOTE, PartKind::kFootnote},
    {ID_FORMAT_LEGEND, PartKind::kLegend},
    {ID_FORMAT_PLOT, PartKind::kPlot},
    {ID_FORMAT_SERIES, PartKind::kSeries},
    {ID_FORMAT_SERIES_LABEL, PartKind::kSeriesLabel},
    {ID_FORMAT_POINT, PartKind::kDataPoint},
    {ID_FORMAT_POINT_LABEL, PartKind::kPointLabel},
    {ID_FORMAT_AXIS, PartKind::kAxis},
    {ID_FORMAT_AXIS_LABEL, PartKind::kAxisLabel},
    {ID_FORMAT_AXIS_TITLE, PartKind::kAxisTitle},
};

// This and the next test compare positions in the enumeration, so a series type added between the
// two ends counts as inside the range.
bool HasSeriesLabel(SeriesType type) {
  return type >= SeriesType::kLine3d && type <= SeriesType::kRadarArea;
}

bool HasPointLabels(SeriesType type) {
  const bool is_stock = type >= SeriesType::kHiLo && type <= SeriesType::kOpenHiLoCloseBar;
  return !is_stock && type != SeriesType::kXyz;
}

void EnableCommands(HMENU menu, PzChart& chart) {
  using enum ChartType;
  const ChartType type = chart.GetChartType();
  // Surface and contour charts read the whole grid as one surface, so there is no series or point
  // to format.
  const bool has_series = type != kSurface && type != kContour;
  const bool is_round = type == kPie3d || type == kPie2d || type == kDoughnut3d;
  // One suitable series is enough. Its type is asked for the present chart type, since the answer
  // can depend on it.
  const auto any_series = [&](bool (*has)(SeriesType)) {
    for (const PzSeries& series : chart.GetSeriesArray()) {
      if (has(series.GetSeriesType(type))) return true;
    }
    return false;
  };
  const std::pair<int, bool> states[] = {
      {ID_CHART_WIZARD, ChartWizardDLL().IsPresent()},
      {ID_FORMAT_SERIES, has_series},
      {ID_FORMAT_POINT, has_series},
      {ID_FORMAT_SERIES_LABEL, has_series && any_series(HasSeriesLabel)},
      {ID_FORMAT_POINT_LABEL, has_series && any_series(HasPointLabels)},
      {ID_FORMAT_AXIS, !is_round},
      {ID_FORMAT_AXIS_TITLE, !is_round && type != kPolar && type != kRadar},
  };
  // Commands that are not in the list keep the state that the menu resource gives them.
  for (const auto& [command, enabled] : states) {
    EnableMenuItem(menu, command, enabled ? MF_ENABLED : MF_GRAYED);
  }
}

// Answers the command, or 0. The menu belongs to a hidden window of its own, so that the host's
// window procedure neither hears of it nor greys the commands that it does not know.
int TrackMenu(HMENU menu, PzIPoint screen_point) {
  const PzOwnedWindow owner(CreateWindowExA(WS_EX_TRANSPARENT, "Static", "", WS_POPUP, 1, 1, 10, 10,
                                            nullptr, nullptr, ResourceModule(), nullptr));
  // TPM_RETURNCMD makes the call answer with the chosen command instead of posting it to the owner
  // window.
  return TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, screen_point.x, screen_point.y, 0,
                        owner.Get(), nullptr);
}

// A step that fails ends the sequence with its error, so editing begins only on a part that has
// been chosen and selected.
PzError PzChRunSelectionDialog(PzChartItemSelection& selection) {
  PZ_TRY(selection.ChooseTarget());
  PZ_TRY(selection.Select());
  return selection.BeginEdit();
}

void RunCommand(PzChart& chart, int command) {
  const PzChHandle handle = chart.GetHandle();
  switch (command) {
    case ID_CHART_WIZARD: PzChUseWizard(handle); break;
    case ID_CHART_EDIT_DATA: PzChEditChartData(handle); break;
    case ID_CHART_COPY: PzChEditCopy(handle); break;
    case ID_CHART_PASTE: PzChEditPaste(handle); break;
    case ID_CHART_PRINT: PzChPrintSetup(handle); break;
    case ID_CHART_SAVE_AS: PzChSaveChartAs(chart.AsDialogOwner()); break;
    case ID_CHART_READ: PzChReadChartDlg(chart.AsDialogOwner()); break;
  }
  for (const auto& [id, kind] : kPartCommands) {
    if (id == command) IgnoreError(PzChRunSelectionDialog(*PzCreatePartSelection(chart, {kind})));
  }
}

}  // namespace

void PzChBuildFormatMenu(PzChart& chart, PzIPoint point) {
  // The popup belongs to this bar and is destroyed with it, so the bar must last until tracking is
  // over.
  const PzOwnedMenu bar(LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(IDM_FORMAT_MENU)));
  const HMENU menu = GetSubMenu(bar.Get(), 0);
  if (!menu) return;
  EnableCommands(menu, chart);
  // Windows sends -1 when the menu is called up from the keyboard. The menu then opens at the
  // centre, at 200, 150 in a chart of 400 by 300.
  if (point.x == -1 || point.y == -1) point = PzIRect{{}, chart.GetExtent()}.Center();
  const int command = TrackMenu(menu, chart.ClientToScreen(point));
  if (chart.GetHandle() != 0) RunCommand(chart, command);  // The host's timers have run meanwhile.
}

void PzChShowAboutDialog(const PzDialogOwner& owner) {
  PzDialog(IDD_ABOUT, owner.window).RunModal();
}

}  // namespace pz
