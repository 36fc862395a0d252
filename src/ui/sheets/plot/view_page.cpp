/*
 * Edits the 3D view in the plot's working copy: proportions, projection, distance of the eye, and
 * the two angles. The limits are written in percent and degrees, while the copy holds fractions
 * and angles in the plot's own unit, so the exchange converts between them.
 */
#include "pzchart/plot.h"
#include "ui/framework/field_exchange.h"
#include "ui/sheets/plot/plot_page.h"
#include "ui/sheets/type_tables.h"

namespace pz {
namespace {

constexpr PzDlgRange kRatioRange{5, 2000};
constexpr PzDlgRange kQuarterTurnRange{0, 90};
constexpr PzDlgRange kFullTurnRange{-360, 360};
constexpr float kNearestEyePercent = 50;

class PzCh3dViewTabDlg final : public PzPlotPage {
 public:
  PzCh3dViewTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot) : PzPlotPage(sheet, IDD_3D_VIEW, plot) {}

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzPlotViewCopy& view = plot_.view;
    form.Percent(IDC_VIEW_WIDTH_RATIO, view.width_ratio, kRatioRange);
    form.Percent(IDC_VIEW_DEPTH_RATIO, view.depth_ratio, kRatioRange);
    form.Choice(IDC_VIEW_PROJECTION, view.projection, IDS_PROJECTIONS);
    form.Percent(IDC_VIEW_DISTANCE, view.eye.z);
    // Brings the fraction to percent before the check: 0.4 becomes 40 and is refused, 0.5 is just
    // allowed.
    PzDlgValidateMinimum(form, view.eye.z * 100, kNearestEyePercent);
    // Must follow the projection, which `RotationRange` reads: if the user picks the oblique one
    // and leaves a rotation of -30 degrees, the same save refuses it.
    ExchangeAngle(form, IDC_VIEW_ROTATION, view.rotation, RotationRange());
    ExchangeAngle(form, IDC_VIEW_ELEVATION, view.elevation, kQuarterTurnRange);
  }

  void UpdateControls() override { EnableControls(ViewPageRules(plot_.chart_type)); }

  PzDlgRange RotationRange() const {
    const bool limited =
        plot_.view.projection == PZCH_PROJECTION_OBLIQUE ||
        IsAnyOf(plot_.chart_type, {ChartType::kHorizontalBar3d, ChartType::kGantt3d});
    return limited ? kQuarterTurnRange : kFullTurnRange;
  }
};

}  // namespace

std::unique_ptr<CTabDlg> MakeViewPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzCh3dViewTabDlg>(sheet, plot);
}

}  // namespace pz
