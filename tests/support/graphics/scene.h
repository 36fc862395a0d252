#pragma once

#include "graphics/solid/surface3d.h"
#include "support/graphics/recording_surface.h"

namespace pz::test {

// A 3D surface over a recording one, in plane mode. The plane's origin is the device's.
struct Scene {
  explicit Scene(int resolution = 1440) : target(resolution) {
    surface.SetView({}, {}, ToFPoint({resolution, resolution}));
  }

  // Enters 3D mode with a cube around the origin that fills 4000 by 4000 twips, and answers it.
  PzFBox3 Look(Projection projection, float rotation = 30, float elevation = 30) {
    PzFBox3 box{{0, 0, 0}, {1, 1, 1}};
    PzFBox3 with_margins;
    surface.FitView({projection, rotation, elevation}, {{-2000, -2000}, {2000, 2000}}, 1, {}, box,
                    with_margins);
    return box;
  }

  // The brush of the topmost polygon at a device point.
  PzBrush BrushAt(PzFPoint point) const;

  RecordingSurface target;
  PzDs3d surface{target.text_driver, target};
};

}  // namespace pz::test
