#include "ui/sheets/plot/plot_page.h"
#include "ui/sheets/type_tables.h"

namespace pz {
namespace {

constexpr PzDlgRange kGapRange{0, 10000};
constexpr PzDlgRange kOverlappingGapRange{-100, 10000};
constexpr PzDlgRange kAngleRange{-360, 360};
constexpr PzDlgRange kSizeRange{0, 100};
constexpr PzDlgRange kSidesRange{1, 360};
constexpr PzDlgRange kBubbleRange{2, 50};

class PzChPlotOptionsTabDlg final : public PzPlotPage {
 public:
  PzChPlotOptionsTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_PLOT_OPTIONS, plot) {
    WatchControls({IDC_OPTIONS_WEIGHT});
    OnNotify({IDC_OPTIONS_ANGLE_UNIT}, CBN_SELCHANGE, [this] { OnAngleUnits(); });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzPlotOptionsCopy& options = plot_.options;
    // The choices come first, so that the controls follow them even when an entry is refused.
    form.Check(IDC_OPTIONS_CLOCKWISE, options.clockwise);
    form.Choice(IDC_OPTIONS_LABEL_POSITION, options.label_position, IDS_SUB_PLOT_LABEL_POSITIONS);
    form.Choice(IDC_OPTIONS_SORT, options.sort, IDS_SLICE_SORTS);
    form.Choice(IDC_OPTIONS_WEIGHT, options.weight_basis, IDS_PIE_WEIGHTS);
    form.CheckRadio({IDC_OPTIONS_BY_AREA, IDC_OPTIONS_BY_DIAMETER}, options.weight_style);

    form.Percent(IDC_OPTIONS_BAR_GAP, options.bar_gap,
                 PzChartTypeIs3d(plot_.chart_type) ? kGapRange : kOverlappingGapRange);
    form.Percent(IDC_OPTIONS_X_GAP, options.x_gap, kGapRange);
    form.Percent(IDC_OPTIONS_Z_GAP, options.z_gap, kGapRange);
    ExchangeAngle(form, IDC_OPTIONS_STARTING_ANGLE, options.starting_angle, kAngleRange);
    ExchangeAngle(form, IDC_OPTIONS_SCALE_ANGLE, options.scale_angle, kAngleRange);
    form.Percent(IDC_OPTIONS_PIE_THICKNESS, options.pie_thickness, kSizeRange);
    form.Percent(IDC_OPTIONS_PIE_TOP_RADIUS, options.pie_top_radius, kSizeRange);
    form.Percent(IDC_OPTIONS_DOUGHNUT_HOLE, options.doughnut_hole, kSizeRange);
    form.Integer(IDC_OPTIONS_DOUGHNUT_SIDES, options.doughnut_sides, kSidesRange);
    form.Percent(IDC_OPTIONS_LARGEST_BUBBLE, options.largest_bubble, kBubbleRange);

    // The unit comes last, for what was typed is meant in the old one.
    AngleUnit unit = plot_.angle_unit;
    form.Choice(IDC_OPTIONS_ANGLE_UNIT, unit, IDS_ANGLE_UNIT_CHOICES);
    plot_.SetAngleUnit(unit);
  }

  void UpdateControls() override {
    EnableControls(OptionsPageRules(plot_.chart_type, plot_.options.weight_basis));
  }

  void OnAngleUnits() {
    if (SaveControls()) return Refresh();
    PzItemList(Item(IDC_OPTIONS_ANGLE_UNIT)).Select(static_cast<int>(plot_.angle_unit));
  }
};

}  // namespace

std::unique_ptr<CTabDlg> MakePlotOptionsPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChPlotOptionsTabDlg>(sheet, plot);
}

}  // namespace pz
