#include "chart/selection/axis_selection.h"

#include "model/axes/axis.h"

namespace pz {

void PzChAxisSelection::GetHandlePoints(PzDs3d& surface, PzPointList& points) const {
  const PzAxis& axis = *GetAxis();
  if (part_.kind == PartKind::kAxisTitle) {
    if (!axis.Settings().title_hidden) axis.GetTitleOutline(surface, points);
  } else if (axis.Settings().hidden) {
    return;
  } else if (start_page_ == StartPage::kGrid) {
    axis.GetGridOutline(surface, points);
  } else {
    axis.GetSelectionOutline(surface, points);
  }
}

}  // namespace pz
