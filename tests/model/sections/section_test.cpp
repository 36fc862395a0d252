/*
 * Checks how a chart section claims room from the frame, keeps its layout until that is stale, and
 * draws inside it. Box has content of a set size and records the calls that the base class makes
 * to it; the fixture lays it out on a fake chart whose frame is 10000 by 8000, with y pointing up.
 * Layout takes the free room as an in-out argument and cuts the section's strip from it. The
 * device counts y downwards, so shapes arrive there at 8000 less the y of the plane.
 */
#include <gtest/gtest.h>

#include "support/foundation/archiving.h"
#include "support/model/fake_chart.h"

namespace pz::test {
namespace {

// Content of a fixed size: 2000 by 1000 twips with the uniform inset.
class Box final : public PzChartSection {
 public:
  PzFPoint content_size{1920, 920};
  // Lets a test tell a reused layout from a new one.
  int arrangements = 0;
  std::optional<PzFRect> drawn_in;

 private:
  PartKind GetPartKind() const override { return PartKind::kTitle; }
  PzError Measure(PzDs3d&, PzFPoint, PzChartContext&, PzFPoint& size) override {
    size = content_size;
    return PzError::kOk;
  }
  void ArrangeContent(PzDs3d&, const PzFRect&, PzChartContext&) override { ++arrangements; }
  void DrawContent(PzDs3d&, const PzFRect& content, PzChartContext&) override {
    drawn_in = content;
  }
};

class Section : public testing::Test {
 protected:
  Section() { box_.SetToDefaults(); }

  // Answers what is left of the frame.
  PzFRect Layout() {
    // A fresh copy for each call, because Layout shrinks it in place while the next case needs the
    // whole frame.
    PzFRect remaining = chart_.frame;
    EXPECT_EQ(box_.Layout(chart_.surface, remaining, chart_), PzError::kOk);
    return remaining;
  }

  FakeChart chart_;
  Box box_;
};

// With a margin of 240, the top places start at 8000 - 240 - 1000 = 6760 and the side ones are
// centred at (8000 - 1000) / 2 = 3500. Corner places take a full-width strip, as kTop and kBottom
// do. A type out of range is placed like kTop, yet GetLocationType still answers the stored value.
TEST_F(Section, TakesAStripOfTheFrame) {
  const struct {
    Location type;
    PzFPoint corner;
    PzFRect remaining;
  } kCases[] = {
      {Location::kTopLeft, {240, 6760}, {{0, 0}, {10000, 6760}}},
      {Location::kTop, {4000, 6760}, {{0, 0}, {10000, 6760}}},
      {Location::kTopRight, {7760, 6760}, {{0, 0}, {10000, 6760}}},
      {Location::kLeft, {240, 3500}, {{2240, 0}, {10000, 8000}}},
      {Location::kRight, {7760, 3500}, {{0, 0}, {7760, 8000}}},
      {Location::kBottomLeft, {240, 240}, {{0, 1240}, {10000, 8000}}},
      {Location::kBottom, {4000, 240}, {{0, 1240}, {10000, 8000}}},
      {Location::kBottomRight, {7760, 240}, {{0, 1240}, {10000, 8000}}},
      {Location{9}, {4000, 6760}, {{0, 0}, {10000, 6760}}},
      {Location{-1}, {4000, 6760}, {{0, 0}, {10000, 6760}}},
  };
  for (const auto& [type, corner, remaining] : kCases) {
    box_.SetLocation(chart_, {.type = type});
    EXPECT_EQ(Layout(), remaining) << static_cast<int>(type);
    EXPECT_EQ(box_.GetRect(), (PzFRect{corner, corner + PzFPoint{2000, 1000}}));
    EXPECT_EQ(box_.GetLocationType(), type);
  }
}

TEST_F(Section, IsCutToTheRoomThereIs) {
  box_.content_size = {50000, 50000};
  Layout();
  EXPECT_EQ(box_.GetRect(), (PzFRect{{240, 240}, {9760, 7760}}));

  chart_.frame.max = {400, 400};
  // A current layout is reused, so the smaller frame needs this call. A side of 400 cannot hold
  // two margins of 240: the rectangle becomes empty and ArrangeContent is not reached, which
  // leaves the count at 1.
  box_.InvalidateLayout();
  Layout();
  EXPECT_EQ(box_.GetRect(), PzFRect{});
  EXPECT_EQ(box_.arrangements, 1);
}

// The first rectangle leaves 10000 by 3000 both below and above it. The second leaves 8000 by 8000
// on its right, more than any other side. The last lies outside the frame and takes nothing from
// it.
TEST_F(Section, ACustomOneLeavesTheLargestPartBesideIt) {
  const struct {
    PzFRect rect, remaining;
  } kCases[] = {
      {{{1000, 3000}, {9000, 5000}}, {{0, 0}, {10000, 3000}}},  // Below wins a tie.
      {{{1000, 1000}, {2000, 7000}}, {{2000, 0}, {10000, 8000}}},
      {{{8000, 1000}, {9000, 7000}}, {{0, 0}, {8000, 8000}}},
      {{{1000, 100}, {9000, 900}}, {{0, 900}, {10000, 8000}}},
      {{{11000, 100}, {12000, 900}}, {{0, 0}, {10000, 8000}}},
  };
  for (const auto& [rect, remaining] : kCases) {
    box_.SetCustomRect(rect);
    EXPECT_EQ(Layout(), remaining) << rect;
    EXPECT_EQ(box_.GetRect(), rect);
  }
}

TEST_F(Section, IsArrangedAgainOnlyWhenStale) {
  box_.SetCustomRect({{0, 0}, {2000, 2000}});
  Layout();
  EXPECT_FALSE(box_.CheckLayout(chart_));
  Layout();
  EXPECT_EQ(box_.arrangements, 1);

  box_.InvalidatePlacement();  // As when another section has changed.
  EXPECT_TRUE(box_.CheckLayout(chart_));
  Layout();
  EXPECT_EQ(box_.arrangements, 2);
}

TEST_F(Section, AHiddenOneTakesNoRoomAndDrawsNothing) {
  const ChangeLog log(box_);
  box_.SetVisible({});
  EXPECT_EQ(log.codes, std::vector{1});
  EXPECT_EQ(Layout(), chart_.frame);
  EXPECT_FALSE(box_.CheckLayout(chart_));
  box_.Draw(chart_.surface, chart_);
  EXPECT_TRUE(chart_.device.drawn.empty());
}

// A host's y of 500 to 2500 becomes 8000 - 2500 = 5500 to 7500, and x is cut from 12000 to the
// frame's 10000. Rescale keeps proportions: half the width turns 1000 into 500, twice the height
// turns 5500 into 11000.
TEST_F(Section, HostsMeasureFromTheTopAndTheFrameCarriesTheRectangle) {
  box_.SetLocation(chart_, {{7}, Location::kCustom, {{1000, 500}, {12000, 2500}}});
  EXPECT_EQ(box_.GetRect(), (PzFRect{{1000, 5500}, {10000, 7500}}));
  EXPECT_EQ(box_.GetLocation(chart_).rect, (PzFRect{{1000, 500}, {10000, 2500}}));
  EXPECT_EQ(box_.GetLocation(chart_).visible.word, 7);

  box_.Rescale(chart_.frame, {{0, 0}, {5000, 16000}});
  EXPECT_EQ(box_.GetRect(), (PzFRect{{500, 11000}, {5000, 15000}}));
}

TEST_F(Section, DrawsItsContentClippedInsideItsFrame) {
  PzBackdrop framed;
  framed.frame.style = FrameStyle::kSingle;
  box_.SetBackdrop(framed);
  box_.SetCustomRect({{1000, 1000}, {3000, 2000}});
  Layout();
  box_.Draw(chart_.surface, chart_);
  // The content stands 260 inside the section's rectangle and the clip only 20; the clip's y of
  // 1020 to 1980 reads 6980 to 6020 on the device.
  EXPECT_EQ(box_.drawn_in, (PzFRect{{1260, 1260}, {2740, 1740}}));
  EXPECT_EQ(chart_.device.All(Shape::kClip).at(0).Bounds(), (PzFRect{{1020, 6020}, {2980, 6980}}));
  // The clip must be lifted last, or it would cut whatever is drawn next.
  EXPECT_EQ(chart_.device.drawn.back().shape, Shape::kUnclip);
}

TEST(SectionLocation, StoredForm) {
  PzSectionLocation location{{-1}, Location::kCustom, {{0, 1}, {2, -2}}};
  const Bytes bytes = SaveValue(location);
  // Literal bytes pin the stored form, so a change in the order or width of the fields fails here
  // even if saving and loading still agree.
  EXPECT_EQ(bytes, Hex("0100 ffff 00000000 0000803f 00000040 000000c0 0800"));
  EXPECT_EQ(LoadValue(Patched(bytes, "0100", "0200"), location), PzError::kNewerSchema);
}

}  // namespace
}  // namespace pz::test
