/*
 * Makes pictures and 3D text pickable by drawing the boxes they fill on the pick surface.
 */
#include "graphics/pick/surface3d_pick.h"

namespace pz {

bool PzDs3dPick::DrawPicture(const PzPict&, PicturePlacement, const PzIRect& rect) {
  return Rectangle(rect, PzBrush(kBlack), PzDefaultPen);
}

bool PzDs3dPick::Text3(std::string_view text) {
  const float scale = GetTextDriver().GetScale();
  // The negated test also turns away a NaN scale before it divides the text's width, ascent and
  // descent.
  if (!pick_->HasCurrentObject() || !(scale > 0)) return true;
  const PzFontMetrics metrics = GetFontMetrics();
  const float right = TextWidth(text) / scale;
  const float top = metrics.ascent / scale;
  const float bottom = -metrics.descent / scale;
  const PzFPoint3 box[] = {{0, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {0, top, 0}};
  return DrawFacet(box, PzBrush(kBlack), PzDefaultPen, kFullShade);
}

}  // namespace pz
