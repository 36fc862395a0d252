/*
 * Implements the pen, grid and tick pages of the axis sheet. Each exchanges its controls with the
 * PzAxisCopy it shares with the sheet, then enables controls by the edited values, the kind of
 * axis and, for the grid, the type the chart still has. Nothing here writes to the chart; that
 * waits for the copy's Store.
 */
#include "ui/sheets/axis/axis_pages.h"

#include "resources/axis_sheets_ids.h"

namespace pz {
namespace {

constexpr PzDlgRange kTickLengthRange{0, 72};
// Serves both the watching and the radio exchange, so the two cover the same buttons.
constexpr std::initializer_list<int> kTickStyleIds = {IDC_TICKS_NONE, IDC_TICKS_CENTERED,
                                                      IDC_TICKS_INSIDE, IDC_TICKS_OUTSIDE};

}  // namespace

PzChAxisOptionsTabDlg::PzChAxisOptionsTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : CTabDlg(sheet, IDD_AXIS_OPTIONS),
      copy_(copy),
      pen_(*this, {.color = IDC_AXIS_PEN_COLOR, .width = IDC_AXIS_PEN_WIDTH}) {
  WatchControls({IDC_AXIS_PEN_COLOR});
}

PzChAxisGridTabDlg::PzChAxisGridTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : CTabDlg(sheet, IDD_AXIS_GRID),
      copy_(copy),
      major_(*this, {IDC_MAJOR_GRID_COLOR, IDC_MAJOR_GRID_WIDTH, IDC_MAJOR_GRID_STYLE}),
      minor_(*this, {IDC_MINOR_GRID_COLOR, IDC_MINOR_GRID_WIDTH, IDC_MINOR_GRID_STYLE}) {
  WatchControls(
      {IDC_MAJOR_GRID_COLOR, IDC_MAJOR_GRID_STYLE, IDC_MINOR_GRID_COLOR, IDC_MINOR_GRID_STYLE});
}

void PzChAxisGridTabDlg::DoDataExchange(PzDlgExchange& form) {
  major_.ExchangePen(form, copy_.major_grid);
  minor_.ExchangePen(form, copy_.minor_grid);
}

void PzChAxisGridTabDlg::UpdateControls() {
  const PzAxisAddress& axis = copy_.axis;
  // The radius axis draws a polar chart's major spokes.
  EnableDlgItem(IDC_MAJOR_GRID_STYLE,
                !(axis.chart_type == ChartType::kPolar && axis.id == PZCH_AXIS_X));
  // Asks the chart and not copy_.type, so a type edited on the scale page has no effect here until
  // it is stored.
  EnableDlgItem(IDC_MINOR_GRID_STYLE, copy_.GetStoredType(axis.id) != PZCH_SCALE_CATEGORY);
  major_.UpdateDependents();
  minor_.UpdateDependents();
}

PzChAxisTicksTabDlg::PzChAxisTicksTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : CTabDlg(sheet, IDD_AXIS_TICKS), copy_(copy) {
  WatchControls(kTickStyleIds);
}

void PzChAxisTicksTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.CheckRadio(kTickStyleIds, copy_.tick_style);
  form.Number(IDC_TICK_LENGTH, copy_.tick_length, kTickLengthRange);
}

void PzChAxisTicksTabDlg::UpdateControls() {
  const PzAxisAddress& axis = copy_.axis;
  // The two loops split the styles on round charts: a radar's Y axis offers None and Centered, but
  // not Inside or Outside. On other charts all four are enabled.
  for (const int id : {IDC_TICKS_NONE, IDC_TICKS_CENTERED}) {
    EnableDlgItem(id, !axis.IsRound() || axis.IsValueAxis());
  }
  for (const int id : {IDC_TICKS_INSIDE, IDC_TICKS_OUTSIDE}) {
    EnableDlgItem(id, !axis.IsRound() || !axis.IsValueAxis());
  }
  // A length means nothing without ticks, which is why the style buttons are watched.
  EnableDlgItem(IDC_TICK_LENGTH, copy_.tick_style != PZCH_TICKS_NONE);
}

}  // namespace pz
