#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/surface/surface.h"
#include "support/foundation/printers.h"
#include "support/graphics/fixed_text_driver.h"

namespace pz::test {

enum class Shape {
  kLine,
  kRectangle,
  kEllipse,
  kArc,
  kPolyline,
  kPolygon,
  kText,
  kPicture,
  kClip,
  kUnclip
};

// One call of a surface.
struct Drawn {
  PzFRect Bounds() const;

  Shape shape;
  // A line's ends, a box's corners (also for an ellipse or an arc), a text's anchor, or the points
  // of all parts.
  std::vector<PzFPoint> points;
  PzBrush brush;
  PzPen pen;
  std::string text;
  PzTextAlign align;
  float angle = 0;  // Of a text, or an arc's start.
  float sweep = 0;
  PzFont font;
  PzPickTarget* owner = nullptr;
};

// Keeps what is drawn on it, and measures with a FixedTextDriver. By default it is a device of 1440
// units to the inch, so that lengths stay twips.
class RecordingSurface final : public PzDsInteractive {
 public:
  explicit RecordingSurface(int resolution = 1440, bool is_device = true);

  std::vector<Drawn> All(Shape shape) const;
  std::vector<std::string> Texts() const;

  bool IsDevice() const override { return is_device_; }
  PzIPoint GetResolution() const override { return {resolution_, resolution_}; }
  std::optional<float> DevicePixelsPerUnit() const override { return pixels_per_unit; }
  std::optional<PzFRect> ShownBox() override { return shown_box; }

  using PzDsTx::Line, PzDsTx::PushClip, PzDsTx::Rectangle, PzDsTx::TextOut;
  PzError PushClip(const PzFRect& rect) override;
  void PopClip() override;
  bool Line(PzFPoint from, PzFPoint to, const PzPen& pen) override;
  // Each line a polyline of its own.
  bool DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) override {
    bool drawn = true;
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
      drawn = Polyline({ends[i], ends[i + 1]}, pen) && drawn;
    }
    return drawn;
  }
  // Each as Line draws it; `line_batches` counts them.
  bool DrawLinesInPens(std::span<const PzFPoint> ends,
                       std::span<const PzPen* const> pens) override {
    line_batches.push_back(pens.size());
    return PzDsTx::DrawLinesInPens(ends, pens);
  }
  // With `pixel`, as a device of pixels that many units wide.
  bool InOnePixelColumnOrRow(std::span<const PzFPoint> corners) const override {
    if (pixel <= 0 || corners.empty()) return false;
    const auto same = [&](float a, float b) {
      return std::floor(a / pixel) == std::floor(b / pixel);
    };
    const PzFPoint first = corners.front();
    return std::ranges::all_of(corners, [&](PzFPoint c) { return same(c.x, first.x); }) ||
           std::ranges::all_of(corners, [&](PzFPoint c) { return same(c.y, first.y); });
  }
  // With `pixels_per_unit`, each corner floored to the pixel that holds it.
  bool MapCorners(std::span<const PzFPoint> points, std::span<PzIPoint> corners) const override {
    if (!pixels_per_unit) return false;
    for (size_t i = 0; i < points.size(); ++i) corners[i] = DevicePixel(points[i]);
    return true;
  }
  PzIPoint DevicePixel(PzFPoint point) const {
    return {static_cast<int32_t>(std::floor(point.x * *pixels_per_unit)),
            static_cast<int32_t>(std::floor(point.y * *pixels_per_unit))};
  }
  bool Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) override;
  bool Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) override;
  bool Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) override;
  bool Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
            bool closed) override;
  bool TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float angle) override;
  bool DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) override;
  bool SetDrawMode(RasterMode mode) override;
  bool DrawFocusRect(const PzIRect& rect) override;
  void SetCurrentObject(PzPickTarget* target, PzPickId = nullptr) override { owner_ = target; }
  void ClearCurrentObject() override { owner_ = nullptr; }

  FixedTextDriver text_driver;
  std::vector<Drawn> drawn;
  bool fail = false;  // Makes every primitive answer false, after recording it.
  float pixel = 0;
  std::vector<size_t> line_batches;
  // As a device of pixels answers; nothing, as a metafile does, by default.
  std::optional<float> pixels_per_unit;
  // Beyond which nothing would show; nothing, as where it is unknown, by default.
  std::optional<PzFRect> shown_box;

 private:
  bool Record(Drawn call);

  int resolution_;
  bool is_device_;
  PzPickTarget* owner_ = nullptr;
};

}  // namespace pz::test
