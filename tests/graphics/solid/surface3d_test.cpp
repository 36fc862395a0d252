#include "graphics/solid/surface3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <tuple>

#include "foundation/geometry/polygon_list.h"
#include "graphics/pick/pick_surface.h"
#include "graphics/solid/point3_list.h"
#include "support/allocations.h"
#include "support/graphics/canvas.h"
#include "support/graphics/scene.h"
#include "support/local_text.h"

namespace pz::test {
namespace {

constexpr PzBrush kFill(PzColor{200, 200, 200});
constexpr PzPen kEdge(PzColor{100, 100, 100});
constexpr PzArc kDisc{{{0, 0}, {500, 500}}};

using Points = std::vector<PzFPoint>;

PzPolygonList PolygonOf(std::initializer_list<PzFPoint> points) {
  return PzPolygonList::FromPointList(points);
}

std::vector<int> FillsOf(const Scene& scene) {
  std::vector<int> reds;
  for (const Drawn& call : scene.target.All(Shape::kPolygon)) {
    reds.push_back(call.brush.foreground.red);
  }
  return reds;
}

TEST(Surface3d, MapsPlaneFiguresToTheDevice) {
  Scene scene(144);
  scene.surface.SetView({0, 1000}, {5, 5}, {144, 144});
  scene.surface.Rectangle(PzFRect{{100, 200}, {300, 600}}, kFill, kEdge);
  scene.surface.Ellipse({{500, 500}, {100, 200}}, kFill, kEdge);
  scene.surface.TextOut("a", PzFPoint{109, 1000}, {}, 0);
  scene.surface.Box3({{100, 200, 0}, {300, 600, 50}}, kFill, kEdge);
  ASSERT_EQ(scene.target.drawn.size(), 4u);
  EXPECT_EQ(ToIRect(scene.target.drawn[0].Bounds()), (PzIRect{{15, 45}, {35, 85}}));
  EXPECT_EQ(ToIRect(scene.target.drawn[1].Bounds()), (PzIRect{{45, 35}, {65, 75}}));
  EXPECT_EQ(scene.target.drawn[2].points, (Points{{15, 5}}));
  EXPECT_EQ(scene.target.drawn[3].points, scene.target.drawn[0].points);
  EXPECT_EQ(&scene.surface.GetDrawSurface(), &scene.target);
  EXPECT_EQ(scene.surface.MapPoint({-59, 1000}), (PzIPoint{-1, 5}));
}

TEST(Surface3d, StrokesOnlyPensThatTheTargetWouldDrawBadly) {
  const struct {
    PenStyle style;
    float width;
    bool rectangle_stroked, line_stroked;
  } kCases[] = {{PenStyle::kSolid, 30, false, false},
                {PenStyle::kSolid, 200, false, true},
                {PenStyle::kDash, 10, false, false},
                {PenStyle::kDash, 200, true, true},
                {PenStyle{77}, 200, false, false}};
  for (const auto& [style, width, rectangle_stroked, line_stroked] : kCases) {
    const PzPen pen(style, kBlack, width);
    Scene scene(96);
    scene.surface.Rectangle(PzFRect{{0, 0}, {3000, 3000}}, kFill, pen);
    EXPECT_EQ(scene.target.drawn.size() > 1, rectangle_stroked) << width;
    scene.surface.Line(PzFPoint{0, 0}, PzFPoint{3000, 0}, pen);
    EXPECT_EQ(scene.target.drawn.back().shape == Shape::kPolygon, line_stroked) << width;
  }
}

// Lines in a pen too wide for the target's dashes, handed over together, ink what each drawn alone
// inks: on a device of pixels the target makes the dashes itself, at the width the pen has there.
TEST(Surface3d, DrawsDashedLinesTogetherAsEachAlone) {
  const std::vector<PzFPoint> ends = {{300, 0},    {300, 3000}, {0, 450},
                                      {2990, 450}, {15, 15},    {1500, 2000}};
  for (const PenStyle style : {PenStyle::kDit, PenStyle::kDot, PenStyle::kDashDot}) {
    for (const std::optional<float> pixels_per_unit :
         {std::optional<float>(1), std::optional<float>()}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(style) << " " << pixels_per_unit.has_value());
      const PzPen pen(style, kBlack, 40);  // Of 2.7 pixels at 96 to the inch.
      Scene together(96), alone(96);
      for (Scene* scene : {&together, &alone}) scene->target.pixels_per_unit = pixels_per_unit;
      ASSERT_TRUE(together.surface.DrawLines(ends, pen));
      for (size_t i = 0; i < ends.size(); i += 2) {
        ASSERT_TRUE(alone.surface.Line(ends[i], ends[i + 1], pen));
      }
      const std::vector<Drawn>& drawn = together.target.drawn;
      ASSERT_EQ(drawn.size(), alone.target.drawn.size());
      ASSERT_GT(drawn.size(), 50u);
      for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].shape, alone.target.drawn[i].shape);
        const PzFRect bounds = drawn[i].Bounds(), expected = alone.target.drawn[i].Bounds();
        for (const auto& [corner, expected_corner] :
             {std::pair{bounds.min, expected.min}, {bounds.max, expected.max}}) {
          EXPECT_NEAR(corner.x, expected_corner.x, 0.01f) << i;
          EXPECT_NEAR(corner.y, expected_corner.y, 0.01f) << i;
        }
      }
    }
  }
}

TEST(Surface3d, LeavesAWideArcOpen) {
  for (const ArcKind kind : {ArcKind::kOpen, ArcKind::kChord}) {
    Scene scene;
    scene.surface.Arc({kDisc, 0, 180}, kind, PzDefaultBrush, {PenStyle::kNative, kBlack, 40});
    EXPECT_TRUE(scene.BrushAt({10, -495}).IsVisible());
    EXPECT_EQ(scene.BrushAt({0, 5}).IsVisible(), kind == ArcKind::kChord);
  }
}

TEST(Surface3d, ShadesAPlaneInSpaceAndSkipsOneTurnedAway) {
  Scene scene;
  scene.Look(Projection::kFront);
  const auto draw = [&](float tilt) {
    scene.target.drawn.clear();
    const PzScopedTransform placement(scene.surface, RotationX(tilt));
    const PzScopedClip clip(scene.surface, PzFRect{{0, 0}, {10, 10}});
    scene.surface.Rectangle(PzFRect{{0, 0}, {400, 400}}, kFill, PzDefaultPen);
    scene.surface.Ellipse(kDisc, kFill, kEdge);
    scene.surface.Polygon({{0, 0}, {0, 9}, {9, 0}}, kFill, kEdge);
  };
  draw(60);  // 0.15 + cos 60 of the light.
  ASSERT_EQ(scene.target.drawn.size(), 3u);
  for (const int red : FillsOf(scene)) EXPECT_NEAR(red, 130, 1);
  EXPECT_NEAR(scene.target.drawn[0].Bounds().Height(), 200, 1);
  EXPECT_NEAR(scene.target.drawn[1].pen.color.red, 65, 1);
  draw(120);
  EXPECT_TRUE(scene.target.drawn.empty());
}

TEST(Surface3d, OutlinesARectangleInSpaceWithARingThatWindsToZeroInside) {
  Scene scene;
  scene.Look(Projection::kFront);
  const PzScopedTransform placement(scene.surface, RotationX(60));
  scene.surface.Rectangle(PzFRect{{0, 0}, {400, 400}}, PzDefaultBrush,
                          {PenStyle::kSolid, kBlack, 50});
  ASSERT_EQ(scene.target.drawn.size(), 1u);
  const Points& ring = scene.target.drawn[0].points;
  ASSERT_EQ(ring.size(), 8u);
  const auto area = [&](size_t first) {
    const PzFPoint a = ring[first + 1] - ring[first];
    const PzFPoint b = ring[first + 3] - ring[first];
    return a.x * b.y - a.y * b.x;
  };
  EXPECT_NEAR(area(4) / area(0), -9.0 / 16, 1e-3);
}

TEST(Surface3d, SharesItsViewAndRestoresItAfterPlacements) {
  Scene scene;
  scene.Look(Projection::kPerspective);
  const PzFPoint seen = scene.surface.ProjectPoint({100, 200, 300});
  {
    PzDs3d other(scene.target.text_driver, scene.target);
    other.ShareViewOf(scene.surface);
    EXPECT_EQ(other.ProjectPoint({100, 200, 300}), seen);
    other.PushTransform(Translation({100, 200, 300}), Face::kLit);
    EXPECT_NEAR(scene.surface.ProjectPoint({}).x, seen.x, 0.01);
  }
  scene.surface.PopTransform();
  EXPECT_EQ(scene.surface.ProjectPoint({100, 200, 300}), seen);
}

TEST(Surface3d, DrawsTurnedTextAsOutlinesWithItsBars) {
  Scene scene;
  EXPECT_EQ(scene.surface.SetFont(PzFont("A", 50, 0, PZCH_EFFECT_UNDERLINE)), PzError::kOk);
  EXPECT_TRUE(scene.surface.TextOut("a b", PzFPoint{100, 0}, {TextAnchor::kEnd}, 90));
  const PzFRect kExpected[] = {
      {{-600, 1050}, {100, 1450}}, {{-600, 50}, {100, 450}}, {{175, 0}, {225, 1500}}};
  ASSERT_EQ(scene.target.drawn.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const PzFRect bounds = scene.target.drawn[i].Bounds();
    EXPECT_TRUE(PzPointsWithin(bounds.min, kExpected[i].min, {1, 1})) << bounds;
    EXPECT_TRUE(PzPointsWithin(bounds.max, kExpected[i].max, {1, 1})) << bounds;
  }
  EXPECT_EQ(scene.surface.GetViewXform().orientation, PzMatrix4());
}

// Of a long turned text, the glyphs that lie wholly beyond a side of what the target shows are left
// out, and every other one is drawn as it would be.
TEST(Surface3d, LeavesOutTheGlyphsOfTextThatTheTargetDoesNotShow) {
  const std::string text(60, 'W');
  const auto draw = [&](std::optional<PzFRect> shown) {
    Scene scene;
    scene.target.shown_box = shown;
    EXPECT_EQ(scene.surface.SetFont(PzFont("A", 50, 0, 0)), PzError::kOk);
    EXPECT_TRUE(scene.surface.TextOut(text, PzFPoint{100, 0}, {}, 30));
    return scene.target.All(Shape::kPolygon);
  };
  const std::vector<Drawn> every = draw(std::nullopt);
  const PzFRect shown{{-3000, -3000}, {8000, 8000}};
  const std::vector<Drawn> kept = draw(shown);
  ASSERT_GT(every.size(), 50u);
  EXPECT_GT(kept.size(), 5u);
  EXPECT_LT(kept.size(), every.size() - 5);
  // In the same order, each as it was; what is missing paints nothing that the target shows.
  size_t next = 0;
  for (const Drawn& glyph : every) {
    if (next < kept.size() && kept[next].points == glyph.points) {
      ++next;
      continue;
    }
    const PzFRect bounds = glyph.Bounds();
    EXPECT_TRUE(bounds.max.x < shown.min.x || bounds.min.x > shown.max.x ||
                bounds.max.y < shown.min.y || bounds.min.y > shown.max.y)
        << bounds;
  }
  EXPECT_EQ(next, kept.size());
}

TEST(Surface3d, OutlinesChineseTextWhereTheDeviceWouldWriteIt) {
  const auto ink = [](TextMode mode) {
    Canvas canvas(400, 100);
    PzDs3d surface(canvas.text_driver, canvas.surface);
    surface.SetView({}, {}, ToFPoint(canvas.surface.GetResolution()));
    surface.SetTextMode(mode);
    EXPECT_EQ(surface.SetFont(PzFont(Local("宋体"), 36)), PzError::kOk);
    EXPECT_TRUE(surface.TextOut(Local("图表 AV 标题"), PzFPoint{300, -1000}, {}, 0));
    canvas.Save(mode == TextMode::kOutline ? "outline_text" : "device_text");
    return ToFRect(canvas.InkBounds());
  };
  const PzFRect outline = ink(TextMode::kOutline), device = ink(TextMode::kDevice);
  EXPECT_GT(device.Width(), 200);
  EXPECT_TRUE(PzPointsWithin(outline.min, device.min, {4, 4}));
  EXPECT_TRUE(PzPointsWithin(outline.max, device.max, {4, 4}));
}

TEST(Surface3d, KeepsBarelyTurnedTextAtItsPoint) {
  Scene scene;
  scene.Look(Projection::kFront);
  scene.surface.SetPlaneMode(true);
  scene.surface.TextOut("a", PzFPoint{700.5, -300.5}, {}, 1);
  EXPECT_EQ(scene.target.drawn.at(0).points, (Points{{700, 300}}));
}

TEST(Surface3d, ShowsTheLitFrontFacesOfABox) {
  Scene scene;
  scene.surface.Box3(scene.Look(Projection::kParallel, 40, 0), kFill, kEdge);
  // 0.15 and the sine of 40 degrees on the left, and the cosine on the front.
  EXPECT_EQ(FillsOf(scene), (std::vector{159, 183}));
  EXPECT_EQ(scene.target.drawn[0].pen.color.red, 50);

  scene.target.drawn.clear();
  scene.surface.SetLightModel(*MakeRef<PzLight3>(1.f, 0.5f, false));
  scene.surface.Box3(scene.Look(Projection::kPerspective), kFill, kEdge);
  EXPECT_EQ(FillsOf(scene), (std::vector{200, 200, 200}));
  EXPECT_FALSE(scene.target.drawn[0].pen.IsVisible());

  scene.target.fail = true;
  EXPECT_FALSE(scene.surface.UnitBox3(kFill, kEdge));
}

TEST(Surface3d, BreaksWedgesIntoTheFacetsThatAreSeen) {
  const struct {
    float start, sweep;
    WedgeStyle style;
    size_t facets;
  } kCases[] = {
      {0, 360, {1, 90}, 2 + 1},
      {0, 400, {1, 30, {true, true}}, 6 + 1},
      {0, 360, {0, 90}, 2},
      {60, 60, {1, 30, {true, true}}, 2 + 1},  // From behind: both cuts and no side.
      {120, -60, {-1, 30, {true, false}}, 1 + 1},
      {60, 0, {1, 30}, 0},
      {0, 360, {1, -5}, 20 + 1},  // 9 degrees at this radius.
      {NAN, 90, {}, 0},
      {0, INFINITY, {}, 0},
  };
  for (const auto& [start, sweep, style, facets] : kCases) {
    Scene scene;
    scene.Look(Projection::kParallel, 0, style.top_ratio == 0 ? 10 : 30);
    const float foot = style.top_ratio == 0 ? -1 : 1;
    const PzScopedTransform lying(scene.surface, RotationX(90 * foot));
    EXPECT_TRUE(scene.surface.Wedge3({kDisc, start, sweep}, 900, kFill, kEdge, style));
    EXPECT_EQ(scene.target.All(Shape::kPolygon).size(), facets) << start << " + " << sweep;
  }
}

TEST(Surface3d, RevolvesAProfileOverItsSweepOnly) {
  const struct {
    float start, sweep;
    std::string covered;  // The middle of each eighth of the turn.
  } kCases[] = {{45, 90, ".##....."},   {315, 90, "#......#"}, {90, -90, "##......"},
                {-45, 315, "######.#"}, {10, 500, "########"}, {NAN, 90, "........"}};
  for (const auto& [start, sweep, expected] : kCases) {
    for (const float hole : {0.f, 300.f}) {
      Scene scene;
      scene.Look(Projection::kFront);
      const PzPolygonList profile = PolygonOf({{hole, 0}, {hole, 99}, {900, 99}, {900, 0}});
      EXPECT_TRUE(scene.surface.Revolve3(profile, kFill, kEdge, start, sweep, 0, {true, true}));
      std::string covered;
      for (int eighth = 0; eighth < 8; ++eighth) {
        const PzFPoint point = kDisc.PointAt(22.5 + 45 * eighth);
        covered += scene.BrushAt({point.x, -point.y}).IsVisible() ? '#' : '.';
      }
      EXPECT_EQ(covered, expected) << start << " around " << hole;
    }
  }
}

TEST(Surface3d, RevolvesALineWithoutCutFaces) {
  Scene scene;
  scene.Look(Projection::kFront);
  scene.surface.Revolve3(PolygonOf({{300, 0}, {900, 0}}), kFill, kEdge, 0, 90, 45, {true, true});
  EXPECT_EQ(scene.target.All(Shape::kPolygon).size(), 2u);
}

// The sides of a full turn of a round solid, each as its four corners, from the fills that a target
// got, the last of which is the ring face that shows: on a device of pixels, sides side by side in
// one colour come in one fill, along the near ring and back along the far one.
std::vector<Drawn> SidesOf(std::vector<Drawn> fills) {
  EXPECT_GT(fills.size(), 1u);
  if (!fills.empty()) fills.pop_back();
  std::vector<Drawn> sides;
  for (const Drawn& fill : fills) {
    const std::vector<PzFPoint>& corners = fill.points;
    const size_t count = corners.size();
    EXPECT_TRUE(count >= 4 && count % 2 == 0) << count;
    for (size_t i = 0; i + 1 < count / 2; ++i) {
      Drawn& side = sides.emplace_back(fill);
      side.points = {corners[i], corners[i + 1], corners[count - 2 - i], corners[count - 1 - i]};
    }
  }
  return sides;
}

// The sides of a 360-sided cylinder and doughnut as the target gives the size of its pixels: a
// metafile tells none, a fine device shows every side and a coarse one, on which the solids are a
// few pixels across, far fewer, each side still within a pixel along the rim.
TEST(Surface3d, GivesRoundSolidsNoMoreSidesThanTheirPixelsShow) {
  const PzPolygonList profile = PolygonOf({{300, 0}, {300, 99}, {900, 99}, {900, 0}});
  const struct {
    std::optional<float> pixels_per_unit;
    bool all_sides;
  } kCases[] = {{std::nullopt, true}, {1.f, true}, {0.01f, false}};
  std::optional<size_t> all[2];
  for (const auto& [pixels_per_unit, all_sides] : kCases) {
    for (const bool revolved : {false, true}) {
      Scene scene;
      scene.target.pixels_per_unit = pixels_per_unit;
      scene.Look(Projection::kParallel, 0, 30);
      const PzScopedTransform lying(scene.surface, RotationX(90));
      if (revolved) {
        EXPECT_TRUE(scene.surface.Revolve3(profile, kFill, PzDefaultPen, 0, 360, 1, {}));
      } else {
        EXPECT_TRUE(scene.surface.Wedge3(kDisc, 900, kFill, PzDefaultPen, {1, 1}));
      }
      std::vector<Drawn> facets = scene.target.All(Shape::kPolygon);
      if (!revolved) {
        const size_t fills = facets.size();
        facets = SidesOf(facets);
        // Of one grey, some sides side by side take one shade.
        if (pixels_per_unit) {
          EXPECT_LT(fills, facets.size()) << *pixels_per_unit;
        } else {
          EXPECT_EQ(fills, facets.size() + 1);  // And the ring face.
        }
      }
      if (!all[revolved]) all[revolved] = facets.size();
      EXPECT_GT(*all[revolved], 150u);
      if (all_sides) {
        EXPECT_EQ(facets.size(), *all[revolved]) << revolved;
        continue;
      }
      EXPECT_LT(facets.size() * 4, *all[revolved]) << revolved;
      for (const Drawn& facet : facets) {
        const PzFPoint along = facet.points[1] - facet.points[0];
        EXPECT_LE(std::hypot(along.x, along.y) * *pixels_per_unit, 1.01) << revolved;
      }
    }
  }
}

// A cylinder narrower than a pixel shows little but the seam where its sweep closes, so the seam
// keeps the shade of the chart's own sides beside it, however few sides the device needs.
TEST(Surface3d, ShadesTheSeamOfAFewSidedCylinderAsItsOwnSides) {
  const auto seams = [](std::optional<float> pixels_per_unit, int step) {
    Scene scene;
    scene.target.pixels_per_unit = pixels_per_unit;
    scene.Look(Projection::kParallel, 0, 30);
    const PzScopedTransform lying(scene.surface, RotationX(90));
    EXPECT_TRUE(scene.surface.Wedge3(kDisc, 900, kFill, PzDefaultPen, {1, step}));
    std::vector<PzColor> colors;
    for (const Drawn& line : scene.target.All(Shape::kLine)) colors.push_back(line.pen.color);
    return colors;
  };
  for (const int step : {1, 12}) {
    const std::vector<PzColor> every_side = seams(std::nullopt, step);
    ASSERT_FALSE(every_side.empty()) << step;
    EXPECT_EQ(seams(0.001f, step), every_side) << step;
  }
}

// However few sides a round solid gets on a device of pixels, the sides that paint a pixel are
// those that every side would give, in their corners and shades: on a bar narrower than a pixel,
// the shade of the side that covers a pixel is all that shows of it.
TEST(Surface3d, KeepsTheSidesOfARoundSolidThatPaintAPixel) {
  const struct {
    float pixels_per_unit, shift;  // The shift in pixels.
    int step;
  } kCases[] = {{0.0004f, 0.3f, 1},
                {0.0004f, 0.9f, 1},
                {0.002f, 0.5f, 1},
                {0.02f, 0.2f, 1},
                {0.0004f, 0.5f, 12}};
  for (const auto& [pixels_per_unit, shift, step] : kCases) {
    const auto painting_sides = [&](bool thinned) {
      Scene scene;
      if (thinned) scene.target.pixels_per_unit = pixels_per_unit;
      scene.Look(Projection::kParallel, 20, 30);
      const PzScopedTransform placed(scene.surface,
                                     Translation({shift / pixels_per_unit, 0, 0}) * RotationX(90));
      EXPECT_TRUE(scene.surface.Wedge3(kDisc, 40000, kFill, PzDefaultPen, {1, step}));
      scene.target.pixels_per_unit = pixels_per_unit;
      std::vector<std::pair<PzColor, std::vector<PzIPoint>>> sides;
      for (const Drawn& facet : SidesOf(scene.target.All(Shape::kPolygon))) {
        std::vector<PzIPoint> pixels;
        for (const PzFPoint point : facet.points) pixels.push_back(scene.target.DevicePixel(point));
        std::vector<PzIPoint> distinct = pixels;
        std::ranges::sort(distinct, {}, [](PzIPoint p) { return std::pair(p.x, p.y); });
        if (std::ranges::unique(distinct).begin() - distinct.begin() <= 2) continue;
        sides.emplace_back(facet.brush.foreground, pixels);
      }
      return sides;
    };
    const auto every_side = painting_sides(false);
    EXPECT_FALSE(every_side.empty()) << pixels_per_unit << " " << shift;
    EXPECT_EQ(painting_sides(true), every_side) << pixels_per_unit << " " << shift;
  }
}

// A ring of many sides a few pixels thick, on a device of pixels, paints what all its facets
// paint: those that paint a pixel, in their order, corners and shades, and between them the lines
// of its rims and of the cuts that face away, where each that reaches the device where the line
// just before it does paints nothing new.
struct RevolvedRing {
  float pixels_per_unit, shift;  // The shift in pixels.
  float start, sweep;
  bool rims;
};

void ExpectEveryFacetsPixels(std::span<const RevolvedRing> cases) {
  for (const auto& [pixels_per_unit, shift, start, sweep, rims] : cases) {
    PzPolygonList ring;
    for (int i = 0; i < 360; ++i) {
      ring.Add({PzEllipse{{600, -300}, {300, 300}}.PointAt(i + 0.5f), rims && i % 45 == 0});
    }
    const auto painted = [&](bool thinned) {
      Scene scene;
      if (thinned) scene.target.pixels_per_unit = pixels_per_unit;
      scene.Look(Projection::kParallel, 20, 30);
      const PzScopedTransform placed(scene.surface,
                                     Translation({shift / pixels_per_unit, 0, 0}) * RotationX(60));
      EXPECT_TRUE(scene.surface.Revolve3(ring, kFill, kEdge, start, sweep, 1, {true, true}));
      scene.target.pixels_per_unit = pixels_per_unit;
      std::vector<std::tuple<Shape, PzColor, std::vector<PzIPoint>>> calls;
      for (const Drawn& call : scene.target.drawn) {
        std::vector<PzIPoint> pixels;
        for (const PzFPoint point : call.points) pixels.push_back(scene.target.DevicePixel(point));
        std::vector<PzIPoint> distinct = pixels;
        std::ranges::sort(distinct, {}, [](PzIPoint p) { return std::pair(p.x, p.y); });
        const bool line = call.shape == Shape::kLine;
        if (!line && std::ranges::unique(distinct).begin() - distinct.begin() <= 2) continue;
        std::tuple drawn{call.shape, line ? call.pen.color : call.brush.foreground, pixels};
        if (line && !calls.empty() && calls.back() == drawn) continue;
        calls.push_back(std::move(drawn));
      }
      return calls;
    };
    const auto every_facet = painted(false);
    EXPECT_GT(every_facet.size(), 10u) << pixels_per_unit << " " << start;
    EXPECT_EQ(painted(true), every_facet) << pixels_per_unit << " " << start;
  }
}

// Each ring of 360 sides is a long check in the checked build: two tests, for the sizes.
TEST(Surface3d, PaintsWhatEveryFacetOfASolidOfRevolutionPaints) {
  const RevolvedRing kCases[] = {{0.004f, 0.3f, 0, 360, false},
                                 {0.004f, 0.7f, 30, 100, false},
                                 {0.004f, 0.5f, 200, 250, true}};
  ExpectEveryFacetsPixels(kCases);
}

TEST(Surface3d, PaintsWhatEveryFacetOfALargerSolidOfRevolutionPaints) {
  const RevolvedRing kCases[] = {{0.02f, 0.2f, 300, 80, false}, {0.02f, 0.6f, 0, 360, true}};
  ExpectEveryFacetsPixels(kCases);
}

TEST(Surface3d, DrawsAnExtrusionsEdgesWithItsWallsOrItsEndFace) {
  for (const bool caps : {false, true}) {
    Scene scene;
    scene.Look(Projection::kParallel);
    PzPolygonList square = PolygonOf({{0, 0}, {0, 500}, {500, 500}, {500, 0}});
    square.First()[1].edge = false;  // Between the two walls that are seen.
    scene.surface.Extrude3(square, 300, kFill, kEdge, caps);
    EXPECT_EQ(scene.target.All(Shape::kPolygon).size(), caps ? 3u : 2u);
    EXPECT_EQ(scene.target.All(Shape::kLine).size(), caps ? 4u : 6u);
  }
}

// A polygon drawn over an earlier one shows no line and no wall along its edges inside that one:
// its end face is filled without its pen and outlined along the other edges.
TEST(Surface3d, ShowsNoEdgeOrWallAlongTheInnerEdgesOfAPolygon) {
  struct Seen {
    size_t fills, outlined_faces, lines;
    std::vector<size_t> outlines;  // The points of each.
  };
  const auto draw = [](bool marked) {
    Scene scene;
    scene.Look(Projection::kParallel);
    PzPolygonList squares = PolygonOf({{0, 0}, {0, 500}, {500, 500}, {500, 0}});
    squares.AppendPart(PolygonOf({{250, 100}, {250, 400}, {750, 400}, {750, 100}}), true, true);
    if (marked) {
      EXPECT_TRUE(squares[1].MarkEdgesInside(squares[0], 0));
    }
    scene.surface.Extrude3(squares, 300, kFill, kEdge, /*caps=*/true);
    Seen seen{0, 0, scene.target.All(Shape::kLine).size(), {}};
    for (const Drawn& fill : scene.target.All(Shape::kPolygon)) {
      ++seen.fills;
      seen.outlined_faces += fill.pen.IsVisible();
    }
    for (const Drawn& outline : scene.target.All(Shape::kPolyline)) {
      seen.outlines.push_back(outline.points.size());
    }
    return seen;
  };
  const Seen whole = draw(false), marked = draw(true);
  EXPECT_EQ(whole.outlined_faces, 2u);
  EXPECT_TRUE(whole.outlines.empty());
  EXPECT_EQ(marked.fills, whole.fills - 1) << "the wall inside the first square";
  EXPECT_EQ(marked.outlined_faces, 1u);
  EXPECT_EQ(marked.outlines, std::vector<size_t>{4}) << "from (500, 400) round to (500, 100)";
  EXPECT_LT(marked.lines, whole.lines);
}

// Seen edge-on, an end face spans less than a pixel: a fill without its pen would paint little or
// nothing of it, and what lies behind would show through its inner edges. It is drawn whole, as
// seen more squarely it is not.
TEST(Surface3d, DrawsAnEndFaceSeenEdgeOnWhole) {
  const struct {
    float rotation, elevation;
    bool whole;
  } kCases[] = {{30, 30, false}, {-30, 20, false}, {89.5f, 10, true}, {-89.5f, 5, true}};
  for (const auto& [rotation, elevation, whole] : kCases) {
    Scene scene;
    scene.Look(Projection::kParallel, rotation, elevation);
    scene.target.pixels_per_unit = 1.f / 15;
    PzPolygonList squares = PolygonOf({{0, 0}, {0, 500}, {500, 500}, {500, 0}});
    squares.AppendPart(PolygonOf({{250, 100}, {250, 400}, {750, 400}, {750, 100}}), true, true);
    ASSERT_TRUE(squares[1].MarkEdgesInside(squares[0], 0));
    ASSERT_TRUE(scene.surface.Extrude3(squares, 300, kFill, kEdge, /*caps=*/true));
    // The face of the second square, split where it crosses the first, is the only fill of so
    // many corners.
    ASSERT_GT(squares[1].size(), 4u);
    size_t faces = 0, outlined_faces = 0;
    for (const Drawn& fill : scene.target.All(Shape::kPolygon)) {
      if (fill.points.size() != squares[1].size()) continue;
      ++faces;
      outlined_faces += fill.pen.IsVisible();
    }
    EXPECT_EQ(faces, 1u) << rotation << "/" << elevation;
    EXPECT_EQ(outlined_faces, whole ? 1u : 0u) << rotation << "/" << elevation;
    EXPECT_EQ(scene.target.All(Shape::kPolyline).empty(), whole) << rotation << "/" << elevation;
  }
}

// The ribbon of a line long enough to be merged in several batches: on a device of pixels, its
// seams show no line; a metafile gets every outline whole, also after a draw on a device.
TEST(Surface3d, MarksTheSeamsOfARibbonOnlyOnADeviceOfPixels) {
  PzPolygonList line;
  for (int i = 0; i < 1000; ++i) {
    line.Add(PzFPoint{-1900 + i * 3.8f, 1500 * std::sin(i / 50.f)});
  }
  const PzPen pen(PenStyle::kSolid, kEdge.color, 200);
  PzStrokeOutlines kept;
  const auto draw = [&](std::optional<float> pixels_per_unit) {
    Scene scene;
    scene.Look(Projection::kParallel);
    scene.target.pixels_per_unit = pixels_per_unit;
    EXPECT_TRUE(scene.surface.StrokePolyline3(line, 300, pen, kEdge, &kept));
    return std::pair{scene.target.All(Shape::kPolygon), scene.target.All(Shape::kPolyline)};
  };
  const auto [metafile_fills, metafile_outlines] = draw(std::nullopt);
  EXPECT_TRUE(metafile_outlines.empty());
  const auto [device_fills, device_outlines] = draw(1.f / 15);
  EXPECT_FALSE(device_outlines.empty());
  EXPECT_LT(device_fills.size(), metafile_fills.size()) << "no walls inside";
  const auto [again_fills, again_outlines] = draw(std::nullopt);
  EXPECT_TRUE(again_outlines.empty());
  EXPECT_EQ(again_fills.size(), metafile_fills.size());
}

// Triangles in a grid, each with a brush that tells it.
struct Pillars {
  Pillars() {
    std::minstd_rand random(1);
    for (int16_t i = 0; i < 64; ++i) {
      const PzFPoint corner{(i * 5 % 8 - 4) * 250.f, (i / 8 - 4) * 250.f};
      const auto along = [&] { return 10.f + random() % 200; };
      brushes[i] = kFill;
      brushes[i].pattern = i + 1;
      polygons.AppendPart(PolygonOf({corner + PzFPoint{0, along()}, corner + PzFPoint{along(), 220},
                                     corner + PzFPoint{along(), 0}}),
                          true, true, {&brushes[i]});
    }
  }

  PzBrush brushes[64];
  PzPolygonList polygons;
};

TEST(Surface3d, PaintsNearerWallsOverFartherOnes) {
  constexpr float kDepth = 900;
  const Pillars pillars;
  const PzView3d kViews[] = {{Projection::kPerspective, 60, 20}, {Projection::kPerspective, 8, 3},
                             {Projection::kOblique, 40, 20},     {Projection::kParallel, 70, 30},
                             {Projection::kParallel, 200, -40},  {Projection::kTop}};
  for (const PzView3d& view : kViews) {
    Scene scene;
    scene.Look(view.projection, view.rotation, view.elevation);
    scene.surface.Extrude3(pillars.polygons, kDepth, kFill, PzDefaultPen, false);

    // The same walls one by one, in the eye's space, for a depth test.
    PzFacetStore store;
    store.BuildWalls(scene.surface, pillars.polygons, kDepth);
    const PzView3dXform& xform = scene.surface.GetViewXform();
    std::vector<PzPoint3List> walls(store.GetOrder().size());
    std::vector<PzPointList> outlines(walls.size());
    for (size_t i = 0; i < walls.size(); ++i) {
      for (const PzFPoint3& corner : store[i].Corners(kDepth)) {
        walls[i].Add(xform.model_to_eye.TransformPoint3(corner));
        outlines[i].Add(walls[i].First().back().XY());
      }
    }

    int covered = 0;
    int wrong = 0;
    for (int sample = 0; sample < 30 * 30; ++sample) {
      const PzFPoint point{sample % 30 * 71.3f - 1050, sample / 30 * 71.3f - 1050};
      float nearest = INFINITY;
      int expected = 0;
      for (size_t i = 0; i < walls.size(); ++i) {
        if (!outlines[i].Contains(point) || walls[i].PointOnPlane(point)->z > nearest) continue;
        nearest = walls[i].PointOnPlane(point)->z;
        expected = static_cast<const PzBrush*>(store[i].polygon->tags.brush)->pattern;
      }
      covered += expected != 0;
      wrong += scene.BrushAt(xform.eye_to_device.TransformPoint2(point).XY()).pattern != expected;
    }
    EXPECT_GT(covered, 100) << view.rotation;
    EXPECT_EQ(wrong, 0) << view.rotation;
  }
}

TEST(Surface3d, PaintsWallsThatHideEachOtherInARing) {
  Scene scene;
  scene.Look(Projection::kPerspective, 0, 0);
  PzPolygonList pinwheel;
  for (const float turn : {0, 90, 180, 270}) {
    pinwheel.StartPart(RotationZ(turn).TransformPoint2({-500, 300}).XY());
    pinwheel.Add(RotationZ(turn).TransformPoint2({700, 700}).XY());
  }
  scene.surface.Extrude3(pinwheel, 500, kFill, PzDefaultPen, false);
  std::vector<Points> walls;
  for (const Drawn& call : scene.target.drawn) {
    EXPECT_EQ(std::ranges::count(walls, call.points), 0);
    walls.push_back(call.points);
  }
  EXPECT_EQ(walls.size(), 4u);
}

TEST(Surface3d, StopsAllocatingOnceItHasDrawnEachSolid) {
  const RecordingSurface device;
  FixedTextDriver text_driver;
  PzPickSurface silent(text_driver, device);
  PzDs3d surface(text_driver, silent);
  PzFBox3 box{{0, 0, 0}, {1, 1, 1}};
  PzFBox3 with_margins;
  surface.SetView({}, {}, {96, 96});
  surface.FitView({}, {{0, 0}, {4000, 4000}}, 1, {}, box, with_margins);
  const Pillars pillars;
  const PzPolygonList profile = PolygonOf({{300, 0}, {300, 99}, {900, 99}, {900, 0}});
  const auto draw = [&] {
    surface.Box3(box, kFill, kEdge);
    surface.Wedge3({kDisc, 10, 300}, 200, kFill, kEdge, {0.5, 0, {true, true}});
    surface.Revolve3(profile, kFill, kEdge, 0, 300, 0, {true, true});
    surface.Extrude3(pillars.polygons, 100, kFill, kEdge, true);
  };
  draw();
  draw();  // The two rings may have changed places.
  const AllocationWatch watch;
  draw();
  EXPECT_EQ(watch.Calls(), 0);
}

}  // namespace
}  // namespace pz::test
