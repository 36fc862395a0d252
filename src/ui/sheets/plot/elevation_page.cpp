#include "ui/controls/binders.h"
#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

constexpr PzDlgRange kSmoothingRange{0, 32};

class PzChElevationTabDlg final : public PzPlotPage {
 public:
  PzChElevationTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_ELEVATION, plot) {
    WatchControls({IDC_SURFACE_MESH_COLOR});
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzSurfaceCopy& surface = plot_.surface;
    form.Choice(IDC_SURFACE_CONTOURS, surface.contour_display, IDS_CONTOUR_DISPLAYS);
    form.Choice(IDC_SURFACE_BASE, surface.base, IDS_SURFACE_BASES);
    form.Choice(IDC_SURFACE_TOP, surface.top, IDS_SURFACE_TOPS);
    form.Choice(IDC_SURFACE_STYLE, surface.style, IDS_SURFACE_STYLES);
    form.Choice(IDC_SURFACE_MESH, surface.mesh, IDS_SURFACE_MESHES);
    form.Check(IDC_SURFACE_SPLIT_DATA, surface.split_data);
    form.Integer(IDC_SURFACE_SMOOTHING, surface.smoothing, kSmoothingRange);
    fill_.ExchangeBrush(form, surface.brush);
    mesh_.ExchangePen(form, surface.pen);
  }

  void UpdateControls() override {
    EnableControls(ElevationPageRules(plot_.chart_type));
    mesh_.UpdateDependents();
  }

  PzFillBinder fill_{*this, {IDC_SURFACE_COLOR}};
  PzLineBinder mesh_{*this, {IDC_SURFACE_MESH_COLOR, IDC_SURFACE_MESH_WIDTH}};
};

}  // namespace

std::unique_ptr<CTabDlg> MakeElevationPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChElevationTabDlg>(sheet, plot);
}

}  // namespace pz
