#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "foundation/geometry/fill_strips.h"
#include "foundation/geometry/rounding.h"
#include "graphics/gdi/gdi_canvas.h"
#include "graphics/style/font.h"

namespace pz {

// A host may pass any number; those not named act as kPrinter.
enum class OutputMode : int16_t { kScreen = 1, kPrinter = 2, kMetafile = 3 };

// Draws on a Win32 device context, in its own units: a coordinate is floored and moved by the
// origin. While detached it draws nothing and fails nothing.
class PzDsGdi2 final : public PzDsInteractive {
 public:
  PzDsGdi2() : PzDsInteractive(PzDefaultTextDriver()) {}

  // Borrows the device context until `ReleaseHDC`, which gives it back as it was. kNotDone while
  // another is attached, kDevice when it cannot be used.
  PzError SetHDC(HDC dc, OutputMode mode, bool no_palette);
  // The same for a device context that is deleted with the surface.
  PzError AdoptDc(PzOwnedDc dc, OutputMode mode, bool no_palette);
  HDC ReleaseHDC();
  // A caller may draw with it: what is held is drawn first, and what the surface knew of the pixels
  // is forgotten.
  HDC GetHDC() {
    HandOnHeld();
    ForgetPainted();
    ForgetClip();
    return canvas_.Dc();
  }

  void ResetDeviceObjects() override { canvas_.DropTools(); }
  const PzFont& GetFont() const override { return font_; }
  PzError SetFont(const PzFont& font) override;
  // Layout measures with a text driver; this surface has no metrics of its own.
  PzFontMetrics GetFontMetrics() const override { return {}; }
  int32_t TextWidth(std::string_view text, TextLengthType = {}) override;

  bool IsDevice() const override { return true; }
  bool IsMetafile() const override { return canvas_.Dc() && mode_ == OutputMode::kMetafile; }
  // Draws into pixels: a bitmap or the screen, whatever the mode, but no metafile or printer.
  bool IsRaster() const;
  // On screens, bitmaps and printers, however the device context maps its units: as the context
  // was when attached and the raster operation was last set, as the surface draws its figures.
  std::optional<float> DevicePixelsPerUnit() const override { return pixels_per_unit_; }
  std::optional<PzFRect> ShownBox() override;
  // The device pixel at which a line drawn from or to this point of the surface's units ends, where
  // two lines between the same pixels in the same pen paint the same pixels in the same way: on
  // screens and bitmaps in the copy raster operation, through the device context's map.
  std::optional<PzIPoint> DevicePixelOf(PzFPoint point) const;
  PzIPoint GetResolution() const override { return resolution_; }
  PzIPoint GetTargetResolution() const override { return target_resolution_; }
  void SetTargetResolution(PzIPoint resolution) override;
  void OffsetOrigin(PzIPoint delta) override {
    HandOnHeld();
    PzDsInteractive::OffsetOrigin(delta);
  }
  void ResetOrigin() override {
    HandOnHeld();
    PzDsInteractive::ResetOrigin();
  }

  using PzDsTx::Line, PzDsTx::PushClip, PzDsTx::Rectangle, PzDsTx::TextOut;
  PzError PushClip(const PzFRect& rect) override;
  void PopClip() override {
    HandOnHeld();
    ForgetPainted();
    ForgetClip();
    canvas_.PopClip();
  }
  // Includes its last pixel.
  bool Line(PzFPoint from, PzFPoint to, const PzPen& pen) override;
  // On a screen or a bitmap in the copy raster operation, leaves out the edges that a later wall
  // draws again between the same pixels in the same solid pen, and the fills that a wall's edges
  // of a wide pen cover; such edges are drawn together until a fill comes between them.
  bool DrawWalls(std::span<const PzWall> walls) override;
  // On a screen or a bitmap in the copy raster operation, of a solid pen one pixel wide, in the
  // device's pixels through the context's map.
  bool FindFillsUnderLines(const PzFillsAndLines& batch, const PzPen& pen,
                           std::vector<bool>& hidden) override;
  // The same, of the lines' pixels in the clip as it is now.
  std::unique_ptr<PzLinesOverFills> TrackLinesOverFills(const PzPen& pen) override;
  // As Poly leaves the corners, on any device.
  bool InOnePixelColumnOrRow(std::span<const PzFPoint> corners) const override;
  // As Poly finds it of a fill without a pen.
  bool FillPaintsNoPixel(std::span<const PzFPoint> corners) override;
  bool MapCorners(std::span<const PzFPoint> points, std::span<PzIPoint> corners) const override;
  bool Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) override;
  // On a screen or a bitmap in the copy raster operation, leaves out an unfilled ellipse whose box
  // falls on the same device pixels in the same pen as the one drawn just before it, with nothing
  // drawn between: it paints the same pixels.
  bool Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) override;
  // On a screen or a bitmap in the copy raster operation, in a solid pen at least 3 pixels wide,
  // paints a run of ellipses about one centre whose outlines overlap their neighbours' by over a
  // pixel as the three at each end of the run and a fill between them: the same pixels but for
  // edges that move by at most one.
  // In several pens, a band's pixels are painted at once on a bitmap of 8 bits a colour.
  bool DrawEllipses(std::span<const PzEllipse> ellipses,
                    std::span<const PzPen* const> pens) override;
  // Its angles turn anticlockwise as seen.
  bool Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) override;
  bool Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
            bool closed) override;
  // On a screen or a bitmap in the copy raster operation, in a solid pen one pixel wide, leaves out
  // each line of two points all of whose pixels earlier lines paint, or draws the runs of the
  // pixels that the lines paint along the rows where those are fewer: it paints the same pixels.
  bool DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) override;
  // On a screen or a bitmap in the copy raster operation, leaves out each line between the same
  // points of the context's units as one before it.
  bool DrawSegments(std::span<const PzFPoint> ends, const PzPen& pen) override;
  // On a screen or a bitmap in the copy raster operation, leaves out each line of a solid pen one
  // pixel wide whose pixels later lines of such pens paint over, each of a solid pen a few pixels
  // wide all of whose pixels lie among those (a line's last end is such a pixel), and every line
  // before the last whose wide round pen paints all of the clip's box: the last
  // line that paints a pixel decides its colour.
  bool DrawLinesInPens(std::span<const PzFPoint> ends, std::span<const PzPen* const> pens) override;
  // On a screen or a bitmap in the copy raster operation, while held: lines of one round pen some
  // hundreds of pixels wide, each from where the one before it ends, go to GDI as one line through
  // all their ends, and a fill without a pen between two of them is left out where the later line
  // paints over every pixel of it.
  void HoldFigures(bool hold) override;
  bool DrawHeldFigures() override { return DrawHeld(); }
  // On a screen or a bitmap in the copy raster operation and its own plain units, fills each dash
  // of lines side by side once over all of them, and leaves out a dash or dot that paints what one
  // before it painted.
  bool StrokeLines(std::span<const PzFPoint> ends, const PzPen& pen) override;
  bool TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float angle) override;
  // Never fails. A metafile is not drawn into a metafile.
  bool DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) override;
  bool SetDrawMode(RasterMode mode) override;
  bool DrawFocusRect(const PzIRect& rect) override;

 private:
  // The coordinates that the device can take. `ToDevice` presses all others into these.
  PzIRect Reach() const;
  // How `ToDevice` maps a point, read once for the many corners of a figure.
  struct DeviceMap {
    PzIRect reach;
    PzIPoint origin;
    PzIPoint operator()(PzFPoint point) const {
      return origin + PzIPoint{std::max(reach.min.x, std::min(FloorToInt(point.x), reach.max.x)),
                               std::max(reach.min.y, std::min(FloorToInt(point.y), reach.max.y))};
    }
    // Each of `points` so, into `pixels`, which is as long, many at a time. Answers the box of the
    // pixels, or nothing where the reach does not contain all points: `pixels` then holds nothing
    // of use.
    std::optional<PzIRect> MapAll(std::span<const PzFPoint> points, std::span<POINT> pixels) const;
    // The same without the box: false where the reach does not contain all points.
    bool MapEach(std::span<const PzFPoint> points, std::span<POINT> pixels) const;

   private:
    template <bool kBox>
    std::optional<PzIRect> Map(std::span<const PzFPoint> points, std::span<POINT> pixels) const;
  };
  DeviceMap GetDeviceMap() const;
  PzIPoint ToDevice(PzFPoint point) const { return GetDeviceMap()(point); }
  PzIRect ToDevice(const PzFRect& rect) const { return {ToDevice(rect.min), ToDevice(rect.max)}; }
  COLORREF ToColorRef(PzColor color) const;

  bool HasWork(const PzBrush& brush, const PzPen& pen) const {
    return canvas_.Dc() && (brush.IsVisible() || pen.IsVisible());
  }
  // Each records kDevice when it fails.
  bool SelectBrush(const PzBrush& brush);
  // A solid pen is at most `widest` pixels wide.
  bool SelectPen(const PzPen& pen, LONG widest = kWidestPen);
  bool SelectTools(const PzBrush& brush, const PzPen& pen) {
    return SelectPen(pen) && SelectBrush(brush);
  }
  bool Checked(bool selected);
  bool SelectFont(const PzFont& font);
  // The corners of a figure's parts, one part after another, as GDI takes them.
  struct Figure {
    std::vector<POINT> points;
    std::vector<INT> counts;
  };
  // How GDI turns this surface's figures into pixels, as the device context was when attached and
  // the draw mode is now: the one test of the device. Figures may be reshaped (filled in strips or
  // covers, outlines thinned, lines of a wide pen joined) only where pixels are all there is and a
  // pixel painted twice looks as one painted once; the reshaping then holds in the device's pixels.
  enum class Pixels {
    kWhole,     // A metafile, a printer or another raster operation: figures go to GDI whole.
    kOwnUnits,  // The graphics mode is compatible, the map mode MM_TEXT and the layout plain.
    kMapped,    // Any world transform, mapping or layout: GDI puts the corners on device pixels.
  };
  Pixels ReadPixels() const;
  // What DevicePixelsPerUnit answers: asked of the device for each figure, it costs calls into
  // the system that a finely smoothed surface makes by the million.
  std::optional<float> ReadPixelsPerUnit() const;
  // A map of whole pixels: each axis kept or mirrored (`sign` 1 or -1), then moved.
  struct WholeMove {
    POINT sign;
    POINT shift;
    POINT operator()(POINT point) const {
      return {sign.x * point.x + shift.x, sign.y * point.y + shift.y};
    }
  };
  static std::optional<WholeMove> ReadShift(HDC dc);
  // Where the map is a world transform and then a move of the origins, in the compatible map mode
  // and a plain layout, and maps as GDI does: its factors, as GDI's XFORM holds them. Mapping a
  // figure so costs no call into the system.
  struct AffineMap {
    double m11, m12, m21, m22, dx, dy;
    // Maps the points as LPtoDP does, and answers true; false, changing none, where one lands so
    // near half a pixel that GDI's rounding may go either way.
    bool operator()(std::span<POINT> points) const;
    // Whether units of different columns land in different columns of pixels, and those of
    // different rows in different rows, however GDI rounds near half a pixel.
    bool KeepsUnitsApart() const;
  };
  static std::optional<AffineMap> ReadAffine(HDC dc);
  // Maps points of the context's units into its pixels, as LPtoDP does.
  bool ToPixels(std::span<POINT> points) const;
  // Converts into `figure_`, dropping repeated points, and then parts of a single point, with which
  // GDI refuses a whole polygon.
  void ConvertParts(const PzPointList& points, bool closed);
  // Whether filling the converted figure paints no pixel: where its corners all lie in one column
  // or one row, on any device, and where, `in_pixels`, they enclose no grid point of the device's
  // pixels, of which GDI fills those round which the edges wind.
  bool FillsNoPixel(const Figure& seen, bool in_pixels);
  void KeepTurnsOfRuns(Figure& figure);
  // The converted figure in the device's pixels, where GDI puts its corners; null for kWhole.
  Figure* FigureInPixels();
  // The width of a solid pen of `width` units, in the device's pixels, as GDI makes it.
  LONG DeviceWidth(LONG width) const;
  bool CanFillInStrips(const Figure& figure, const PzBrush& brush) const;
  // Whether GDI draws a line of the pen at least 8 pixels wide, solid, with round ends, which
  // therefore covers every pixel whose centre lies 2 pixels inside its outline; only in the device
  // context's own units.
  bool IsWideRoundPen(const PzPen& pen) const;
  // Figures are weighed against a wide pen in pixels: the context's own units, where those are
  // pixels, and the device's pixels through the context's map elsewhere, where GDI puts the corners
  // and makes the pen. A figure's corners there, one for each of its own; null where the map cannot
  // be read or the device has no pixels.
  const Figure* InPenPixels(const Figure& figure);
  // Across how many of those pixels a line of the solid pen surely paints, and at most paints:
  // GDI makes it round, as wide as the units' x axis maps its width in every direction; the most
  // allows for a map that stretches the pen with it.
  struct PenSpan {
    double least, most;
  };
  PenSpan SpanInPixels(const PzPen& pen) const;
  // The span of a pen that GDI draws at least 8 pixels wide, solid, with round ends, which
  // therefore covers every pixel whose centre lies 2 pixels inside its outline; nothing for others.
  std::optional<PenSpan> WideRoundSpan(const PzPen& pen) const;
  // The clip's box in those pixels, read once for each clip.
  std::optional<RECT> ClipBoxInPixels();
  void ForgetClip() const { clip_box_.reset(); }
  // Fills `repainted_`: by wall, a bit by the corner at which each edge starts, for the edges that
  // a later wall draws again between the same pixels in the same pen.
  void FindRepaintedEdges(std::span<const PzWall> walls);
  // Whether one of the wall's edges, of a wide round pen, covers every pixel of its fill.
  bool EdgesCoverWall(const PzWall& wall) const;
  // Of the figure in pen pixels: the ends of a line of its outline that paints every pixel of
  // `area` with a round pen that surely paints `reach` pixels from its middle; nothing where none
  // does.
  static std::optional<std::array<size_t, 2>> LineCoveringArea(const Figure& in_pixels,
                                                               double reach, bool closed,
                                                               const RECT& area);
  // Fills the areas, in pen pixels, in the colour.
  bool PaintAreas(std::span<const RECT> areas, COLORREF color);
  // Where a line of the figure's wide round pen covers all that the clip shows, or each part of it
  // that may not show the pen's colour yet that it reaches while the figure paints nothing else
  // (`only_pen`), paints what the figure would paint there and answers whether it could. Nothing
  // elsewhere.
  std::optional<bool> PaintUnderWidePen(const Figure& figure, const PzPen& pen, bool closed,
                                        bool only_pen);
  // Records that the figure, in the context's units, is about to be drawn.
  void NotePainted(const Figure& figure, const PzPen& pen, bool only_pen);
  void ForgetPainted() const {
    painted_.reset();
    last_ellipse_.reset();
  }
  // Whether the figure, in pen pixels, is so narrow against its wide round pen that the outline,
  // drawn through corners up to kOutlineTolerance away from its own, covers every pixel of its
  // fill.
  bool PenCoversFill(const Figure& in_pixels, const PzPen& pen) const;
  // Leaves out the corners that lie, in `measured`, the same figure in pen pixels, within
  // kOutlineTolerance of the line drawn in their place: the outline of a wide round pen then moves
  // by no more than that.
  void SimplifyOutline(Figure& figure, const Figure& measured, bool closed);
  // Lines of a wide pen, in any order: those along one pixel column or row that overlap or touch
  // are drawn as one, and repeated lines once.
  bool DrawWideLines(std::span<const PzFRect> segments, const PzPen& pen);
  // Leaves as the first ends of `lines`, in device pixels within `box`, lines that paint in a solid
  // pen one pixel wide what they paint: those that paint a pixel that none before them paints, in
  // order, or the runs of those pixels along each row where these are fewer. A line that leaves the
  // clip's box is left to GDI, which clips it before it walks its pixels: it is kept, and then so
  // are the others, not their runs; one that lies wholly outside it paints nothing and is left out.
  // Answers how many ends are left.
  size_t FewestLinesPaintingTheSamePixels(std::span<POINT> lines, const PzIRect& box);
  // The clip's box in device pixels, its far corner included.
  std::optional<PzIRect> ClipInPixels();
  // Whether GDI paints a line of `pen` one pixel wide, in the device's pixels.
  bool IsThinSolid(const PzPen& pen) const;
  // Puts the ends in device pixels first in `line_ends_`, and answers the box around them; nothing
  // where some lie beyond what the context can map.
  std::optional<PzIRect> EndsInDevicePixels(std::span<const PzFPoint> ends);
  // Of lines in `pens` whose ends `line_ends_` holds in device pixels, the last whose wide round
  // pen paints every pixel of the clip's box; 0 where none does.
  size_t LastLineCoveringClip(std::span<const PzPen* const> pens);
  // Of the lines from `begin` to `end` of `line_ends_`, all kept and in one round pen of `radius`,
  // clears in `lines_kept_` those that lie so near between two kept ones that the pixels the pen
  // paints for them lie within half a pixel of what it paints for those.
  void KeepFewOfOnePen(size_t begin, size_t end, double radius);
  // How far from the pixels of its ends, in device pixels, a line of `pen` that Line draws may
  // paint at most.
  int32_t PenReachInPixels(const PzPen& pen) const;
  // How far from the pixels of its ends, in device pixels, a line of `pen` that Line draws may
  // paint, where it surely paints the pixel of its last end; nothing for a pen drawn otherwise or
  // reaching farther.
  std::optional<int32_t> EndPixelReach(const PzPen& pen) const;
  std::optional<std::vector<PzFillRings>> SplitIntoStrips(const Figure& figure);
  // Drops the corners that a solid pen one pixel wide would paint again: what GDI paints stays
  // the same.
  void ThinOutline(Figure& figure, const PzPen& pen);
  // With the tools selected.
  void DrawParts(const Figure& figure, bool closed);
  void FillPieces(const std::vector<PzFillRings>& pieces);
  // How far, in the context's units, the radii of an ellipse in the pen may grow or shrink from its
  // neighbour's for the two to paint one band; nothing where each is drawn alone.
  std::optional<float> BandStep(const PzPen& pen) const;
  // At least 6 ellipses of one band.
  bool DrawBand(std::span<const PzEllipse> run, const PzPen& pen);
  bool DrawBandInPens(std::span<const PzEllipse> run, std::span<const PzPen* const> pens);
  // Paints unfilled ellipses in solid pens, each in turn, on the pixels of a bitmap of 8 bits a
  // colour, as GDI paints them but for edges that move by a pixel; false, painting nothing, where
  // it cannot.
  bool PaintRingsAtOnce(std::span<const PzEllipse> rings, std::span<const PzPen* const> pens);
  // Paints covers of many rectangles in a solid brush at once, where the device's bitmap holds an
  // image of 32 bits a pixel unchanged: the pixels under them are read into `cover_image_`, the
  // rectangles painted there in the colour that GDI paints the first of them in, and the whole put
  // back. The pixels are those that filling each rectangle paints. Answers false, having painted
  // nothing that the rectangles do not, where it cannot.
  bool PaintCoversAtOnce(const std::vector<PzFillRings>& covers, const PzBrush& brush);
  bool DrawOutlineAlone(Figure& figure, const PzPen& pen, bool closed);
  bool DrawInOwnUnits(Figure& figure, const PzBrush& brush, const PzPen& pen, bool closed);
  // Of a figure in pixels that reaches thousands of pixels beyond the clip's box, where GDI's time
  // and memory grow with the rows it spans, seen or not: the figure cut to a box a little larger,
  // which fills the same pixels there but for edges moved by a pixel where they cross its sides.
  // Null for other figures.
  const Figure* CutToClip(const Figure& in_pixels);
  // The converted figure, and the same in pixels, where the context maps its units or where the
  // fill is given as `fill`, in pixels.
  bool DrawMapped(Figure& in_pixels, const PzBrush& brush, const PzPen& pen, bool closed,
                  const Figure* fill = nullptr);
  bool FillInStrips(Figure& figure, const std::vector<PzFillRings>& strips, const PzBrush& brush,
                    const PzPen& pen);

  PzOwnedDc owned_dc_;
  PzGdiCanvas canvas_;
  OutputMode mode_ = OutputMode::kScreen;
  bool uses_palette_ = false;
  PzIPoint resolution_;
  PzIPoint target_resolution_;
  PzFont font_;
  Pixels pixels_ = Pixels::kWhole;
  std::optional<float> pixels_per_unit_;
  // The least and the most that the context's map stretches a length of its units into pixels.
  PenSpan stretch_{1, 1};
  // Where the context's map only moves its units by whole pixels, mirrored or not: how. GDI's own
  // mapping costs a call into the system for each figure.
  std::optional<WholeMove> shift_;
  // Where it does not, but is a world transform that GDI maps as AffineMap does.
  std::optional<AffineMap> affine_;
  // Whether units of one column land in one column of pixels and those of others elsewhere, and so
  // for rows, as they do where the map moves them by whole pixels or stretches them upright.
  bool keeps_units_apart_ = true;
  // The directions in pixels across a row and across a column of units.
  std::array<PzFPoint, 2> across_units_{PzFPoint{0, 1}, PzFPoint{1, 0}};
  // Whether figures narrower than their wide pens are outlined alone through fewer corners: not in
  // a mirrored layout that the map turns or shears.
  bool simplifies_outlines_ = true;
  // Whether the map keeps rows of units along rows of pixels. One that turns or shears them takes
  // an ellipse's box through it, not the ellipse.
  bool upright_ = true;
  mutable std::optional<RECT> clip_box_;
  bool true_color_ = false;
  // What the clip shows where the surface knows it: one colour over the clip's box, but for the
  // rectangles drawn on since. Whatever else draws, moves the clip or takes the device context out
  // forgets it.
  struct PaintedClip {
    COLORREF color;
    RECT box;
    std::vector<RECT> drawn_on;
  };
  mutable std::optional<PaintedClip> painted_;
  // The unfilled ellipse drawn last, in device units, where nothing has been drawn since.
  struct DrawnEllipse {
    PzIRect box;
    PzPen pen;
  };
  mutable std::optional<DrawnEllipse> last_ellipse_;
  // Kept between calls of `DrawBand`.
  PzPointList band_;
  std::vector<std::optional<float>> band_steps_;
  struct RingInPixels {
    struct Pair {
      double x, y;
    };
    Pair center, outer, inner;  // In device pixels.
    uint32_t color;             // As a bitmap of 8 bits a colour holds it.
  };
  std::vector<RingInPixels> rings_in_pixels_;
  std::vector<int32_t> free_pixels_;
  // Lines of a wide round pen joined while figures are held, and the fills and lines held since
  // the last of them, in order.
  struct HeldFigure {
    bool is_line;
    PzPointList points;  // A fill's.
    PzBrush brush;
    PzFPoint from, to;  // A line's.
    PzPen pen;
    RECT box;  // In device pixels, around every pixel that the figure may paint.
  };
  struct WideRun {
    PzPen pen;
    double reach = 0;  // In device pixels, from its middle line, that the pen surely paints.
    // Lines through several points, one after another, in the context's units as GDI takes them.
    Figure lines;
    std::vector<HeldFigure> figures;
    size_t held = 0;  // Of `figures`, those in use.
  };
  // Adds the line to the run, or starts a run with it after drawing what is held, and answers
  // whether what it drew was drawn; nothing for a line that no run takes.
  std::optional<bool> JoinWideRun(PzFPoint from, PzFPoint to, const PzPen& pen);
  // The next figure held, around the corners in device pixels and `margin` more; null where no
  // more are held.
  HeldFigure* HoldFigure(std::span<const POINT> corners, LONG margin);
  // Keeps the fill, or the line of a narrower pen than the run's, for later; `seen` in device
  // pixels. False where it cannot.
  bool HoldFill(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                const Figure& seen);
  bool HoldLine(PzFPoint from, PzFPoint to, const PzPen& pen);
  // Draws the run and then the figures held after it.
  bool DrawHeld();
  // The same where no caller takes an answer: a failure stays recorded, as every primitive's does.
  void HandOnHeld() { static_cast<void>(DrawHeld()); }
  int holds_ = 0;
  WideRun run_;
  bool running_ = false;
  // Kept between calls of `Poly`, so that it need not allocate.
  Figure figure_;
  Figure mapped_;
  Figure thinned_;
  Figure pen_pixels_;
  Figure cut_;
  // Kept between calls of `DrawWalls`.
  std::vector<uint8_t> repainted_;
  struct EdgeInPixels {
    PzIPoint from, to;
    uint32_t wall;
    uint8_t corner;
  };
  std::vector<EdgeInPixels> edges_in_pixels_;
  std::vector<PzFRect> wide_edges_;
  // Kept between calls of `SimplifyOutline`.
  std::vector<POINT> chain_;
  std::vector<bool> kept_;
  // Kept between calls of `DrawLines`: the ends of its lines in pixels, a bit for each pixel of
  // their box that they paint, and the ends of the runs of those pixels.
  std::vector<POINT> line_ends_;
  std::vector<uint64_t> painted_by_lines_;
  std::vector<PzIPoint> covered_corners_;  // Of a fill that FindFillsUnderLines weighs.
  std::vector<bool> lines_kept_;

 public:
  // Kept between calls of `DrawSegments` and `StrokeLines`: each call holds keys of its own there.
  struct KeySlots {
    using Key = std::array<int32_t, 4>;
    struct Slot {
      Key key;
      uint32_t holder;  // The latest holder, or 0 for none.
    };
    std::vector<Slot> slots;
    uint32_t holder = 0;
  };

 private:
  std::array<KeySlots, 4> recent_keys_;
  std::vector<POINT> row_runs_;
  std::vector<DWORD> line_counts_;
  // Kept while the device context is attached: GDI takes long to give a large image.
  struct CoverImage {
    PzOwnedBitmap bitmap;
    PzOwnedDc dc;  // Holds the bitmap, and so goes first.
    uint32_t* pixels = nullptr;
    PzIPoint size;

    // Makes the bitmap at least so large, like the context's.
    bool Hold(HDC like, PzIPoint least);
    void Release() {
      dc.Reset();
      bitmap.Reset();
      pixels = nullptr;
      size = {};
    }
  };
  CoverImage cover_image_;
  PzStripSplitter splitter_;  // The same.

  class LinesOverFills;
};

}  // namespace pz
