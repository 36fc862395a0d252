#include "graphics/gdi/basic_surface.h"

#include <cmath>

#include "graphics/gdi/font_description.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/style/enum_code.h"

namespace pz {

PzError PzDsGdiBasic::Attach(HDC dc) {
  Detach();
  if (canvas_.Attach(dc)) {
    mapper_.resolution = DeviceResolution(dc);
    draw_mode_ = RasterMode::kCopy;
    if (!Failed(SetFont(font_))) return PzError::kOk;
    Detach();
  }
  return Fail(PzError::kCannotMakeTool);
}

void PzDsGdiBasic::SetDrawMode(RasterMode mode) {
  if (mode == RasterMode::kNotXor) return;
  if (SetROP2(GetHDC(), mode == RasterMode::kCopy ? R2_COPYPEN : R2_NOT)) draw_mode_ = mode;
}

PzError PzDsGdiBasic::SetFont(const PzFont& font) {
  if (!GetHDC()) return PzError::kOk;
  LOGFONTA description{};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof description, &description);
  CopyFaceAndStyle(font, description);
  description.lfHeight = FontHeight(1.0 * RoundToInt(font.size) * mapper_.resolution.y);
  description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  TEXTMETRICA text;
  if (!canvas_.Select(description) || !GetTextMetricsA(GetHDC(), &text)) {
    return Fail(PzError::kDevice);
  }
  font_ = font;
  const auto twips = [&](int32_t pixels) { return mapper_.DeviceSizeToLogical({0, pixels}).y; };
  metrics_ = {twips(text.tmAscent), twips(text.tmAscent - text.tmInternalLeading),
              twips(text.tmDescent), twips(text.tmHeight), twips(text.tmExternalLeading)};
  return PzError::kOk;
}

PzIPoint PzDsGdiBasic::TextExtent(std::string_view text, TextLengthType) {
  return mapper_.DeviceSizeToLogical(canvas_.TextExtent(text));
}

PzError PzDsGdiBasic::PushClip(const PzIRect& rect) {
  using enum PzGdiCanvas::ClipResult;
  const PzGdiCanvas::ClipResult result = GetHDC() ? canvas_.PushClip(rect) : kNotSaved;
  return result == kNotClipped ? PzError::kNotDone : DeviceResult(result == kPushed);
}

bool PzDsGdiBasic::SelectPen(const PzPen& pen) {
  // By PenStyle.
  constexpr UINT kStyles[] = {PS_NULL,       PS_SOLID, PS_DASH, PS_DOT,        PS_DASH,
                              PS_DASHDOTDOT, PS_DOT,   PS_DASH, PS_DASHDOTDOT, PS_SOLID};
  const auto width = [&](int32_t resolution) {
    if (pen.style == PenStyle::kNative) return LONG{0};
    return std::max(PenWidth(std::trunc(double{pen.width}) * resolution), LONG{1});
  };
  const LOGPEN description{pen.IsVisible() ? kStyles[CodeOf(pen.style)] : PS_NULL,
                           {width(mapper_.resolution.x), width(mapper_.resolution.y)},
                           PzColorToColorRef(pen.color)};
  if (GetHDC() && canvas_.Select(description)) return true;
  SetError(PzError::kCannotMakeTool);
  return false;
}

bool PzDsGdiBasic::SelectTools(const PzBrush& brush, const PzPen& pen) {
  const LOGBRUSH description{brush.IsVisible() ? UINT{BS_SOLID} : UINT{BS_NULL},
                             PzColorToColorRef(brush.foreground)};
  if (GetHDC() && canvas_.Select(description)) return SelectPen(pen);
  SetError(GetHDC() ? PzError::kCannotMakeTool : PzError::kDevice);
  return false;
}

bool PzDsGdiBasic::Line(PzIPoint from, PzIPoint to, const PzPen& pen) {
  return !pen.IsVisible() || (SelectPen(pen) && canvas_.Line(mapper_.LogicalToDevice(from),
                                                             mapper_.LogicalToDevice(to)));
}

bool PzDsGdiBasic::Rectangle(const PzIRect& rect, const PzBrush& brush, const PzPen& pen) {
  if (!brush.IsVisible() && !pen.IsVisible()) return true;
  return SelectTools(brush, pen) && canvas_.Rectangle(mapper_.LogicalRectToDevice(rect));
}

bool PzDsGdiBasic::Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) {
  if (!brush.IsVisible() && !pen.IsVisible()) return true;
  const PzIPoint center = mapper_.LogicalToDevice(ToIPoint(ellipse.center));
  const PzIPoint radii = mapper_.LogicalSizeToDevice(ToIPoint(ellipse.radii));
  return SelectTools(brush, pen) && canvas_.Ellipse({center - radii, center + radii});
}

bool PzDsGdiBasic::TextOut(std::string_view text, PzIPoint point, PzTextAlign align, float) {
  return canvas_.Text(text, mapper_.LogicalToDevice(point), align, PzColorToColorRef(font_.color));
}

}  // namespace pz
