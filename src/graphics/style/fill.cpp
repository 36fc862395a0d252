/*
 * Draws a fill as a base with an optional picture over it, and exchanges its settings with hosts
 * and files.
 */
#include "graphics/style/fill.h"

#include "graphics/style/enum_code.h"
#include "graphics/surface/surface.h"

namespace pz {

void PzFill::Reset(FillStyle fill_style, GradientStyle gradient_style) {
  style = fill_style;
  // Gradient fields not named here return to their defaults; the brush's colours and the picture
  // stay.
  gradient = {.style = gradient_style};
  brush.style = BrushStyle::kSolid;
}

PzError PzFill::Draw(PzDs& surface, const PzIRect& rect) const {
  PzDs& device = surface.GetDrawSurface();
  const PzIRect area = surface.MapRect(rect);
  // Stays true when there is nothing to draw, which counts as success.
  bool drawn = true;
  if (style == FillStyle::kBrush) drawn = device.Rectangle(area, brush, PzDefaultPen);
  if (style == FillStyle::kGradient) drawn = !Failed(gradient.Fill(device, area));
  if (const PzPict* pict = picture->GetPict()) {
    // The picture is drawn even if the base failed, and `&=` keeps that earlier failure in the
    // result.
    drawn &= device.DrawPicture(*pict, picture->GetPlacement(), area);
  }
  return DeviceResult(drawn);
}

PzFillRec PzFill::GetRecord() const {
  return {CodeOf(style), brush.GetRecord(), gradient.GetRecord(), picture->GetRecord()};
}

PzError PzFill::SetRecord(const PzFillRec& record) {
  style = EnumFromCode(record.style, FillStyle::kGradient);
  brush.SetRecord(record.brush);
  gradient.SetRecord(record.gradient);
  return picture->SetRecord(record.picture);
}

void PzFill::Members(PzArchive& archive) {
  archive.Value(brush, gradient);
  archive.Embedded(picture);
  archive.Int16(style);
}

}  // namespace pz
