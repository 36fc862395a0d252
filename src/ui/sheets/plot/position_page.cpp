/*
 * Lets the user place the plot by hand, with a check box that turns the custom rectangle on and
 * four fields for its position and size.
 */
#include "ui/sheets/position_page.h"

#include "resources/sheets_ids.h"
#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

class PzChPlotPositionTabDlg final : public PzPlotPage {
 public:
  PzChPlotPositionTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_PLOT_POSITION, plot) {
    OnCommand(IDC_PLOT_CUSTOM, [this] { OnCustom(); });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(IDC_PLOT_CUSTOM, plot_.location.custom);
    // Comes after the check box, whose new state decides whether the fields are checked on saving.
    ExchangeChartRect(form, chart_, plot_.location.rect, plot_.location.custom);
  }

  void UpdateControls() override {
    EnableDlgItems(plot_.location.custom, IDC_PLOT_CUSTOM,
                   {IDC_TOP, IDC_LEFT, IDC_HEIGHT, IDC_WIDTH});
  }

  void OnCustom() {
    // Saving first gives `UpdateControls` the new state of the box.
    const bool saved = SaveControls();
    UpdateControls();
    if (saved) FocusItem(IDC_TOP);
  }
};

}  // namespace

std::unique_ptr<CTabDlg> MakePlotPositionPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChPlotPositionTabDlg>(sheet, plot);
}

}  // namespace pz
