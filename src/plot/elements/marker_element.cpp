/*
 * Draws the marker of one point in the plot box, with an optional guide line to `floor_` at the
 * same x and z.
 */
#include "plot/elements/marker_element.h"

#include "graphics/solid/surface3d.h"

namespace pz {

void PzMarker3dElement::DrawBody(PzDs3d& surface) const {
  const PzSeries& series = GetSeries();
  // Held until the method ends, so that the guide line belongs to the point's hit target too.
  const auto target = series.RegisterHitTarget(surface, StartPage::kMarker, GetPoint());
  if (const PzGuideLines& guides = series.Settings().guide_lines; guides.x) {
    surface.Line3(position_, {position_.x, floor_, position_.z}, guides.pen);
  }
  IgnoreError(series.GetPointMarker(GetPoint()).Draw3d(surface, position_, /*force=*/true));
}

void PzMarker3dElement::AppendHandlePoints(PzDs3d& surface, int, PzPointList& handles) const {
  handles.Add(surface.ProjectPoint(position_));
}

}  // namespace pz
