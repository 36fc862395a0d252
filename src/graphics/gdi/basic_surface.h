#pragma once

#include "graphics/gdi/gdi_canvas.h"
#include "graphics/gdi/pane_mapper.h"
#include "graphics/style/font.h"

namespace pz {

// A lean surface for a window that lays out in twips and scrolls like a spreadsheet. It measures on
// its own device context, fills every brush solid, and has no palette, origin or pictures.
class PzDsGdiBasic final : public PzDs {
 public:
  // Borrows the device context until `Detach`; kCannotMakeTool, and still detached, when it cannot.
  PzError Attach(HDC dc);
  HDC Detach() { return canvas_.Detach(); }
  HDC GetHDC() const { return canvas_.Dc(); }

  PzPaneMapper& Mapper() { return mapper_; }
  const PzPaneMapper& Mapper() const { return mapper_; }
  // Knows only kCopy and kInvert.
  void SetDrawMode(RasterMode mode);
  RasterMode GetDrawMode() const { return draw_mode_; }

  const PzFont& GetFont() const override { return font_; }
  // At whole points.
  PzError SetFont(const PzFont& font) override;
  PzFontMetrics GetFontMetrics() const override { return metrics_; }
  int32_t TextWidth(std::string_view text, TextLengthType = {}) override {
    return TextExtent(text).x;
  }
  PzIPoint TextExtent(std::string_view text, TextLengthType = {}) override;

  bool IsDevice() const override { return true; }
  // Unlike everything else, the rectangle is in pixels.
  PzError PushClip(const PzIRect& rect) override;
  void PopClip() override { canvas_.PopClip(); }
  bool Line(PzIPoint from, PzIPoint to, const PzPen& pen) override;
  bool Rectangle(const PzIRect& rect, const PzBrush& brush, const PzPen& pen) override;
  bool Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) override;
  bool TextOut(std::string_view text, PzIPoint point, PzTextAlign align, float angle) override;
  bool DrawPicture(const PzPict&, PicturePlacement, const PzIRect&) override { return false; }

 private:
  bool SelectTools(const PzBrush& brush, const PzPen& pen);
  bool SelectPen(const PzPen& pen);

  PzGdiCanvas canvas_;
  PzPaneMapper mapper_;
  RasterMode draw_mode_ = RasterMode::kCopy;
  PzFont font_;
  PzFontMetrics metrics_;
};

}  // namespace pz
