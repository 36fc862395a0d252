#include <cmath>
#include <cstring>

#include "foundation/collections/array.h"
#include "foundation/geometry/point_list.h"
#include "graphics/style/backdrop.h"
#include "graphics/style/font.h"
#include "support/foundation/archiving.h"
#include "support/graphics/recording_surface.h"
#include "support/local_text.h"

namespace pz {
namespace {

using namespace test;

std::vector<PzIRect> Boxes(const RecordingSurface& surface) {
  std::vector<PzIRect> boxes;
  for (const Drawn& call : surface.drawn) boxes.push_back(ToIRect(call.Bounds()));
  return boxes;
}

TEST(Color, InterpolatesTowardZeroAndScalesWithRounding) {
  EXPECT_EQ(PzColor::Interpolate(kBlack, {255, 128, 10, 1}, 1, 4), (PzColor{63, 32, 2}));
  EXPECT_EQ(PzColor::Interpolate({200, 200, 200}, kBlack, 1, 3), (PzColor{134, 134, 134}));
  EXPECT_EQ(PzColor::Interpolate(kBlack, {1, 2, 3, 4}, 3, 0), (PzColor{1, 2, 3, 4}));
  PzColor color{.flag = 7};
  color.Scale({255, 128, 1}, 32768);
  EXPECT_EQ(color, (PzColor{128, 64, 1, 7}));
}

TEST(Styles, AreStoredWithAVersionWordEach) {
  EXPECT_EQ(SaveValue(PzBrush(kWhite)), Hex("0100 0100 0100FFFFFF00 010000000000 0000"));
  EXPECT_EQ(SaveValue(PzPen(PenStyle::kNative, {1, 2, 3, 4}, 20)),
            Hex("0100 0900 0000 0000 010001020304 0000A041 00004040"));
  EXPECT_EQ(SaveValue(PzFrame()), Hex("0100 010000000000 0100FFFFFF00 0000A041 0000"));
  EXPECT_EQ(SaveValue(PzGradient()), Hex("0100 0100FFFFFF00 010080C0FF00 0000"));
  EXPECT_EQ(SaveValue(PzShadow()),
            Hex("0100 0100 0100 010000000000 010000000000 0000 0000C842 0000C842 0000"));
  PzBrush brush;
  EXPECT_EQ(LoadValue(Hex("0100 0100 0200FFFFFF00 010000000000 0000"), brush),
            PzError::kNewerSchema);
}

TEST(Styles, TakeAHostsRecordWithinTheirRanges) {
  PzPen pen;
  pen.SetRecord({.style = 9, .join = 3, .cap = 2, .color = {0x1FF}, .width = 0.5f});
  EXPECT_EQ(SaveValue(pen), Hex("0100 0100 0000 0200 0100FF000000 00002041 00000000"));

  PzBackdrop backdrop;
  PzBackdropRec record = backdrop.GetRecord();
  EXPECT_EQ(record.shadow.offset_x, 5);
  record.shadow.style = 2;
  record.frame.style = PZCH_FRAME_THICK_OUTER;
  record.fill.brush = {.style = -1, .pattern = 99};
  std::strcpy(record.fill.picture.name, "no such file.bmp");
  EXPECT_EQ(backdrop.SetRecord(record), PzError::kNotPresent);
  EXPECT_EQ(backdrop.shadow.style, ShadowStyle::kNone);
  EXPECT_EQ(backdrop.frame.style, FrameStyle::kThickOuter);
  EXPECT_EQ(backdrop.fill->brush.style, BrushStyle::kNone);
  EXPECT_EQ(backdrop.fill->brush.pattern, 99);
  EXPECT_EQ(Save(*RoundTrip(backdrop)), Save(backdrop));
}

TEST(Font, ResolvesTheDefaultFaceAndSharesItInFiles) {
  EXPECT_EQ(PzFont().GetRecord().face, Local("宋体"));
  PzArray fonts;
  fonts.Store(MakeRef<PzFont>());
  fonts.Store(MakeRef<PzFont>("UndefinedDefaultName", 8));
  fonts.Store(MakeRef<PzFont>("", 8));
  const PzRef<PzArray> read = RoundTrip(fonts);
  const auto face = [&](int i) { return read->GetAt(i)->As<PzFont>()->GetFaceName(); };
  EXPECT_EQ(face(0), face(1));
  EXPECT_EQ(face(2)->Text(), Local("宋体"));
}

TEST(Font, ReadsAFaceFieldWithoutATerminator) {
  PzFontRec record{.size = 9};
  std::memset(record.face, ' ', sizeof record.face);
  std::memcpy(record.face, "Arial", 5);
  PzFont font;
  font.SetRecord(record);
  EXPECT_TRUE(font.IsEqual(PzFont("Arial", 9, 0, 0, kWhite)));
  EXPECT_EQ(std::strlen(PzFont(std::string(60, 'x'), 9).GetRecord().face), 47u);
}

TEST(Backdrop, LaysShadowFrameAndFillInsideOneAnother) {
  PzBackdrop backdrop;
  backdrop.shadow.style = ShadowStyle::kDrop;
  backdrop.frame.style = FrameStyle::kSingle;
  backdrop.fill->style = FillStyle::kBrush;
  RecordingSurface device;
  EXPECT_EQ(backdrop.Draw(device, {{0, 0}, {1000, 1000}}), PzError::kOk);
  EXPECT_EQ(Boxes(device), (std::vector<PzIRect>{{{100, 900}, {1000, 1000}},
                                                 {{900, 100}, {1000, 1000}},
                                                 {{0, 0}, {19, 900}},
                                                 {{881, 0}, {900, 900}},
                                                 {{0, 0}, {900, 19}},
                                                 {{0, 881}, {900, 900}},
                                                 {{20, 20}, {880, 880}}}));
  EXPECT_EQ(backdrop.GetInsets(device), (PzIRect{{20, 20}, {120, 120}}));
  EXPECT_EQ(backdrop.GetInsets(RecordingSurface(1440, false)), (PzIRect{{20, 120}, {120, 20}}));
  backdrop.shadow.offset.x = -100;
  backdrop.frame.style = FrameStyle::kThickInner;
  EXPECT_EQ(backdrop.GetInsets(RecordingSurface(96)), (PzIRect{{11, 4}, {4, 11}}));

  RecordingSurface failing;
  failing.fail = true;
  EXPECT_EQ(backdrop.Draw(failing, {{0, 0}, {1000, 1000}}), PzError::kDevice);
  EXPECT_EQ(failing.drawn.size(), 1u);
}

TEST(Gradient, StepsFromOneColourToTheOther) {
  using enum GradientStyle;
  const struct {
    GradientStyle style;
    int size;
    bool device;
    size_t shapes;
    bool starts_with_from;
  } kCases[] = {{kHorizontal, 20, true, 21, true}, {kHorizontal, 500, false, 37, false},
                {kVertical, 500, false, 37, true}, {kEllipses, 40, true, 11, false},
                {kRectangles, 4, true, 1, false},  {kHorizontal, 0, true, 0}};
  for (const auto& [style, size, device, shapes, starts_with_from] : kCases) {
    const PzGradient gradient{style};
    RecordingSurface surface(1440, device);
    EXPECT_EQ(gradient.Fill(surface, {{0, 0}, {size, size}}), PzError::kOk);
    ASSERT_EQ(surface.drawn.size(), shapes);
    if (shapes < 2) continue;
    EXPECT_EQ(surface.drawn.front().brush.foreground,
              starts_with_from ? gradient.from : gradient.to);
    EXPECT_EQ(surface.drawn.back().brush.foreground,
              starts_with_from ? gradient.to : gradient.from);
  }
}

TEST(Arc, EndsExactlyAtItsSweepAndRefusesAnEndlessOne) {
  const PzEllipse circle{{0, 0}, {10, 10}};
  PzPointList points;
  EXPECT_EQ((PzArc{circle, 100, -100}).AppendPoints(ArcKind::kPie, points, 30), PzError::kOk);
  EXPECT_EQ(points.First(), (std::vector{circle.PointAt(0), circle.PointAt(30), circle.PointAt(60),
                                         PzFPoint{0, 10}, circle.PointAt(100), circle.center}));
  points.Clear();
  for (const float sweep : {NAN, INFINITY, 1e30f}) {
    EXPECT_EQ((PzArc{circle, 0, sweep}).AppendPoints(ArcKind::kOpen, points),
              PzError::kInvalidArgument);
  }
  EXPECT_EQ(circle.AppendPoints(points, -1), PzError::kInvalidArgument);
  EXPECT_EQ(circle.AppendPoints(points), PzError::kOk);
  EXPECT_EQ(points.First().size(), 30u);
}

}  // namespace
}  // namespace pz
