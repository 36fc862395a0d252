#include "graphics/gdi/gdi_canvas.h"

#include <cmath>
#include <cstring>

#include "foundation/locale/units.h"
#include "graphics/gdi/picture_exchange.h"
#include "win/gdi_scopes.h"

namespace pz {

LONG PenWidth(double twips_by_resolution) {
  return std::clamp(RoundToInt(std::trunc(twips_by_resolution) / kTwipsPerInch), 0,
                    int32_t{kWidestPen});
}

bool PzGdiCanvas::Attach(HDC dc) {
  if (!dc || !SaveDC(dc)) return false;
  dc_ = dc;
  SelectOwnTools();
  return true;
}

HDC PzGdiCanvas::Detach() {
  if (!dc_) return nullptr;
  while (clip_depth_ > 0) PopClip();
  RestoreDC(dc_, -1);
  return std::exchange(dc_, nullptr);
}

void PzGdiCanvas::DropTools() {
  if (dc_) SelectStockTools();
  brush_ = {};
  pen_ = {};
  font_ = {};
}

void PzGdiCanvas::SelectOwnTools() {
  if (brush_.handle) {
    SelectObject(dc_, brush_.handle.Get());
    if (brush_.description.lbStyle == BS_HATCHED) hatch_gaps_ = GetBkColor(dc_);
  }
  if (pen_.handle) SelectObject(dc_, pen_.handle.Get());
  if (font_.handle) SelectObject(dc_, font_.handle.Get());
}

void PzGdiCanvas::SelectStockTools() {
  for (const int tool : {NULL_BRUSH, NULL_PEN, SYSTEM_FONT})
    SelectObject(dc_, GetStockObject(tool));
}

template <class Owned, class Description>
bool PzGdiCanvas::Replace(Tool<Owned, Description>& tool, const Description& description,
                          Owned handle) {
  if (!handle || !SelectObject(dc_, handle.Get())) return false;
  tool = {std::move(handle), description};
  return true;
}

bool PzGdiCanvas::Select(const LOGBRUSH& brush) {
  const LOGBRUSH& now = brush_.description;
  // A hatch paints its gaps in the background colour that it was selected with.
  const COLORREF gaps = brush.lbStyle == BS_HATCHED ? GetBkColor(dc_) : CLR_INVALID;
  if (brush_.handle && brush.lbStyle == now.lbStyle && brush.lbColor == now.lbColor &&
      brush.lbHatch == now.lbHatch && gaps == hatch_gaps_) {
    return true;
  }
  if (!Replace(brush_, brush, PzOwnedBrush(CreateBrushIndirect(&brush)))) return false;
  hatch_gaps_ = gaps;
  return true;
}

bool PzGdiCanvas::SelectColoredPattern(HBITMAP pattern, PzColor set_bits, PzColor clear_bits) {
  std::vector<std::byte> dib = PzDibFromBitmap(PzWindowDc().Get(), pattern);
  if (dib.empty()) return false;
  const RGBQUAD colors[] = {{clear_bits.blue, clear_bits.green, clear_bits.red},
                            {set_bits.blue, set_bits.green, set_bits.red}};
  std::memcpy(&dib[sizeof(BITMAPINFOHEADER)], colors, sizeof colors);
  return Replace(brush_, LOGBRUSH{BS_DIBPATTERNPT},
                 PzOwnedBrush(CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS)));
}

bool PzGdiCanvas::Select(const LOGPEN& pen) {
  return (pen_.handle && std::memcmp(&pen, &pen_.description, sizeof pen) == 0) ||
         Replace(pen_, pen, PzOwnedPen(CreatePenIndirect(&pen)));
}

bool PzGdiCanvas::Select(const LOGFONTA& font) {
  return (font_.handle && std::memcmp(&font, &font_.description, sizeof font) == 0) ||
         Replace(font_, font, PzOwnedFont(CreateFontIndirectA(&font)));
}

PzGdiCanvas::ClipResult PzGdiCanvas::PushClip(const PzIRect& rect) {
  // A saved state must not hold tools that are deleted before it is restored.
  SelectStockTools();
  const bool saved = SaveDC(dc_);
  SelectOwnTools();
  if (!saved) return ClipResult::kNotSaved;
  ++clip_depth_;
  if (IntersectClipRect(dc_, rect.min.x, rect.min.y, rect.max.x + 1, rect.max.y + 1) != ERROR) {
    return ClipResult::kPushed;
  }
  PopClip();
  return ClipResult::kNotClipped;
}

void PzGdiCanvas::PopClip() {
  if (clip_depth_ == 0) return;
  --clip_depth_;
  RestoreDC(dc_, -1);
  SelectOwnTools();
}

namespace {

bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }

bool IsIdentity(const XFORM& map) {
  return map.eM11 == 1 && map.eM12 == 0 && map.eM21 == 0 && map.eM22 == 1 && map.eDx == 0 &&
         map.eDy == 0;
}

// Each setting of the map makes GDI work its transforms out again, so what is in place already is
// left alone.
void SetWindowOrigin(HDC dc, POINT origin) {
  POINT now;
  if (!GetWindowOrgEx(dc, &now) || !(now == origin))
    SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
}

void SetViewportOrigin(HDC dc, POINT origin) {
  POINT now;
  if (!GetViewportOrgEx(dc, &now) || !(now == origin)) {
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
}

void SetMapModeOf(HDC dc, int mode) {
  if (GetMapMode(dc) != mode) SetMapMode(dc, mode);
}

}  // namespace

// Not SaveDC: a path that the host has begun would lose what is drawn meanwhile.
PzGdiCanvas::DevicePixels::DevicePixels(PzGdiCanvas& canvas) : dc_(canvas.dc_) {
  if (!dc_) return;
  layout_ = GetLayout(dc_);
  map_mode_ = GetMapMode(dc_);
  advanced_ = GetGraphicsMode(dc_) == GM_ADVANCED;
  if (layout_ == GDI_ERROR || map_mode_ == 0 || !GetWindowOrgEx(dc_, &window_origin_) ||
      !GetViewportOrgEx(dc_, &viewport_origin_) || !GetWindowExtEx(dc_, &window_extent_) ||
      !GetViewportExtEx(dc_, &viewport_extent_) ||
      (advanced_ && !GetWorldTransform(dc_, &transform_))) {
    dc_ = nullptr;
    return;
  }
  if (layout_ != 0) SetLayout(dc_, 0);
  SetMapModeOf(dc_, MM_TEXT);
  SetWindowOrigin(dc_, {0, 0});
  SetViewportOrigin(dc_, {0, 0});
  advanced_ = advanced_ && !IsIdentity(transform_);
  if (advanced_) ModifyWorldTransform(dc_, nullptr, MWT_IDENTITY);
}

PzGdiCanvas::DevicePixels::~DevicePixels() {
  if (!dc_) return;
  // A mirrored layout sets its own mapping mode, so the layout comes first.
  if (layout_ != 0) SetLayout(dc_, layout_);
  SetMapModeOf(dc_, map_mode_);
  if (map_mode_ == MM_ISOTROPIC || map_mode_ == MM_ANISOTROPIC) {
    SIZE window, viewport;
    if (!GetWindowExtEx(dc_, &window) || !GetViewportExtEx(dc_, &viewport) ||
        !(window == window_extent_) || !(viewport == viewport_extent_)) {
      SetWindowExtEx(dc_, window_extent_.cx, window_extent_.cy, nullptr);
      SetViewportExtEx(dc_, viewport_extent_.cx, viewport_extent_.cy, nullptr);
    }
  }
  SetWindowOrigin(dc_, window_origin_);
  SetViewportOrigin(dc_, viewport_origin_);
  if (advanced_) SetWorldTransform(dc_, &transform_);
}

bool PzGdiCanvas::Rectangle(const PzIRect& rect) {
  // GDI leaves out the second corner, and one more pixel without a pen.
  const int extra = pen_.description.lopnStyle == PS_NULL ? 2 : 1;
  return ::Rectangle(dc_, rect.min.x, rect.min.y, rect.max.x + extra, rect.max.y + extra);
}

bool PzGdiCanvas::Ellipse(const PzIRect& box) {
  return ::Ellipse(dc_, box.min.x, box.min.y, box.max.x, box.max.y);
}

bool PzGdiCanvas::Line(PzIPoint from, PzIPoint to) {
  return MoveToEx(dc_, from.x, from.y, nullptr) && LineTo(dc_, to.x, to.y);
}

bool PzGdiCanvas::Text(std::string_view text, PzIPoint point, PzTextAlign align, COLORREF color) {
  const UINT across = align.anchor == TextAnchor::kStart    ? TA_LEFT
                      : align.anchor == TextAnchor::kMiddle ? TA_CENTER
                                                            : TA_RIGHT;
  const UINT down = align.level == TextLevel::kBottom ? TA_BOTTOM
                    : align.level == TextLevel::kTop  ? TA_TOP
                                                      : TA_BASELINE;
  SetTextAlign(dc_, across | down);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, color);
  return text.empty() ||
         TextOutA(dc_, point.x, point.y, text.data(), static_cast<int>(text.size()));
}

PzIPoint PzGdiCanvas::TextExtent(std::string_view text) const {
  SIZE size{};
  if (dc_) GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  return {static_cast<int32_t>(size.cx), static_cast<int32_t>(size.cy)};
}

}  // namespace pz
