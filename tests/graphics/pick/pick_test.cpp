/*
 * Checks picking by drawing shapes around a device point and seeing which object is reported. A
 * pick runs between BeginPick and EndPick: shapes drawn there normally carry the target and id set
 * last with SetCurrentObject, and the winner's id arrives through OnPicked. The cases go from
 * reach, clipping and origin to priority between hits, solids in a 3D view and polygon parts with
 * a target of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/geometry/polygon_list.h"
#include "graphics/pick/surface3d_pick.h"
#include "support/graphics/scene.h"

namespace pz::test {
namespace {

constexpr PzBrush kFill(kWhite);
constexpr PzPen kLine(kBlack);

// Its ids are texts, of which it makes real copies.
class Namer final : public PzPickTarget {
 public:
  ~Namer() override { EXPECT_EQ(copies_, 0); }
  PzError CopyPickId(PzPickId id, PzPickId& copy) override {
    if (refuse) return PzError::kOutOfMemory;
    copy = new std::string(static_cast<const char*>(id));
    ++copies_;
    return PzError::kOk;
  }
  // Accepts only ids made by CopyPickId; the id passed to SetCurrentObject is a character array
  // and must not be deleted as a string.
  void ReleasePickId(PzPickId id) override {
    delete static_cast<std::string*>(id);
    --copies_;
  }
  void OnPicked(PzPickId id) override { picked = *static_cast<std::string*>(id); }

  std::string picked;
  bool refuse = false;

 private:
  int copies_ = 0;
};

class Pick : public testing::Test {
 protected:
  Pick() { surface.ShareViewOf(scene.surface); }

  void Name(const char* name) { surface.SetCurrentObject(&namer, const_cast<char*>(name)); }

  // The name under a device point.
  std::string At(PzFPoint point, const std::function<void()>& draw) {
    surface.BeginPick(2, PzFRect{point, point}.Inflated({6, 6}));
    Name("it");
    draw();
    // After a miss, picked still holds the name from an earlier hit, so the result of EndPick
    // decides.
    return surface.EndPick() ? namer.picked : "";
  }

  // Takes a device height and negates it because logical y points up: Level(4) lies at device y 4.
  void Level(float y) { surface.Line(PzFPoint{-99, -y}, PzFPoint{99, -y}, kLine); }

  Scene scene;
  Namer namer;
  // Declared last so that it is destroyed first, while scene and namer still exist and before
  // ~Namer counts the copies.
  PzDs3dPick surface{scene.target.text_driver, scene.target};
};

TEST_F(Pick, HitsFillsInsideAndLinesNearby) {
  const PzFRect square{{0, -100}, {100, 0}};
  // Reach is round: Level(0) ends at x 99, so {103, 3} is 5 away and hits, but {104, 5} is about 7
  // away and misses.
  const struct {
    std::function<void()> draw;
    PzFPoint hit, miss;
  } kCases[] = {
      {[&] { surface.Rectangle(square, kFill, kLine); }, {100, 50}, {101, 50}},
      {[&] { surface.Rectangle(square, PzDefaultBrush, kLine); }, {50, 105}, {50, 50}},
      {[&] { Level(0); }, {0, 5}, {0, 7}},
      {[&] { Level(0); }, {103, 3}, {104, 5}},
      {[&] {
         // Half the pen width, 100, replaces the usual reach instead of adding to it, so 102
         // misses.
         surface.Polyline({{0, 0}, {900, 0}}, {PenStyle::kSolid, kBlack, 200});
       },
       {9, 95},
       {9, 102}},
      {[&] {
         // Points are used in pairs. The fifth has no partner and must draw nothing, so its place,
         // 20 from both lines, misses.
         const PzFPoint ends[] = {{-99, 0}, {99, 0}, {-99, -40}, {99, -40}, {0, -20}};
         surface.DrawLines(ends, kLine);
       },
       {0, 45},
       {0, 20}},
      {[&] {
         surface.Arc({{{}, {90, 90}}, 0, 90}, ArcKind::kPie, kFill, kLine);
       },
       {9, -9},
       {9, 9}},
      {[&] { surface.TextOut("abcd", PzFPoint{}, {TextAnchor::kMiddle}, 0); },
       {-230, -180},
       {0, 55}},
      {[&] { surface.TextOut("abcd", PzFPoint{}, {}, 90); }, {-100, -400}, {400, -100}},
      {[&] {
         const PzScopedClip clip(surface, PzFRect{{0, -100}, {50, 0}});
         surface.Rectangle(square, kFill, kLine);
       },
       {40, 50},
       {60, 50}},
      {[&] {
         surface.OffsetOrigin({1000, 0});
         surface.Rectangle(square, kFill, kLine);
         surface.ResetOrigin();
       },
       {1050, 50},
       {50, 50}},
  };
  for (const auto& [draw, hit, miss] : kCases) {
    EXPECT_EQ(At(hit, draw), "it") << hit;
    EXPECT_EQ(At(miss, draw), "") << miss;
  }
  EXPECT_TRUE(scene.target.drawn.empty());
  EXPECT_EQ(surface.GetPickMode(), 0);
}

TEST_F(Pick, PrefersTheLaterHitUnlessAnEarlierLineIsNearer) {
  const auto fill = [&] { surface.Ellipse({{}, {50, 50}}, kFill, kLine); };
  const auto near = [&] { Level(1); };
  const auto far = [&] { Level(4); };
  // Level(1) is nearer to the picked point than Level(4), so only near followed by far keeps the
  // first name; a tie or a fill goes to the later shape.
  const struct {
    std::function<void()> first, second;
    std::string winner;
  } kCases[] = {{fill, fill, "second"}, {fill, far, "second"}, {near, fill, "second"},
                {near, far, "it"},      {far, near, "second"}, {near, near, "second"}};
  for (const auto& test : kCases) {
    const auto draw = [&] {
      test.first();
      Name("second");
      test.second();
      // The last fill covers the point too, but without a current object it must not win.
      surface.ClearCurrentObject();
      fill();
    };
    EXPECT_EQ(At({3, 0}, draw), test.winner);
  }
  // When the id cannot be copied, the pick must report no hit.
  namer.refuse = true;
  EXPECT_EQ(At({3, 0}, fill), "");
}

TEST_F(Pick, FindsSolidsThroughTheViewOfTheSurfaceThatDrewThem) {
  scene.Look(Projection::kPerspective);
  const auto draw = [&] {
    Name("far");
    surface.Box3({{-300, -300, 300}, {300, 900, 600}}, kFill, kLine);
    Name("near");
    surface.Box3({{-300, -300, -300}, {300, 300, 300}}, kFill, kLine);
  };
  EXPECT_EQ(At(scene.surface.ProjectPoint({0, 0, -300}), draw), "near");
  EXPECT_EQ(At(scene.surface.ProjectPoint({0, 800, 300}), draw), "far");
  EXPECT_EQ(At(scene.surface.ProjectPoint({-900, 0, 0}), draw), "");
}

TEST_F(Pick, NamesAnExtrudedPolygonByItsBrush) {
  struct Owner : PzPickTarget {
    PzError CopyPickId(PzPickId id, PzPickId& copy) override {
      copy = id;
      return PzError::kOk;
    }
    void OnPicked(PzPickId id) override { picked = id; }
    const void* picked = nullptr;
  } owner;
  // Equal brushes, so only their addresses tell the two parts apart.
  const PzBrush brushes[] = {kFill, kFill};
  PzPolygonList stack;
  for (int i = 0; i < 2; ++i) {
    const float y = 300 * i;
    stack.AppendPart(PzPolygonList::FromPointList({{0, y}, {0, y + 300}, {500, y + 300}, {500, y}}),
                     true, true, {&brushes[i], nullptr, static_cast<PzPickTarget*>(&owner)});
  }
  scene.Look(Projection::kParallel);
  for (int i = 0; i < 2; ++i) {
    // The name is ignored because the answer goes to owner, not namer. The points are the middles
    // of the parts, at y 150 and 450.
    At(scene.surface.ProjectPoint({250, 150 + 300.f * i, 0}),
       [&] { surface.Extrude3(stack, 200, kFill, kLine, true); });
    EXPECT_EQ(owner.picked, &brushes[i]);
  }
}

}  // namespace
}  // namespace pz::test
