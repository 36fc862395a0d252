#include <algorithm>

#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

constexpr PzDlgRange kIntensityRange{0, 100};
constexpr float kCosineOfSameDirection = 0.999f;

// In the order that their lights get in the model.
constexpr struct PzLightPreset {
  int id;
  PzVector3 direction;
} kLightPresets[] = {
    {IDC_LIGHT_CENTER, {0, 0, 1}},     {IDC_LIGHT_LEFT, {3, 0, 2}},
    {IDC_LIGHT_RIGHT, {-3, 0, 2}},     {IDC_LIGHT_HIGH, {0, -1, 2}},
    {IDC_LIGHT_HIGH_LEFT, {3, -1, 2}}, {IDC_LIGHT_HIGH_RIGHT, {-3, -1, 2}},
    {IDC_LIGHT_LOW, {0, 1, 2}},        {IDC_LIGHT_LOW_LEFT, {3, 1, 2}},
    {IDC_LIGHT_LOW_RIGHT, {-3, 1, 2}},
};

float Shown(float intensity) { return std::clamp(intensity, 0.0f, 1.0f); }

// Of several lights from that direction the last one counts.
float IntensityFrom(const PzLight3& lights, const PzVector3& direction) {
  for (int i = lights.GetLightCount() - 1; i >= 0; --i) {
    const PzInfLight3* light = lights.GetLight(i);
    if (light && light->GetDirection().AngleCos(direction) > kCosineOfSameDirection) {
      return light->GetIntensity();
    }
  }
  return 0;
}

// An intensity is shown within 0 to 1, and keeps its own value while its edit is untouched.
float ExchangeIntensity(PzDlgExchange& form, int id, float intensity) {
  const float shown = Shown(intensity);
  float entry = shown;
  form.Percent(id, entry, kIntensityRange);
  return entry != shown ? entry : intensity;
}

// Saving drops the lights that have none of the nine directions, once the user has changed one of
// the values.
class PzCh3dLightTabDlg final : public PzPlotPage {
 public:
  PzCh3dLightTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_3D_LIGHTS, plot) {
    OnCommand(IDC_LIGHT_EDGES, [this] { OnEdgeFlag(); });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    const PzLight3& old = *plot_.lights;
    int16_t edges = old.GetEdgeFlag();
    form.Check(IDC_LIGHT_EDGES, edges);
    const float ambient = ExchangeIntensity(form, IDC_LIGHT_AMBIENT, old.GetAmbient());
    const float edge_intensity =
        ExchangeIntensity(form, IDC_LIGHT_EDGE_INTENSITY, old.GetEdgeIntensity());
    bool changed = edges != old.GetEdgeFlag() || ambient != old.GetAmbient() ||
                   edge_intensity != old.GetEdgeIntensity();

    const PzRef<PzLight3> edited = MakeRef<PzLight3>(ambient, edge_intensity);
    edited->SetEdgeFlag(edges);
    edited->RemoveAllLights();
    for (const auto& [id, direction] : kLightPresets) {
      const float before = IntensityFrom(old, direction);
      const float intensity = ExchangeIntensity(form, id, before);
      changed = changed || intensity != before;
      if (intensity != 0) IgnoreError(edited->AddLight(direction, intensity));
    }
    if (form.IsSaving() && changed) plot_.lights = edited;
  }

  void UpdateControls() override {
    EnableDlgItem(IDC_LIGHT_EDGE_INTENSITY, Item(IDC_LIGHT_EDGES).IsChecked());
  }

  void OnEdgeFlag() {
    const bool saved = SaveControls();
    UpdateControls();
    if (saved) FocusItem(IDC_LIGHT_EDGE_INTENSITY);
  }
};

}  // namespace

std::unique_ptr<CTabDlg> MakeLightPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzCh3dLightTabDlg>(sheet, plot);
}

}  // namespace pz
