#include "ui/sheets/series/series_pages.h"

#include "resources/series_sheets_ids.h"

namespace pz {
namespace {

using namespace series_types;

constexpr PzDlgRange kSidesRange{1, 360};
constexpr PzDlgRange kTopPercentRange{0, 10000};

constexpr SeriesTypes kSolidBars{
    kBar3d,         kHorizontalBar3d,         kClusteredBar3d,        kGantt3d,
    kFloatingBar3d, kFloatingHorizontalBar3d, kFloatingClusteredBar3d};
constexpr SeriesTypes kStocksWithClose = SeriesTypes::Run(kHiLoClose, kOpenHiLoCloseBar);
constexpr ChartTypes kWithSecondYAxis =
    ChartTypes::Run(ChartType::kBar3d, ChartType::kCombination2d) |
    ChartTypes{ChartType::kClusteredBar3d, ChartType::kHiLo};
constexpr ChartTypes kAlwaysWithLines{ChartType::kLine3d, ChartType::kHiLo};

// In the order of their bits.
constexpr struct {
  int check;
  int style;
} kStatControls[] = {
    {IDC_STAT_MINIMUM, IDC_STAT_MINIMUM_STYLE},
    {IDC_STAT_MAXIMUM, IDC_STAT_MAXIMUM_STYLE},
    {IDC_STAT_MEAN, IDC_STAT_MEAN_STYLE},
    {IDC_STAT_DEVIATION, IDC_STAT_DEVIATION_STYLE},
    {IDC_STAT_REGRESSION, IDC_STAT_REGRESSION_STYLE},
};

}  // namespace

PzChSeriesOptionsTabDlg::PzChSeriesOptionsTabDlg(PzTabSheet& sheet, const PzChSeriesTypeInfo& info,
                                                 PzSeriesOptions& options)
    : CTabDlg(sheet, IDD_SERIES_OPTIONS),
      info_(info),
      options_(options),
      gain_(*this, IDC_GAIN_COLOR, /*automatic_row=*/true),
      loss_(*this, IDC_LOSS_COLOR, /*automatic_row=*/true) {
  WatchControls({IDC_SMOOTHING_TYPE});
}

void PzChSeriesOptionsTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.Choice(IDC_SMOOTHING_TYPE, options_.smoothing, IDS_SMOOTHING_TYPES);
  form.Integer(IDC_BAR_SIDES, options_.bar_sides, kSidesRange);
  form.Percent(IDC_BAR_TOP_RATIO, options_.bar_top_ratio, kTopPercentRange);
  form.Integer(IDC_SMOOTHING_FACTOR, options_.smoothing_factor,
               {PzSeriesOptions::kLeastSmoothingFactor, PzSeriesOptions::kMostSmoothingFactor});
  form.Check(IDC_EXCLUDE_SERIES, options_.excluded);
  form.Check(IDC_HIDE_SERIES, options_.hidden);
  form.Check(IDC_SECONDARY_AXIS, options_.secondary_axis);
  gain_.ExchangeColor(form, options_.gain_color);
  loss_.ExchangeColor(form, options_.loss_color);
}

void PzChSeriesOptionsTabDlg::UpdateControls() {
  EnableDlgItem(IDC_SMOOTHING_TYPE, info_.IsOneOf(kConnected));
  EnableDlgItems(options_.smoothing != PZCH_SMOOTHING_NONE, IDC_SMOOTHING_TYPE,
                 {IDC_SMOOTHING_FACTOR});
  for (const int id : {IDC_GAIN_COLOR, IDC_LOSS_COLOR}) {
    EnableDlgItem(id, info_.chart_type == ChartType::kHiLo && info_.IsOneOf(kStocksWithClose));
  }
  EnableDlgItem(IDC_SECONDARY_AXIS, kWithSecondYAxis.Has(info_.chart_type));
  for (const int id : {IDC_BAR_SIDES, IDC_BAR_TOP_RATIO}) {
    EnableDlgItem(id, info_.IsOneOf(kSolidBars));
  }
}

PzChSwitchedLineTabDlg::PzChSwitchedLineTabDlg(PzTabSheet& sheet, int template_id, int switch_id,
                                               int join_id, bool is_optional, PzSwitchedLine& line)
    : CTabDlg(sheet, template_id),
      switch_id_(switch_id),
      is_optional_(is_optional),
      line_(line),
      pen_(*this, {IDC_LINE_COLOR, IDC_LINE_WIDTH, IDC_LINE_STYLE, join_id, IDC_LINE_CAP}) {
  WatchControls({IDC_LINE_STYLE, IDC_LINE_COLOR});
  WatchSwitch(switch_id, IDC_LINE_STYLE);
}

void PzChSwitchedLineTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.Check(switch_id_, line_.shown);
  pen_.ExchangePen(form, line_.pen);
}

void PzChSwitchedLineTabDlg::UpdateControls() {
  Item(switch_id_).Show(is_optional_);
  EnableDlgItem(switch_id_, is_optional_);
  EnableDlgItem(IDC_LINE_STYLE, !is_optional_ || line_.shown);
  pen_.UpdateDependents();
}

PzChLineTabDlg::PzChLineTabDlg(PzTabSheet& sheet, const PzChSeriesTypeInfo& info,
                               PzSwitchedLine& line)
    : PzChSwitchedLineTabDlg(sheet, IDD_SERIES_LINE, IDC_SHOW_LINE, IDC_LINE_JOIN,
                             !kAlwaysWithLines.Has(info.chart_type), line) {}

PzChGuideLinesTabDlg::PzChGuideLinesTabDlg(PzTabSheet& sheet, PzSwitchedLine& line)
    : PzChSwitchedLineTabDlg(sheet, IDD_GUIDE_LINES, IDC_SHOW_GUIDE_LINES, /*join_id=*/0,
                             /*is_optional=*/true, line) {}

PzChStatLinesTabDlg::PzChStatLinesTabDlg(PzTabSheet& sheet, PzStatLineSettings& lines)
    : CTabDlg(sheet, IDD_STAT_LINES),
      lines_(lines),
      pen_(*this, {.color = IDC_STAT_COLOR, .width = IDC_STAT_WIDTH}) {
  WatchControls({IDC_STAT_COLOR});
  for (const auto& [check, style] : kStatControls) {
    styles_.emplace_back(*this, PzLineBinder::Ids{.style = style});
    WatchControls({style});
    WatchSwitch(check, style);
  }
}

void PzChStatLinesTabDlg::DoDataExchange(PzDlgExchange& form) {
  pen_.ExchangePen(form, lines_.pen);
  for (size_t line = 0; line < styles_.size(); ++line) {
    form.CheckBit(kStatControls[line].check, lines_.shown, PzStatLineSettings::BitOf(line));
    alignas(float) PzPenRec pen = lines_.pen;
    pen.style = lines_.styles[line];
    styles_[line].ExchangePen(form, pen);
    lines_.styles[line] = pen.style;
  }
}

void PzChStatLinesTabDlg::UpdateControls() {
  bool draws_any = false;
  for (size_t line = 0; line < styles_.size(); ++line) {
    const bool shown = lines_.shown & PzStatLineSettings::BitOf(line);
    draws_any |= shown && !styles_[line].IsNone();
    EnableDlgItem(kStatControls[line].style, shown);
    styles_[line].SetColor(pen_.GetShownColor());
    styles_[line].UpdateDependents();
  }
  for (const int id : {IDC_STAT_COLOR, IDC_STAT_WIDTH}) EnableDlgItem(id, draws_any);
  pen_.UpdateDependents();
}

}  // namespace pz
