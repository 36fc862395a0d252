#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/rect.h"
#include "graphics/style/brush.h"
#include "graphics/style/pen.h"
#include "graphics/surface/ellipse.h"
#include "graphics/surface/text_driver.h"

namespace pz {

class PzDashWalker;
class PzPict;
enum class PicturePlacement : int16_t;

// Where in a line of text the given point lies.
enum class TextAnchor { kStart, kMiddle, kEnd };
enum class TextLevel { kBaseline, kBottom, kMiddle, kCellAscent, kTop };
struct PzTextAlign {
  TextAnchor anchor = TextAnchor::kStart;
  TextLevel level = TextLevel::kBaseline;

  // From the given point to the start of the baseline, with y up.
  PzFPoint BaselineOffset(float width, const PzFontMetrics& metrics) const {
    PzFPoint offset;
    if (anchor == TextAnchor::kMiddle) offset.x = -width / 2;
    if (anchor == TextAnchor::kEnd) offset.x = -width;
    if (level == TextLevel::kBottom) offset.y = metrics.descent;
    if (level == TextLevel::kMiddle) offset.y = -metrics.cell_ascent / 2.f;
    if (level == TextLevel::kCellAscent) offset.y = -metrics.cell_ascent;
    if (level == TextLevel::kTop) offset.y = -metrics.ascent;
    return offset;
  }
};

// Means what its target says; null is no id, and is never copied or released.
using PzPickId = void*;

// What a painter names as the owner of the primitives that it is about to draw.
class PzPickTarget {
 public:
  virtual ~PzPickTarget() = default;
  // Makes the pick result's own copy of an id, which outlives the painter's.
  virtual PzError CopyPickId(PzPickId, PzPickId& copy) {
    copy = nullptr;
    return PzError::kOk;
  }
  virtual void ReleasePickId(PzPickId) {}
  // Called once, with the copy, for the final hit of a pick.
  virtual void OnPicked(PzPickId id) = 0;
};

// Something to draw on: a device, a hit test, or a view that passes the drawing on.
//
// Logical surfaces work in twips with y up, device surfaces in their own units with y down.
// Rectangles include their second corner. A primitive answers false when it failed, and has then
// recorded an error; having nothing to draw is no failure.
class PzDs : public PzDriver {
 public:
  // The surface that takes device units, and the way there.
  virtual PzDs& GetDrawSurface() { return *this; }
  virtual PzIPoint MapPoint(PzIPoint point) const { return point; }
  virtual PzIRect MapRect(const PzIRect& rect) const;

  virtual bool IsDevice() const { return false; }
  virtual bool IsMetafile() const { return false; }
  // Units per inch.
  virtual PzIPoint GetResolution() const;
  // A length in twips, without its sign, in this surface's units.
  PzIPoint UnitsFromTwips(PzFPoint twips) const;
  // The resolution for which pens and fonts are sized.
  virtual PzIPoint GetTargetResolution() const { return GetResolution(); }
  virtual void SetTargetResolution(PzIPoint) {}
  // The most device pixels that one unit of this surface spans, in any direction, on a device of
  // pixels: what no pixel can show need not be computed finer than 1 / this. Nothing on a metafile,
  // which a reader may enlarge and so keeps every segment, side and level, under a raster operation
  // in which what is drawn twice does not paint as once, or where it is unknown.
  virtual std::optional<float> DevicePixelsPerUnit() const { return std::nullopt; }
  // A box, in the units that figures are drawn in, beyond which nothing filled shows: a fill
  // without a pen whose corners all lie beyond one of its sides paints nothing, where a pen may
  // still reach in. Nothing where it is unknown.
  virtual std::optional<PzFRect> ShownBox() { return std::nullopt; }

  // Added to every coordinate that goes to the device.
  virtual PzIPoint GetOrigin() const { return origin_; }
  virtual void OffsetOrigin(PzIPoint delta) { origin_.Add(delta); }
  virtual void ResetOrigin() { origin_ = {}; }

  // Each push that succeeded needs one pop. Prefer PzScopedClip.
  virtual PzError PushClip(const PzIRect& rect) = 0;
  virtual void PopClip() = 0;

  virtual bool Line(PzIPoint from, PzIPoint to, const PzPen& pen) = 0;
  virtual bool Rectangle(const PzIRect& rect, const PzBrush& brush, const PzPen& pen) = 0;
  virtual bool Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) = 0;
  // Only the 3D surface turns text by the angle, which is in degrees.
  virtual bool TextOut(std::string_view text, PzIPoint point, PzTextAlign align, float angle) = 0;
  virtual bool DrawPicture(const PzPict& picture, PicturePlacement placement,
                           const PzIRect& rect) = 0;

  // The same drawing code serves painting and hit testing: on a surface that does not pick these do
  // nothing, and the mode is 0. Prefer PzScopedPickObject.
  virtual int GetPickMode() const { return 0; }
  virtual PzIRect GetPickRect() const { return {}; }
  virtual PzIPoint GetPickPoint() const { return {}; }
  virtual void BeginObject(PzPickTarget*, PzPickId = nullptr) {}
  virtual void SetCurrentObject(PzPickTarget*, PzPickId = nullptr) {}
  virtual void ClearCurrentObject() {}

 private:
  PzIPoint origin_;
};

// A wall of an extrusion, in its surface's units: a fill over its corners, and then the edges from
// each corner to the next whose bit is set, in its pen.
struct PzWall {
  std::array<PzFPoint, 4> corners;
  PzBrush brush;
  PzPen pen;
  uint8_t edges = 0;  // Bit i: the edge from corner i to the next.
  // Named as the owner of what the wall draws, where there is one.
  PzPickTarget* owner = nullptr;
  PzPickId id = nullptr;
};

// Fills without a pen and lines, in the order in which they are to be drawn, in a surface's units.
class PzFillsAndLines {
 public:
  struct Figure {
    uint32_t first;  // Of its points.
    uint32_t count;
    bool is_line;  // From its first point to its second; else a fill.
  };

  void AddFill(std::span<const PzFPoint> corners) { Add(corners, /*is_line=*/false); }
  void AddLine(PzFPoint from, PzFPoint to) { Add(std::array{from, to}, /*is_line=*/true); }
  void Clear() {
    points_.clear();
    figures_.clear();
  }
  std::span<const Figure> Figures() const { return figures_; }
  std::span<const PzFPoint> PointsOf(const Figure& figure) const {
    return std::span(points_).subspan(figure.first, figure.count);
  }
  std::span<const PzFPoint> Points() const { return points_; }

 private:
  void Add(std::span<const PzFPoint> points, bool is_line) {
    figures_.push_back(
        {static_cast<uint32_t>(points_.size()), static_cast<uint32_t>(points.size()), is_line});
    points_.insert(points_.end(), points.begin(), points.end());
  }

  std::vector<PzFPoint> points_;
  std::vector<Figure> figures_;
};

// Thin lines that are to be drawn one after another, with fills between them, in a surface's
// units: of each pixel, the last of them that paints it, as Line draws each in the pen that the
// surface was given. It tells of a fill drawn before a line whether the lines from there on paint
// over all of it. It serves only while nothing but those lines and fills is drawn on its surface,
// and does not outlive it.
class PzLinesOverFills {
 public:
  virtual ~PzLinesOverFills() = default;

  // The next line.
  virtual void AddLine(PzFPoint from, PzFPoint to) = 0;
  // How many lines there are.
  virtual size_t LineCount() const = 0;
  // Whether every pixel that a fill without a pen, of any corners that lie within the convex hull
  // of `points`, may paint is painted by the lines from the one numbered `first` (from 0) on.
  virtual bool PaintOverAllWithin(std::span<const PzFPoint> points, size_t first) = 0;
};

// A surface that measures with a text driver and takes float coordinates: what painters draw on.
// A class that overrides a float primitive brings the integer one back with `using`.
class PzDsTx : public PzDs {
 public:
  // The driver outlives the surface.
  explicit PzDsTx(PzTx& text_driver) : text_driver_(text_driver) {}

  PzDsTx& GetDrawSurface() override { return *this; }
  // For glyphs, kerning, the scale and the bars of the current font.
  PzTx& GetTextDriver() const { return text_driver_; }

  const PzFont& GetFont() const override { return text_driver_.GetFont(); }
  PzError SetFont(const PzFont& font) override { return text_driver_.SetFont(font); }
  PzFontMetrics GetFontMetrics() const override { return text_driver_.GetFontMetrics(); }
  int32_t TextWidth(std::string_view text, TextLengthType type = {}) override {
    return text_driver_.TextWidth(text, type);
  }

  virtual PzError PushClip(const PzFRect& rect) = 0;
  virtual bool Line(PzFPoint from, PzFPoint to, const PzPen& pen);
  // Draws the walls in turn, each its fill and then its edges, with the pixels that this paints in
  // the end. A device of pixels may leave out what none of them shows: a fill that its own wall's
  // edges cover, or an edge that a later wall draws again between the same pixels.
  virtual bool DrawWalls(std::span<const PzWall> walls);
  // Of the fills of `batch`, those whose every pixel the lines after them paint over, as Line draws
  // each in `pen` and Polygon fills each without a pen: marked so in `hidden`, which becomes as
  // long as the batch's figures, on a device that can tell. Leaving out the fills so marked changes
  // no pixel. Answers false, with nothing marked, where the device cannot tell, as a metafile
  // cannot.
  virtual bool FindFillsUnderLines(const PzFillsAndLines& batch, const PzPen& /*pen*/,
                                   std::vector<bool>& hidden) {
    hidden.assign(batch.Figures().size(), false);
    return false;
  }
  // The pixels of thin lines in `pen` to come, where the device can tell what they paint over, as
  // FindFillsUnderLines: nothing where it cannot, as a metafile cannot.
  virtual std::unique_ptr<PzLinesOverFills> TrackLinesOverFills(const PzPen& /*pen*/) {
    return nullptr;
  }
  // Whether these corners, in this surface's units, all fall in one column or in one row of the
  // device's pixels: where there are such pixels, and it can be told.
  virtual bool InOnePixelColumnOrRow(std::span<const PzFPoint>) const { return false; }
  // Whether Polygon, filling the figure of these corners without a pen, paints no pixel: where its
  // corners fall in one column or row, and on a device of pixels also where its edges wind about
  // no pixel, as those of the band of a contour across a sliver of a cell mostly do.
  virtual bool FillPaintsNoPixel(std::span<const PzFPoint> corners) {
    return InOnePixelColumnOrRow(corners);
  }
  // Into `corners`, which is as long, the points of the device at which figures with these
  // corners, in this surface's units, reach it, where it can be told. A fill whose corners fall
  // on one or two of them paints no pixel, however the device maps them on: its edges run there
  // and back.
  virtual bool MapCorners(std::span<const PzFPoint>, std::span<PzIPoint>) const { return false; }
  // Whether corners as MapCorners answers them fall on at most two points, so that a fill with
  // them paints no pixel.
  static bool PaintsNoPixel(std::span<const PzIPoint> corners) {
    const auto other = std::ranges::find_if(corners, [&](PzIPoint p) { return p != corners[0]; });
    return std::all_of(other, corners.end(),
                       [&](PzIPoint p) { return p == corners[0] || p == *other; });
  }
  virtual bool Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) = 0;
  virtual bool TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float angle) = 0;
  virtual bool Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) = 0;
  // Closed parts are filled together, by the winding rule.
  virtual bool Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                    bool closed) = 0;
  virtual bool Polyline(const PzPointList& points, const PzPen& pen) {
    return Poly(points, PzDefaultBrush, pen, /*closed=*/false);
  }
  virtual bool Polygon(const PzPointList& points, const PzBrush& brush, const PzPen& pen) {
    return Poly(points, brush, pen, /*closed=*/true);
  }
  // A line from each even point of `ends` to the next, each as Polyline draws it: a device of
  // pixels may leave out a line that paints the same pixels as one before it.
  virtual bool DrawLines(std::span<const PzFPoint> ends, const PzPen& pen);
  // A line from each even point of `ends` to the next, each as Line draws it: a device of pixels
  // may leave out a line that paints the same pixels as one before it.
  virtual bool DrawSegments(std::span<const PzFPoint> ends, const PzPen& pen);
  // Fills what `pen` inks along a line from each even point of `ends` to the next, dashes
  // included, as PzDashWalker draws each line alone in this surface's units, at its target
  // resolution, which is to be the same across and down. A device of pixels may leave out a dash or
  // dot whose ends fall on the device pixels of one that the call painted already, and fill dashes
  // that overlap as one shape whose edges move by under a pixel.
  virtual bool StrokeLines(std::span<const PzFPoint> ends, const PzPen& pen);
  // A line from each even point of `ends` to the next in the pen of `pens` at its index, each as
  // Line draws it, in order: a device of pixels may leave out a line all of whose pixels later
  // lines of the call paint over.
  virtual bool DrawLinesInPens(std::span<const PzFPoint> ends, std::span<const PzPen* const> pens);
  // While held, a device of pixels may keep back lines and fills and hand them on later in fewer
  // calls, with the pixels that drawing them in turn paints but for edges that move by a pixel.
  // Whatever else is drawn, gives the device context out or moves the map hands them on first, and
  // so does DrawHeldFigures, which answers whether they were drawn. The end of the last hold drops
  // what is still held, as a drawing given up leaves it. Prefer PzHeldFigures.
  virtual void HoldFigures(bool /*hold*/) {}
  virtual bool DrawHeldFigures() { return true; }
  // Unfilled ellipses, each in the pen of `pens` at its index as Ellipse draws it, in turn. A
  // device of pixels may paint those whose outlines overlap into one band as fewer figures, whose
  // edges move by at most a pixel.
  virtual bool DrawEllipses(std::span<const PzEllipse> ellipses,
                            std::span<const PzPen* const> pens);

  PzError PushClip(const PzIRect& rect) final { return PushClip(ToFRect(rect)); }
  bool Line(PzIPoint from, PzIPoint to, const PzPen& pen) final {
    return Line(ToFPoint(from), ToFPoint(to), pen);
  }
  bool Rectangle(const PzIRect& rect, const PzBrush& brush, const PzPen& pen) final {
    return Rectangle(ToFRect(rect), brush, pen);
  }
  bool TextOut(std::string_view text, PzIPoint point, PzTextAlign align, float angle) final {
    return TextOut(text, ToFPoint(point), align, angle);
  }

 protected:
  bool FillWall(const PzWall& wall);
  // Makes the shapes of `pen` in this surface's units, as StrokeLines does.
  PzDashWalker WalkerInUnits(const PzPen& pen) const;

 private:
  PzTx& text_driver_;
  PzPointList wall_corners_;  // Kept between calls, so that they need not allocate.
};

// How lines meet what is already there. Drawing twice in either of the last two restores it.
enum class RasterMode { kCopy, kInvert, kNotXor };

// Holds a surface's figures until Release hands them on. Left without it, as an exception leaves
// the drawing, it drops them: drawing could fail where no caller hears of it.
class PzHeldFigures {
 public:
  explicit PzHeldFigures(PzDsTx& surface) : surface_(&surface) { surface.HoldFigures(true); }
  PzHeldFigures(const PzHeldFigures&) = delete;
  ~PzHeldFigures() {
    if (surface_) surface_->HoldFigures(false);
  }

  // Whether what was held was drawn.
  [[nodiscard]] bool Release() {
    const bool drawn = surface_->DrawHeldFigures();
    std::exchange(surface_, nullptr)->HoldFigures(false);
    return drawn;
  }

 private:
  PzDsTx* surface_;
};

// A surface that can show feedback.
class PzDsInteractive : public PzDsTx {
 public:
  using PzDsTx::PzDsTx;

  RasterMode GetDrawMode() const { return draw_mode_; }
  virtual bool SetDrawMode(RasterMode mode) = 0;
  virtual bool DrawFocusRect(const PzIRect& rect) = 0;

 protected:
  RasterMode draw_mode_ = RasterMode::kCopy;
};

// The result of drawing with primitives, as an error.
constexpr PzError DeviceResult(bool drawn) { return drawn ? PzError::kOk : PzError::kDevice; }

// A clip rectangle that holds for as long as this lives, if it could be pushed.
class [[nodiscard]] PzScopedClip {
 public:
  template <class Surface, class Rect>
  PzScopedClip(Surface& surface, const Rect& rect)
      : surface_(surface), error_(surface.PushClip(rect)) {}
  PzScopedClip(const PzScopedClip&) = delete;
  ~PzScopedClip() {
    if (!Failed(error_)) surface_.PopClip();
  }

  PzError Error() const { return error_; }

 private:
  PzDs& surface_;
  PzError error_;
};

// Names the owner of what is drawn for as long as this lives.
class [[nodiscard]] PzScopedPickObject {
 public:
  PzScopedPickObject(PzDs& surface, PzPickTarget* target, PzPickId id = nullptr)
      : surface_(surface) {
    surface_.SetCurrentObject(target, id);
  }
  PzScopedPickObject(const PzScopedPickObject&) = delete;
  ~PzScopedPickObject() { surface_.ClearCurrentObject(); }

 private:
  PzDs& surface_;
};

}  // namespace pz
