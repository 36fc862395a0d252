/*
 * Edits the thickness, fill and outline of the chart's base and walls. Two `SlabBinder` objects of
 * the same make tie the two sets of controls to `plot_.base` and `plot_.walls`. What is enabled
 * depends first on the chart type and then on the binders.
 */
#include "ui/controls/binders.h"
#include "ui/framework/field_exchange.h"
#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

constexpr PzDlgRange kThicknessRange{0, 72};

// The controls of the base, or of the walls.
class SlabBinder {
 public:
  // The outline offers just no line or a solid one, and no automatic choice.
  SlabBinder(CTabDlg& page, int thickness_id, PzFillBinder::Ids fill, PzLineBinder::Ids line)
      : thickness_id_(thickness_id),
        fill_(page, fill),
        line_(page, line, /*automatic_row=*/false, PzLineStyleCombo::Styles::kNoneAndSolid) {}

  // The slab comes with the call and is not kept, so the binder holds nothing but its controls.
  void Exchange(PzDlgExchange& form, PzPlotSlabCopy& slab) {
    fill_.ExchangeBrush(form, slab.brush);
    line_.ExchangePen(form, slab.pen);
    PzDlgExchangeLength(form, thickness_id_, slab.thickness, kWholePoints, kThicknessRange);
  }

  void UpdateDependents() {
    fill_.UpdateDependents();
    line_.UpdateDependents();
  }

 private:
  int thickness_id_;
  PzFillBinder fill_;
  PzLineBinder line_;
};

class PzChWallTabDlg final : public PzPlotPage {
 public:
  PzChWallTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot) : PzPlotPage(sheet, IDD_WALLS, plot) {
    // The thickness fields are left out, as no other control on this page depends on them.
    WatchControls({IDC_BASE_COLOR, IDC_BASE_PATTERN, IDC_BASE_PATTERN_COLOR, IDC_BASE_PEN_COLOR,
                   IDC_BASE_PEN_WIDTH, IDC_BASE_PEN_STYLE, IDC_WALL_COLOR, IDC_WALL_PATTERN,
                   IDC_WALL_PATTERN_COLOR, IDC_WALL_PEN_COLOR, IDC_WALL_PEN_WIDTH,
                   IDC_WALL_PEN_STYLE});
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    base_.Exchange(form, plot_.base);
    walls_.Exchange(form, plot_.walls);
  }

  void UpdateControls() override {
    // The rules name the thicknesses, patterns and line styles; the colours and the line widths
    // are left to the binders, which run afterwards.
    EnableControls(WallPageRules(plot_.chart_type));
    base_.UpdateDependents();
    walls_.UpdateDependents();
  }

  // Both binders may take `*this` here, since the base class is complete before these members are
  // built, and they exist by the time the constructor's body runs.
  SlabBinder base_{*this,
                   IDC_BASE_THICKNESS,
                   {IDC_BASE_COLOR, IDC_BASE_PATTERN, IDC_BASE_PATTERN_COLOR},
                   {IDC_BASE_PEN_COLOR, IDC_BASE_PEN_WIDTH, IDC_BASE_PEN_STYLE}};
  SlabBinder walls_{*this,
                    IDC_WALL_THICKNESS,
                    {IDC_WALL_COLOR, IDC_WALL_PATTERN, IDC_WALL_PATTERN_COLOR},
                    {IDC_WALL_PEN_COLOR, IDC_WALL_PEN_WIDTH, IDC_WALL_PEN_STYLE}};
};

}  // namespace

std::unique_ptr<CTabDlg> MakeWallPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChWallTabDlg>(sheet, plot);
}

}  // namespace pz
