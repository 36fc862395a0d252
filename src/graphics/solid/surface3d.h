#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/polygon_list.h"
#include "graphics/solid/facet_store.h"
#include "graphics/solid/surface3d_base.h"
#include "graphics/surface/dash_walker.h"

namespace pz {

enum class TextMode {
  kDevice,   // The target's own text wherever it would look the same.
  kOutline,  // Always filled glyph outlines.
};

// Which cut ends of a swept solid are closed with a face.
struct SweepCaps {
  bool start = false;
  bool end = false;
};

// The outlines of a stroke, which its owner keeps with the lines stroked: merging the pieces of a
// long stroke costs more than drawing them.
struct PzStrokeOutlines {
  PzPen pen;
  std::optional<float> reach;  // Of the edge pen with a pixel, where the edges were marked.
  std::optional<PzPolygonList> outlines;
};

struct WedgeStyle {
  // The radius at the far end over that at the near end: 1 is a cylinder and 0 a cone. A negative
  // ratio turns the solid over.
  float top_ratio = 1;
  int step = 0;  // Degrees per facet; 0 chooses by the radius.
  SweepCaps caps;
  bool all_edges = false;  // Outline every facet, not only the cuts.
};

// The surface that every chart draws on. It maps plane figures, breaks solids into culled and
// shaded facets, and hands the result to a 2D target in device units.
//
// Drawing answers false when the target failed; having nothing to draw is no failure. A facet's
// fill follows the lights, and its outline the edge intensity of the light model.
class PzDs3d : public PzDs3dBase {
 public:
  // Both outlive the surface. The constructor does not use the target.
  PzDs3d(PzTx& text_driver, PzDsTx& target);

  PzDsTx& GetTargetSurface() const { return target_; }
  // Also tells the target the resolution.
  void SetDeviceMapping(PzFPoint origin, PzFPoint offset, PzFPoint resolution,
                        bool recompute) override;
  void SetTextMode(TextMode mode);
  // Per twip of the chart plane. A figure in space measures its projected points, which are in the
  // target's units, against the target's own.
  std::optional<float> DevicePixelsPerUnit() const override;
  // The mode in force: outlines, too, where the target's pixels are not square.
  TextMode GetTextMode() const { return text_mode_; }
  TextMode GetRequestedTextMode() const { return requested_text_mode_; }

  // The operations of PzDsTx draw in the chart plane, or in the x-y plane of the placement.
  using PzDsTx::Line, PzDsTx::PushClip, PzDsTx::Rectangle, PzDsTx::TextOut;
  bool Line(PzFPoint from, PzFPoint to, const PzPen& pen) override;
  bool DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) override;
  bool Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) override;
  bool Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) override;
  // Hands them to the target together where it is given each whole.
  bool DrawEllipses(std::span<const PzEllipse> ellipses,
                    std::span<const PzPen* const> pens) override;
  // The box, in the target's units, that the target is given an ellipse of the plane in with this
  // pen; nothing where the ellipse goes to it as a figure of corners.
  std::optional<PzFRect> EllipseBoxOnTarget(const PzEllipse& ellipse, const PzPen& pen) const;
  bool Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) override;
  bool Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
            bool closed) override;
  bool TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float angle) override;
  // A plane that is seen at an angle shows no picture and is not clipped.
  bool DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) override;
  PzError PushClip(const PzFRect& rect) override;
  void PopClip() override;

  // The target and its units, as long as the plane is seen head-on and at the target's own
  // resolution; else this surface and twips.
  PzDsTx& GetDrawSurface() override;
  PzIPoint MapPoint(PzIPoint point) const override;
  PzIPoint GetOrigin() const override { return target_.GetOrigin(); }
  void OffsetOrigin(PzIPoint delta) override { target_.OffsetOrigin(delta); }
  void ResetOrigin() override { target_.ResetOrigin(); }

  // Selects the font on the target as well.
  PzError SetFont(const PzFont& font) override;
  int32_t TextWidth(std::string_view text, TextLengthType type = {}) override;

  // Lines in space, unshaded.
  bool Line3(const PzFPoint3& from, const PzFPoint3& to, const PzPen& pen);
  // A line from each even point of `ends` to the next, each as Line3 draws it.
  bool DrawSegments3(std::span<const PzFPoint3> ends, const PzPen& pen);
  bool Polyline3(const PzPoint3List& points, const PzPen& pen);
  // Strokes plane polylines with the pen's dashes, joins and caps. Where depth shows, and `depth`
  // is not 0, the strokes become ribbons along z with edges of `edge_pen`. With `kept`, the
  // ribbons' outlines are made once for the pen and then taken from there: the caller empties it
  // when the lines change.
  bool StrokePolyline3(const PzPolygonList& lines, float depth, const PzPen& pen,
                       const PzPen& edge_pen, PzStrokeOutlines* kept = nullptr);
  // Whether StrokePolyline3 draws lines of `depth` as strokes on the plane, not as ribbons.
  bool StrokesFlat(float depth) const;

  // Whether the corners fall in one column or one row of the target's pixels, as projected.
  bool InOnePixelColumnOrRow(std::span<const PzFPoint3> corners) const;
  // Whether a facet over these corners in a brush alone paints no pixel, as the target tells.
  bool FacetPaintsNoPixel(std::span<const PzFPoint3> corners) const;
  // One facet; nothing for a negative shade.
  bool DrawFacet(std::span<const PzFPoint3> corners, const PzBrush& brush, const PzPen& pen,
                 int32_t shade);
  // The same of corners projected already, as ProjectPoint projects them.
  bool DrawProjectedFacet(std::span<const PzFPoint> corners, const PzBrush& brush, const PzPen& pen,
                          int32_t shade);
  // A facet of any number of contours, with a given shade, with that of `face`, or lit.
  bool Polygon3Shaded(const PzPoint3List& points, const PzBrush& brush, const PzPen& pen,
                      int32_t shade);
  bool Polygon3(const PzPoint3List& points, const PzBrush& brush, const PzPen& pen, Face face);
  bool Polygon3Lit(const PzPoint3List& points, const PzBrush& brush, const PzPen& pen);

  // `box` must be normalised. It is an unshaded rectangle where depth does not show.
  bool Box3(const PzFBox3& box, const PzBrush& brush, const PzPen& pen);
  bool UnitBox3(const PzBrush& brush, const PzPen& pen);
  // The sector of `arc` swept from z = 0 to `depth`: a pie slice, prism, cylinder or cone. It is a
  // flat pie where depth does not show.
  bool Wedge3(const PzArc& arc, float depth, const PzBrush& brush, const PzPen& pen,
              const WedgeStyle& style);
  // The wedge of radius and depth 1 from angle 0 to `sweep`, which is at most 360.
  bool Prism3(const PzBrush& brush, const PzPen& pen, float sweep, const WedgeStyle& style);
  // Turns the first polygon of `profile`, whose x is a radius and y a height along -z, about the z
  // axis. A vertex with its edge flag draws a rim. `step` is as in WedgeStyle.
  bool Revolve3(const PzPolygonList& profile, const PzBrush& brush, const PzPen& pen, float start,
                float sweep, int step, SweepCaps caps);
  // Pushes clockwise polygons from z = 0 to `depth` and draws the walls farthest first, then with
  // `caps` the end faces. A polygon's own brush, pen and pick target replace the call's, and a
  // vertex with its edge flag draws an edge. The tags point to a PzBrush, a PzPen and a
  // PzPickTarget, whose pick id is the brush. Clears the current object.
  bool Extrude3(const PzPolygonList& polygons, float depth, const PzBrush& brush, const PzPen& pen,
                bool caps);

  // Glyph outlines from the origin of the placement, in the font's design units.
  virtual bool Text3(std::string_view text);

  // Whether the pen is too wide for the target to draw its dashes, joins and caps, so that lines
  // in it are drawn as their outlines.
  bool PenNeedsOutline(const PzPen& pen) const;
  // The pen as facets are outlined with it: darkened, or none when edges are off.
  PzPen GetEdgePen(const PzPen& pen) const;

  // At most how many device pixels from its projected centre the circle of `radius` about `center`
  // reaches, in the x-y plane of the placement. Nothing where the target does not tell its pixels,
  // such as a metafile, whose reader may enlarge it.
  std::optional<float> PixelRadius(const PzFPoint3& center, float radius) const;

 private:
  // How the plane of the 2D operations is seen.
  enum class Aspect {
    kPlane,    // It is the chart plane.
    kFlat,     // It lies in space, head-on.
    kSpatial,  // At an angle.
    kTurnedAway,
  };
  class Prism;
  class Revolution;

  Aspect GetAspect() const;
  bool IsHeadOn() const { return GetAspect() <= Aspect::kFlat; }
  // Whether strokes of some depth show it, as ribbons.
  bool StrokesDepth() const;
  // Whether everything along z falls on one point.
  bool HidesDepth() const;
  bool DrawsDirectly() const;
  // The same for rectangles and ellipses, whose solid outlines the target draws well at any width.
  bool FigureNeedsOutline(const PzPen& pen) const;

  PzFPoint MapPlanePoint(PzFPoint point) const;
  PzFRect MapPlaneRect(const PzFRect& rect) const;
  PzEllipse MapEllipse(const PzEllipse& ellipse) const;
  // These fill `device_points_` and answer it.
  template <class Chain>
  const PzPointList& MapPlaneList(const Chain& parts);
  const PzPointList& ProjectList(const PzPoint3List& points);
  const PzPointList& ProjectList(std::span<const PzFPoint3> points);

  int32_t FigureShade(std::span<const PzFPoint> corners) const;
  // Draws `figure_`, with the outline as bright as the fill.
  bool DrawShadedFigure(const PzBrush& brush, const PzPen& pen, bool closed, int32_t shade);
  bool DrawShadedRectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen,
                           std::optional<int32_t> shade = {});
  bool DrawCurvedOutline(PzArc arc, std::optional<ArcKind> kind, const PzBrush& brush,
                         const PzPen& pen);
  bool FillShaded(const PzPointList& device_points, const PzBrush& brush, const PzPen& pen,
                  int32_t shade);
  bool DrawLines3(std::span<const PzFPoint3> points, const PzPen& pen);
  // Whether the plane is seen head-on, and its map to the target turns, mirrors and scales it alike
  // in every direction, as the target's resolution scales twips.
  bool SeesPlaneEvenly() const;

  bool DrawPlacedText(std::string_view text, PzFPoint point, PzTextAlign align, float angle);
  bool DrawGlyphOutline(const PzGlyphOutline& glyph, float pen_x);
  bool GlyphLiesBeyond(const PzGlyphOutline& glyph, float pen_x, const PzFRect& shown) const;

  int32_t ExtrusionEndShade(float z) const;
  bool DrawExtrusionEnd(const PzPolygonList& polygons, float z, const PzBrush& brush,
                        const PzPen& pen);
  bool IsSliver(std::span<const PzFPoint3> corners) const;
  bool DrawOuterEdges(const PzPolygon& polygon, std::span<const PzFPoint3> corners,
                      const PzPen& pen);
  bool DrawWalls(float depth, const PzBrush& brush, const PzPen& pen, bool caps);
  const PzBrush& BeginPolygon(const PzPolygon& polygon, const PzBrush& brush);

  PzDsTx& target_;
  TextMode requested_text_mode_ = TextMode::kDevice;
  TextMode text_mode_ = TextMode::kDevice;
  std::vector<bool> clips_;  // For each PushClip in force, whether it reached the target.

  // Kept between calls, so that drawing stops allocating once they have grown.
  PzPointList figure_;
  PzPointList device_points_;
  std::vector<PzFPoint> glyph_points_;  // Of one run of a glyph's outline, projected.
  std::vector<PzFPoint> line_ends_;
  std::array<std::vector<PzFPoint3>, 2> rings_;
  std::pair<int, float> unit_ring_of_{};  // The step and the sweep of
  std::vector<PzFPoint3> unit_ring_;      // a ring of radius 1, the same for many solids.
  std::vector<PzFPoint> seen_rings_;      // Both, projected,
  std::vector<PzIPoint> device_rings_;    // and as they reach the device,
  std::array<std::vector<uint32_t>, 2> ring_moves_;  // with where each moves there.
  std::vector<PzFPoint> edge_ends_;      // The edges of a solid of revolution, projected,
  std::vector<const PzPen*> edge_pens_;  // that are to reach the target together.
  std::pair<std::vector<float>, std::vector<float>> profile_columns_;  // x and y of a profile.
  std::array<PzPointList, 2> rims_;
  std::vector<PzFPoint3> side_run_;  // The corners of a round solid's sides filled together.
  PzFacetStore walls_;
  std::vector<PzWall> wall_batch_;
};

// Lines in space, each in a pen of its own, gathered to reach the surface together and in order as
// Line3 draws them one by one: a device of pixels may leave out those that later ones paint over.
// Only for lines between which nothing else is drawn. A batch grown to its most hands on what it
// holds; those not drawn when it ends are dropped.
class PzLineBatch3 {
 public:
  explicit PzLineBatch3(PzDs3d& surface) : surface_(surface) {}
  // Gathers the lines within `reach` the other way round, group by group from the last drawn to the
  // first, each group's own lines in their order, and holds them all until they are drawn. On a
  // device of pixels it keeps which pixels the solid lines gathered so far cross, so that what they
  // paint over need not be worked out.
  PzLineBatch3(PzDs3d& surface, const PzFBox3& reach);
  PzLineBatch3(const PzLineBatch3&) = delete;

  // The pen is to last until the lines are drawn.
  void Add(const PzFPoint3& from, const PzFPoint3& to, const PzPen& pen);
  // Of a batch gathered from the last: the lines added from here on are drawn before those added
  // so far.
  void StartGroup();
  // Of a batch gathered from the last, on a device of pixels: whether solid lines of the groups
  // before this one cross every pixel that the convex figure of `corners` reaches, so that what is
  // drawn before them within it moves at most a pixel where it shows.
  bool CoversAll(std::span<const PzFPoint3> corners) const;
  // Of a batch gathered from the last, on a device of pixels: whether a line in `pen` is no wider
  // than a device pixel, so that the pixels it paints are those its path crosses. Only such a line
  // may be left out where CoversAll holds: a wider one reaches pixels beside its path.
  bool IsThin(const PzPen& pen) const;
  void Draw();

 private:
  // The pixels that the solid lines cross, in device pixels of the surface's units.
  class CrossedPixels {
   public:
    CrossedPixels(PzFPoint low, PzFPoint high, float per_unit);
    void Cross(PzFPoint from, PzFPoint to);
    // Whether every pixel that the convex figure of `corners` reaches is crossed.
    bool AllCrossed(std::span<const PzFPoint> corners) const;

   private:
    float per_unit_;
    int64_t left_, top_, width_ = 0, height_ = 0;
    std::vector<bool> crossed_;
  };

  static constexpr size_t kMostLines = size_t{1} << 16;
  PzDs3d& surface_;
  bool last_first_ = false;
  std::vector<PzFPoint> ends_;
  std::vector<const PzPen*> pens_;
  std::vector<size_t> group_starts_;
  std::optional<CrossedPixels> crossed_;
  float per_unit_ = 0;  // Device pixels per unit, where the crossed pixels are kept.
};

}  // namespace pz
