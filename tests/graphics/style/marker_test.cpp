#include "graphics/style/marker.h"

#include "support/foundation/archiving.h"
#include "support/graphics/sample_pictures.h"
#include "support/graphics/scene.h"

namespace pz::test {
namespace {

using Points = std::vector<PzFPoint>;

PzMarker Shown(MarkerStyle style) {
  PzMarker marker;
  marker.style = style;
  marker.shown = {1};
  return marker;
}

TEST(Marker, DrawsItsShapeInDeviceUnits) {
  using enum MarkerStyle;
  const struct {
    MarkerStyle style;
    Shape shape;
    bool filled;
    Points points;
  } kCases[] = {
      {kDash, Shape::kLine, false, {{-7, 0}, {7, 0}}},
      {kStar,
       Shape::kLine,
       false,
       {{-7, 0}, {7, 0}, {0, -7}, {0, 7}, {-5, -5}, {5, 5}, {-5, 5}, {5, -5}}},
      {kCircle, Shape::kEllipse, false, {{-7, -7}, {7, 7}}},
      {kFilledSquare, Shape::kRectangle, true, {{-5, -5}, {5, 5}}},
      {kFilledDiamond, Shape::kPolygon, true, {{-7, 0}, {0, -7}, {7, 0}, {0, 7}}},
      {kUpTriangle, Shape::kPolyline, false, {{0, -7}, {-6, 3}, {6, 3}, {0, -7}}},
      {kFilledDownTriangle, Shape::kPolygon, true, {{0, 7}, {-6, -3}, {6, -3}}},
      {kNone},
      {MarkerStyle{-3}},
  };
  for (const auto& [style, shape, filled, expected] : kCases) {
    Scene scene(96);
    EXPECT_EQ(Shown(style).Draw(scene.surface, {}), PzError::kOk);
    Points points;
    for (const Drawn& call : scene.target.drawn) {
      EXPECT_EQ(call.shape, shape);
      EXPECT_EQ(call.brush.IsVisible(), filled);
      points.insert(points.end(), call.points.begin(), call.points.end());
    }
    EXPECT_EQ(points, expected) << static_cast<int>(style);
  }
}

TEST(Marker, DrawsAHiddenOneOnlyWhenForced) {
  Scene scene;
  scene.target.fail = true;
  EXPECT_EQ(PzMarker().Draw(scene.surface, {}), PzError::kOk);
  EXPECT_EQ(PzMarker().Draw(scene.surface, {}, /*force=*/true), PzError::kDevice);
}

TEST(Marker, KeepsABallRoundInATiltedPlane) {
  Scene scene;
  scene.Look(Projection::kPerspective);
  const PzScopedTransform placement(scene.surface, RotationX(40));
  EXPECT_EQ(Shown(MarkerStyle::kBall).Draw(scene.surface, {300, 500}), PzError::kOk);
  ASSERT_TRUE(scene.surface.Is3dMode());
  const std::vector<Drawn> discs = scene.target.All(Shape::kEllipse);
  ASSERT_EQ(discs.size(), 9u);
  const PzFPoint center = scene.surface.ProjectPoint({300, 500, 0});
  EXPECT_TRUE(PzPointsWithin(discs[0].Bounds().Center(), center, {2, 2}));
  EXPECT_EQ(discs[0].Bounds().Size(), (PzFPoint{200, 200}));
  EXPECT_EQ(discs[1].brush.foreground, (PzColor{31, 31, 31}));
  EXPECT_EQ(discs[8].brush.foreground, kWhite);
  EXPECT_TRUE(PzPointsWithin(discs[8].Bounds().Center(), center - PzFPoint{50, 50}, {3, 3}));
}

TEST(Marker, ShowsItsPictureUprightInPlaceOfTheShape) {
  PzMarker marker = Shown(MarkerStyle::kStar);
  marker.picture->Set(nullptr, PzPicture::kEmbedded, SampleBitmap());
  Scene scene;
  scene.Look(Projection::kPerspective);
  const PzScopedTransform placement(scene.surface, RotationX(40));
  EXPECT_EQ(marker.Draw(scene.surface, {300, 500}), PzError::kOk);
  ASSERT_EQ(scene.target.drawn.size(), 1u);
  const Drawn& picture = scene.target.drawn[0];
  EXPECT_EQ(picture.shape, Shape::kPicture);
  EXPECT_EQ(picture.Bounds().Size(), (PzFPoint{200, 200}));
  EXPECT_TRUE(
      PzPointsWithin(picture.Bounds().Center(), scene.surface.ProjectPoint({300, 500, 0}), {2, 2}));
}

TEST(Marker, TakesItsFillFromThePenOfAShortRecord) {
  PzMarkerRecEx record = PzMarker().GetRecordEx();
  EXPECT_EQ(record.marker.size, 10);
  record.marker = {7, 16, PzPen(PzColor{1, 2, 3}).GetRecord(), 4};
  record.fill_color = kWhite.GetRecord();
  PzMarker marker;
  EXPECT_EQ(marker.SetRecordEx(record), PzError::kOk);
  EXPECT_EQ(marker.fill_color, kWhite);
  marker.SetRecord(record.marker);
  EXPECT_EQ(marker.fill_color, (PzColor{1, 2, 3}));
  EXPECT_EQ(marker.style, MarkerStyle::kDash);
  EXPECT_EQ(marker.size, 80);
  EXPECT_EQ(marker.GetRecord().shown, 7);
}

TEST(Marker, ReadsBothVersions) {
  PzMarker written = Shown(MarkerStyle::kBall);
  written.pen.color = {1, 2, 3};
  written.fill_color = kWhite;
  PzMarker marker;
  EXPECT_EQ(LoadValue(SaveValue(written), marker), PzError::kOk);
  EXPECT_EQ(marker.fill_color, kWhite);
  EXPECT_EQ(marker.style, MarkerStyle::kBall);

  Bytes first = Hex("0100");
  for (const Bytes& more : {SaveValue(written.pen), Hex("0000c842 ffff 0500")}) {
    first.insert(first.end(), more.begin(), more.end());
  }
  EXPECT_EQ(LoadValue(first, marker), PzError::kOk);
  EXPECT_EQ(marker.fill_color, written.pen.color);
  EXPECT_EQ(marker.size, 100);
  EXPECT_EQ(marker.style, MarkerStyle::kSquare);
  EXPECT_EQ(LoadValue(Hex("0300"), marker), PzError::kNewerSchema);
}

}  // namespace
}  // namespace pz::test
