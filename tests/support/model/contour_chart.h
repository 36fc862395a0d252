#pragma once

#include "model/axes/value_axis.h"
#include "model/contour/surface_desc.h"
#include "support/model/fake_chart.h"

namespace pz::test {

// A fake chart whose Y axis, from which contour levels come, is scaled by hand.
class ContourChart : public FakeChart {
 public:
  using FakeChart::FakeChart;

  // Each division is 1000 twips long.
  void Scale(double minimum, double maximum, int divisions,
             ValueScaleType type = ValueScaleType::kLinear) {
    PzAxis& axis = plot->GetAxis(AxisId::kY);
    axis.SetPainter(nullptr);
    axis.Settings().value_scale_type = type;
    axis.Settings().manual_scale = true;
    axis.Settings().scale = {minimum, maximum, divisions};
    axis.SetPainter(MakeAxisPainter<PzValueAxis>(PzCreateScaleInterval(axis)));
    axis.InitForContour(0, 1000.0f * divisions);
  }

  PzSurfaceDesc& contours = plot->SurfaceDesc();
};

}  // namespace pz::test
