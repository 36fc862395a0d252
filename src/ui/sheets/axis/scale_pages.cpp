/*
 * Implements the scale pages of the axis sheet on a common base that handles showing the scale,
 * automatic scaling and the crossing. A derived page runs the base's exchange and update and adds
 * its own fields, all on the PzAxisCopy shared with the other pages. The bounds take a detour
 * through local variables, and CommitRange lets them into the copy only as a usable pair. IsShown
 * and MayCross let a page narrow what the base enables.
 */
#include "ui/sheets/axis/scale_pages.h"

#include "resources/axis_sheets_ids.h"
#include "ui/framework/field_exchange.h"
#include "ui/sheets/type_sets.h"

namespace pz {
namespace {

using enum ChartType;

constexpr PzDlgRange kDivisionRange{1, 4000};
constexpr PzDlgRange kLogBaseRange{2, 100};
constexpr PzDlgRange kDateCountRange{1, 250};
// Runs parallel to copy_.crossing: the same index gives the control and its value.
constexpr int kCrossingIds[] = {IDC_CROSSING, IDC_CROSSING_Y, IDC_CROSSING_Z};
// Runs parallel to date_formats, so label level 1 is the day, 2 the month and 3 the year.
constexpr int kDateFormatIds[] = {IDC_DAY_FORMAT, IDC_MONTH_FORMAT, IDC_YEAR_FORMAT};

constexpr ChartTypes kMayHaveUniformAxes{kXy, kBubble, kScatter3d, kXyz};
constexpr ChartTypes kMayHavePointsOnTicks{kLine3d,        kLine2d,        kArea3d, kArea2d,
                                           kCombination3d, kCombination2d, kHiLo};

void ExchangeValue(PzDlgExchange& form, int id, double& value, bool as_percent) {
  if (as_percent) {
    form.Percent(id, value);
  } else {
    form.Number(id, value);
  }
}

}  // namespace

// first_manual is the first of the items that the page enables for a manual scale, such as
// IDC_LABEL_SPACING on the category page.
PzChScaleTabDlg::PzChScaleTabDlg(PzTabSheet& sheet, int template_id, PzAxisCopy& copy,
                                 int first_manual)
    : CTabDlg(sheet, template_id), copy_(copy) {
  WatchControls({IDC_SHOW_SCALE});
  WatchSwitch(IDC_AUTOMATIC_SCALE, first_manual);
  WatchSwitch(IDC_AUTOMATIC_CROSSING, IDC_CROSSING);
}

void PzChScaleTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.Check(IDC_SHOW_SCALE, copy_.shown);
  form.Check(IDC_AUTOMATIC_SCALE, copy_.automatic);
  form.Check(IDC_AUTOMATIC_CROSSING, copy_.automatic_crossing);
  form.Check(IDC_CROSSING_ONLY, copy_.crossing_only);
  for (size_t i = 0; i < copy_.crossing.size(); ++i) {
    // A template need not have all three edits; a value without a control stays as loaded.
    if (!Item(kCrossingIds[i])) continue;
    // is_percent was set at loading from the crossed axis, so changing this axis's type on the
    // page does not alter it.
    ExchangeValue(form, kCrossingIds[i], copy_.crossing[i].value, copy_.crossing[i].is_percent);
  }
}

void PzChScaleTabDlg::UpdateControls() {
  EnableDlgItem(IDC_AUTOMATIC_SCALE, IsShown());
  EnableDlgItem(IDC_AUTOMATIC_CROSSING, IsShown() && MayCross());
  // Crossing values can be entered only when the chart does not choose them. The automatic box is
  // set first, as this call names it along with the edits.
  EnableDlgItems(!copy_.automatic_crossing, IDC_AUTOMATIC_CROSSING,
                 {IDC_CROSSING, IDC_CROSSING_Y, IDC_CROSSING_Z, IDC_CROSSING_ONLY});
}

void PzChScaleTabDlg::ExchangeDivisions(PzDlgExchange& form) {
  form.Integer(IDC_MAJOR_DIVISIONS, copy_.major_divisions, kDivisionRange);
  form.Integer(IDC_MINOR_DIVISIONS, copy_.minor_divisions, kDivisionRange);
}

// Takes candidate bounds and changes the copy only when saving. With 0 and 1 in the copy, a pair
// of 5 and 5 on an automatic scale brings no validation here, yet fails minimum < maximum, so 0
// and 1 remain. Written as a negation, the test also turns away NaN.
void PzChScaleTabDlg::CommitRange(PzDlgExchange& form, double minimum, double maximum) {
  if (!form.IsSaving()) return;
  // The edits of a scale that has just become automatic are not disabled yet.
  if (!copy_.automatic) PzDlgValidateMinMax(form, minimum, maximum);
  if (form.HasFailed() || !(minimum < maximum)) return;
  copy_.minimum = minimum;
  copy_.maximum = maximum;
}

void PzChScaleTabDlg::EnableManualItems(std::initializer_list<int> ids) {
  EnableDlgItems(!copy_.automatic, IDC_AUTOMATIC_SCALE, ids);
}

PzChValueScaleTabDlg::PzChValueScaleTabDlg(PzTabSheet& sheet, int template_id, PzAxisCopy& copy)
    : PzChScaleTabDlg(sheet, template_id, copy, IDC_SCALE_MINIMUM) {
  WatchControls({IDC_SCALE_TYPE});
}

// The second Y axis of a surface always repeats the first.
bool PzChValueScaleTabDlg::IsShown() const {
  return copy_.shown && !(copy_.axis.chart_type == kSurface && copy_.axis.id == PZCH_AXIS_Y2);
}

// The Y axis of a polar or radar chart has no crossing to choose, so the base disables those
// controls.
bool PzChValueScaleTabDlg::MayCross() const {
  return !(copy_.axis.IsRound() && copy_.axis.id == PZCH_AXIS_Y);
}

void PzChValueScaleTabDlg::ExchangeBound(PzDlgExchange& form, int id, double& bound) const {
  ExchangeValue(form, id, bound, copy_.type == PZCH_SCALE_PERCENT);
  // Radii cannot be negative, so both bounds of a polar chart's Y axis are checked against 0.
  if (copy_.axis.chart_type == kPolar && copy_.axis.id == PZCH_AXIS_Y) {
    PzDlgValidateMinimum(form, bound, 0);
  }
}

void PzChValueScaleTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.Choice(IDC_SCALE_TYPE, copy_.type, IDS_SCALE_TYPES);
  PzChScaleTabDlg::DoDataExchange(form);
  // Belongs to the whole chart, not to this axis: the copy stores it without an axis id.
  form.Check(IDC_UNIFORM_AXES, copy_.uniform_axes);
  form.Integer(IDC_LOG_BASE, copy_.log_base, kLogBaseRange);
  form.Choice(IDC_PERCENT_BASIS, copy_.percent_basis, IDS_PERCENT_BASES);
  ExchangeDivisions(form);
  // Exchanged through locals so that a rejected entry does not overwrite the copy's last good
  // range.
  double minimum = copy_.minimum, maximum = copy_.maximum;
  ExchangeBound(form, IDC_SCALE_MINIMUM, minimum);
  ExchangeBound(form, IDC_SCALE_MAXIMUM, maximum);
  CommitRange(form, minimum, maximum);
}

void PzChValueScaleTabDlg::UpdateControls() {
  PzChScaleTabDlg::UpdateControls();
  EnableDlgItem(IDC_UNIFORM_AXES, kMayHaveUniformAxes.Has(copy_.axis.chart_type));
  EnableManualItems(
      {IDC_SCALE_MINIMUM, IDC_SCALE_MAXIMUM, IDC_MAJOR_DIVISIONS, IDC_MINOR_DIVISIONS});
  // The second Y axis can choose its own type only once its scale is manual.
  EnableDlgItem(IDC_SCALE_TYPE, IsShown() && !(copy_.axis.id == PZCH_AXIS_Y2 && copy_.automatic));
  // The basis counts only for percent and the base only for logarithmic scales, so at most one of
  // them is enabled, and neither on a linear scale.
  EnableDlgItems(copy_.type == PZCH_SCALE_PERCENT, IDC_SCALE_TYPE, {IDC_PERCENT_BASIS});
  EnableDlgItems(copy_.type == PZCH_SCALE_LOGARITHMIC, IDC_SCALE_TYPE, {IDC_LOG_BASE});
}

PzChDateScaleTabDlg::PzChDateScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : PzChScaleTabDlg(sheet, IDD_DATE_SCALE, copy, IDC_SCALE_MINIMUM) {}

void PzChDateScaleTabDlg::DoDataExchange(PzDlgExchange& form) {
  PzChScaleTabDlg::DoDataExchange(form);
  form.Check(IDC_SKIP_WEEKENDS, copy_.skip_weekends);
  form.Choice(IDC_MAJOR_DATE_UNIT, copy_.major_dates.unit, IDS_DATE_UNITS);
  form.Integer(IDC_MAJOR_DATE_COUNT, copy_.major_dates.count, kDateCountRange);
  form.Choice(IDC_MINOR_DATE_UNIT, copy_.minor_dates.unit, IDS_DATE_UNITS);
  form.Integer(IDC_MINOR_DATE_COUNT, copy_.minor_dates.count, kDateCountRange);
  for (size_t i = 0; i < copy_.date_formats.size(); ++i) {
    ExchangeFormat(form, kDateFormatIds[i], copy_.date_formats[i]);
  }
  double minimum = copy_.minimum, maximum = copy_.maximum;
  // Dates share minimum and maximum with the value scale, held as doubles.
  PzDlgExchangeDate(form, IDC_SCALE_MINIMUM, minimum);
  PzDlgExchangeDate(form, IDC_SCALE_MAXIMUM, maximum);
  CommitRange(form, minimum, maximum);
}

// Maps an empty format code to the list's first entry and back. An empty code is shown as that
// entry's text; if the same text comes back, the code becomes empty again, while other text is
// kept as entered.
void PzChDateScaleTabDlg::ExchangeFormat(PzDlgExchange& form, int id, std::string& code) {
  const PzItemList list(Item(id));
  // Fills the list on the first exchange only, since later ones would add the entries again. It
  // must come before ItemText(0), which needs an entry to read.
  if (list.Count() == 0) {
    for (const std::string& item : LoadStringList(IDS_DATE_FORMATS)) list.Add(item);
  }
  const std::string no_format = list.ItemText(0);
  if (form.IsLoading() && code.empty()) list.Select(0);
  if (const auto entry = form.Edit(id, code.empty() ? no_format : code)) {
    code = *entry == no_format ? "" : *entry;
  }
}

void PzChDateScaleTabDlg::UpdateControls() {
  PzChScaleTabDlg::UpdateControls();
  // The three label formats follow the automatic box too, not just the bounds and steps.
  EnableManualItems({IDC_SCALE_MINIMUM, IDC_SCALE_MAXIMUM, IDC_MAJOR_DATE_COUNT,
                     IDC_MAJOR_DATE_UNIT, IDC_MINOR_DATE_COUNT, IDC_MINOR_DATE_UNIT, IDC_DAY_FORMAT,
                     IDC_MONTH_FORMAT, IDC_YEAR_FORMAT});
}

PzChCategoryScaleTabDlg::PzChCategoryScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : PzChScaleTabDlg(sheet, IDD_CATEGORY_SCALE, copy, IDC_LABEL_SPACING) {}

void PzChCategoryScaleTabDlg::DoDataExchange(PzDlgExchange& form) {
  PzChScaleTabDlg::DoDataExchange(form);
  form.Check(IDC_LABELS_ON_TICKS, copy_.on_ticks);
  form.Integer(IDC_LABEL_SPACING, copy_.label_spacing, kDivisionRange);
  form.Integer(IDC_TICK_SPACING, copy_.tick_spacing, kDivisionRange);
}

void PzChCategoryScaleTabDlg::UpdateControls() {
  PzChScaleTabDlg::UpdateControls();
  // Depends on the chart type and axis alone, so it is independent of the automatic box, unlike
  // the two spacings.
  EnableDlgItem(IDC_LABELS_ON_TICKS,
                copy_.axis.id != PZCH_AXIS_Z && kMayHavePointsOnTicks.Has(copy_.axis.chart_type));
  EnableManualItems({IDC_LABEL_SPACING, IDC_TICK_SPACING});
}

PzChPolarScaleTabDlg::PzChPolarScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : PzChScaleTabDlg(sheet, IDD_POLAR_SCALE, copy, IDC_MAJOR_DIVISIONS) {}

void PzChPolarScaleTabDlg::DoDataExchange(PzDlgExchange& form) {
  PzChScaleTabDlg::DoDataExchange(form);
  // This page exchanges no bounds, so the copy's minimum and maximum go back to the chart as
  // loaded.
  ExchangeDivisions(form);
}

void PzChPolarScaleTabDlg::UpdateControls() {
  PzChScaleTabDlg::UpdateControls();
  EnableManualItems({IDC_MAJOR_DIVISIONS, IDC_MINOR_DIVISIONS});
}

// Passes 0 because the page has no manual items, and needs no exchange or update beyond the
// base's.
PzChRadarScaleTabDlg::PzChRadarScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy)
    : PzChScaleTabDlg(sheet, IDD_RADAR_SCALE, copy, /*first_manual=*/0) {}

}  // namespace pz
