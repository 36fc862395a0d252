/*
 * Checks how text blocks break, measure, place, save and copy their text, and how value blocks
 * turn a number and a format code into text. MakeBlock builds a block in a fixed-width font;
 * Drawing sends it to a recording surface and returns the strings that arrived. Drawing a block
 * also lays it out, so the tests draw first and then read rectangles, sizes or saved bytes.
 */
#include "foundation/values/numbers.h"
#include "graphics/text/value_block.h"
#include "support/foundation/archiving.h"
#include "support/graphics/recording_surface.h"
#include "support/local_text.h"

namespace pz {
namespace {

using namespace test;
using Texts = std::vector<std::string>;

// At 10 points a byte is 100 wide; one line is 220 high, and each further one 220 more.
template <class Block = PzTextBlock>
PzRef<Block> MakeBlock(std::string_view text = {}, PzTextLayout layout = {}) {
  auto block = MakeRef<Block>();
  block->SetFont(PzFont("Fixed", 10));
  block->SetText(Local(text));
  block->SetTextLayout(layout);
  return block;
}

Texts Drawing(PzTextBlock& block) {
  RecordingSurface surface;
  EXPECT_EQ(block.Draw(surface), PzError::kOk);
  return surface.Texts();
}

TEST(TextBlock, BreaksAtLineEndsAndAtTheLastBlankThatFits) {
  // The width of 500 holds five characters. "ab cd" just fits, the blank after "abcde" would be a
  // sixth and is dropped, and "overlong" stays whole although it needs 800. A "\r\n" is one line
  // end but "\n\r" is two, and a line end after the last text adds no empty line.
  const struct {
    const char* text;
    Texts lines;
  } kCases[] = {{"A\r\n\r\nB\n", {"A", "", "B"}},
                {"A\rB\n\rC", {"A", "B", "", "C"}},
                {"ab cd ef\tgh", {"ab cd", "ef\tgh"}},
                {"overlong a b", {"overlong", "a b"}},
                {" overlong", {" overlong"}},
                {"abcde ", {"abcde"}},
                {"", {}}};
  for (const auto& [text, lines] : kCases) {
    const auto block = MakeBlock(text, {.word_wrap = 1});
    block->SetSize({500, 2000});
    EXPECT_EQ(Drawing(*block), lines) << text;
  }
  // Without a set size there is no width to wrap at, so the block widens instead.
  EXPECT_EQ(Drawing(*MakeBlock("grows to fit", {.word_wrap = 1})), Texts{"grows to fit"});
}

TEST(TextBlock, GrowsAroundItsTextWithAMarginOnlyInsideAVisibleBackdrop) {
  const auto block = MakeBlock("abc\nd");
  block->MoveTo({10, 20});
  block->SetBackdrop(MakeRef<PzBackdrop>());
  Drawing(*block);
  EXPECT_EQ(block->GetRect(), (PzIRect{{10, 20}, {310, 460}}));
  block->GetBackdrop()->frame.style = FrameStyle::kSingle;
  block->SetOrientation(TextOrientation::kUp);
  Drawing(*block);
  // Turned upwards, the text of 300 by 440 takes 440 by 300. The visible frame puts a margin of
  // 120 on each side: 10 + 120 = 130 at the left, and 570 + 120 = 690 at the right.
  EXPECT_EQ(block->GetTextRect(), (PzIRect{{130, 140}, {570, 440}}));
  EXPECT_EQ(block->GetRect().max, (PzIPoint{690, 560}));
}

TEST(TextBlock, PlacesLinesInReadingOrderOnEitherKindOfSurface) {
  using enum TextOrientation;
  using H = HorizontalAlignment;
  using V = VerticalAlignment;
  // A baseline lies 180 below the top of its line. On a device y runs down, so centred text starts
  // at (2000 - 440) / 2 + 180 = 960; otherwise y runs up, and text at the bottom starts at 440 -
  // 180 = 260. Stacked characters stand in columns 150 wide, anchored at the middle: 75, then 225.
  const struct {
    PzTextLayout layout;
    bool device;
    PzFPoint first, second;
    float angle;
  } kCases[] = {{{H::kLeft, V::kTop}, true, {0, 180}, {0, 400}, 0},
                {{H::kRight, V::kBottom}, false, {1000, 260}, {1000, 40}, 0},
                {{H::kCenter, V::kCenter}, true, {500, 960}, {500, 1180}, 0},
                {{H::kLeft, V::kTop, kUp}, true, {180, 2000}, {400, 2000}, 90},
                {{H::kLeft, V::kTop, kDown}, false, {820, 2000}, {600, 2000}, -90},
                {{H::kLeft, V::kTop, kStacked}, false, {75, 1800}, {225, 1800}, 0},
                {{H::kRight, V::kBottom, kStacked}, true, {775, 2000}, {925, 2000}, 0}};
  for (const auto& [layout, device, first, second, angle] : kCases) {
    const auto block = MakeBlock("a\nb", layout);
    block->SetSize({1000, 2000});
    RecordingSurface surface(1440, device);
    ASSERT_EQ(block->Draw(surface), PzError::kOk);
    EXPECT_EQ(surface.drawn.at(0).points[0], first);
    EXPECT_EQ(surface.drawn.at(1).points[0], second);
    EXPECT_EQ(surface.drawn[0].angle, angle);
  }
}

TEST(TextBlock, StacksWholeCharacters) {
  const auto block = MakeBlock("图a表", {.orientation = TextOrientation::kStacked});
  EXPECT_EQ(Drawing(*block), (Texts{Local("图"), "a", Local("表")}));
  EXPECT_EQ(block->GetTextSize(), (PzIPoint{150, 600}));
}

TEST(TextBlock, KeepsItsMeasurementInFilesAndSharesNothingWithACopy) {
  const auto block = MakeBlock("abc");
  block->SetBackdrop(MakeRef<PzBackdrop>());
  block->SetTextLengthType(TextLengthType::kDevice);
  Drawing(*block);
  const auto read = RoundTrip(*block);
  EXPECT_TRUE(read->IsLaidOut());
  EXPECT_EQ(Save(*read), Save(*block));

  Bytes older = Patched(Save(*block), "'PzTextBlock' 00 0200", "'PzTextBlock' 00 0100");
  older.erase(older.end() - 6, older.end() - 4);
  // The target still holds kDevice from the round trip, so kDesign shows that loading replaces a
  // setting that the older record lacks.
  EXPECT_EQ(Load(older, *read), PzError::kOk);
  EXPECT_EQ(read->GetTextLengthType(), TextLengthType::kDesign);

  const auto copy = CloneOf(block);
  EXPECT_NE(copy->GetTextSource(), block->GetTextSource());
  EXPECT_NE(copy->GetBackdrop(), block->GetBackdrop());
  // A value block is a text block too, yet a plain text block refuses to copy from one.
  EXPECT_EQ(copy->CopyFrom(PzValueBlock()), PzError::kCopyFailed);
}

PzError SetCode(PzValueBlock& block, std::string_view code) {
  int position = 0;
  return block.SetFormat(MakeRef<PzString>(Local(code)), position);
}

TEST(ValueBlock, KeepsItsFormatWhenACopyOrABadCodeWouldChangeIt) {
  const auto block = MakeBlock<PzValueBlock>();
  block->SetValueSource(MakeRef<PzDouble>(2.5));
  EXPECT_EQ(Drawing(*block), Texts{"2.5"});
  EXPECT_EQ(SetCode(*block, "[红色]0.00"), PzError::kOk);
  const auto copy = CloneOf(block);
  EXPECT_EQ(SetCode(*copy, "0"), PzError::kOk);
  // The quote is left open. The refused code must leave the earlier format in force, as "2.50"
  // shows below.
  EXPECT_EQ(SetCode(*block, "0\""), PzError::kInvalidArgument);
  EXPECT_EQ(Drawing(*copy), Texts{"3"});
  EXPECT_EQ(Drawing(*RoundTrip(*block)), Texts{"2.50"});

  RecordingSurface surface;
  EXPECT_EQ(block->Draw(surface), PzError::kOk);
  // The colour named in the format applies to the drawn font; the block's own font stays black.
  EXPECT_EQ(surface.drawn.at(0).font.color, (PzColor{255, 0, 0}));
  EXPECT_EQ(block->GetFont().color, kBlack);
  EXPECT_EQ(Save(*CloneOf(block)), Save(*block));
}

TEST(ValueBlock, FillsItsRoomAndStopsWhenTheTextCannotGrow) {
  // Four characters take 400 of the 450, and the fifth fills the room. Stacked, a further fill
  // character adds height but no width, so waiting for the width to fill would not end; one fill
  // character and the digit are expected.
  const struct {
    const char* code;
    TextOrientation orientation;
    size_t length;
  } kCases[] = {{"$*-0", TextOrientation::kHorizontal, 5},
                {"0*-", TextOrientation::kHorizontal, 5},
                {"*-0", TextOrientation::kStacked, 2}};
  for (const auto& [code, orientation, length] : kCases) {
    const auto block = MakeBlock<PzValueBlock>("", {.orientation = orientation});
    block->SetSize({450, 300});
    block->SetValueSource(MakeRef<PzDouble>(5));
    EXPECT_EQ(SetCode(*block, code), PzError::kOk);
    Drawing(*block);
    EXPECT_EQ(block->GetText().size(), length) << code;
  }
}

}  // namespace
}  // namespace pz
