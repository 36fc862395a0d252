/*
 * Checks the title and footnote sections: the text and place they start with, the room that
 * wrapped or turned text claims, and what a copy or a stored section carries over. Layout has to
 * come before the content rectangle is read or the section is drawn, since both rest on its
 * result.
 */
#include "model/sections/text_section.h"

#include <gtest/gtest.h>

#include "support/foundation/archiving.h"
#include "support/local_text.h"
#include "support/model/fake_chart.h"

namespace pz::test {
namespace {

TEST(TextSection, StartsHiddenWithItsOwnTextAndPlace) {
  PzChartTitle title;
  PzChartFootnote footnote;
  // Set beforehand to show that SetToDefaults removes a backdrop that is already there.
  title.TextBlock().SetBackdrop(MakeRef<PzBackdrop>());
  title.SetToDefaults();
  footnote.SetToDefaults();
  EXPECT_EQ(title.TextBlock().GetText(), Local("图表标题"));
  EXPECT_EQ(title.TextBlock().GetBackdrop(), nullptr);
  EXPECT_EQ(footnote.TextBlock().GetText(), Local("图表脚注"));
  EXPECT_EQ(title.GetLocationType(), Location::kTop);
  EXPECT_EQ(footnote.GetLocationType(), Location::kBottomLeft);
  EXPECT_FALSE(title.IsVisible() || footnote.IsVisible());
}

// A character is 100 by 220 twips. The margin of 240 and the inset of 100
// take 680 of the room each way.
TEST(TextSection, TakesTheRoomThatItsLinesNeed) {
  // A room of 1280 leaves 1280 - 680 = 600, too little for nine characters, which need 900.
  // Wrapping gives two lines in 600 by 440, so the width is all that is left and not the 400 of a
  // line. Without wrapping the single line is cut to 600. Upright text swaps the two axes.
  const struct {
    TextOrientation orientation;
    int16_t word_wrap;
    PzFPoint room, content;
    std::vector<std::string> lines;
  } kCases[] = {
      {TextOrientation::kHorizontal, 1, {5000, 5000}, {900, 220}, {"aaaa bbbb"}},
      {TextOrientation::kHorizontal, 1, {1280, 5000}, {600, 440}, {"aaaa", "bbbb"}},
      {TextOrientation::kHorizontal, 0, {1280, 5000}, {600, 220}, {"aaaa bbbb"}},
      {TextOrientation::kUp, 1, {5000, 5000}, {220, 900}, {"aaaa bbbb"}},
      {TextOrientation::kUp, 1, {5000, 1280}, {440, 600}, {"aaaa", "bbbb"}},
  };
  for (const auto& [orientation, word_wrap, room, content, lines] : kCases) {
    FakeChart chart;
    PzChartTitle title;
    title.SetToDefaults();
    // A title starts hidden, and a hidden section claims no room.
    title.SetVisible({1});
    title.TextBlock().SetFont(PzFont("Test", 10));
    title.TextBlock().SetText("aaaa bbbb");
    title.TextBlock().SetTextLayout({.orientation = orientation, .word_wrap = word_wrap});
    PzFRect remaining{{}, room};
    ASSERT_EQ(title.Layout(chart.surface, remaining, chart), PzError::kOk);
    EXPECT_EQ(title.GetContentRect(chart.surface).Size(), content);
    title.Draw(chart.surface, chart);
    EXPECT_EQ(ToFRect(title.TextBlock().GetTextRect()).Center(), title.GetRect().Center());
    if (orientation == TextOrientation::kHorizontal) {
      EXPECT_EQ(chart.device.Texts(), lines);
    }
  }
}

TEST(TextSection, IsCopiedAndStored) {
  PzChartFootnote footnote;
  footnote.SetToDefaults();
  footnote.TextBlock().SetText("Source");
  for (const auto& copy : {CloneOf(&footnote), RoundTrip(footnote)}) {
    EXPECT_EQ(copy->TextBlock().GetText(), "Source");
    // Each copy needs a text source of its own, or an edit of one would show in the other.
    EXPECT_NE(copy->TextBlock().GetTextSource(), footnote.TextBlock().GetTextSource());
    EXPECT_EQ(copy->GetLocationType(), Location::kBottomLeft);
  }
  // A title cannot be filled from a footnote, although both are text sections.
  EXPECT_EQ(PzChartTitle().CopyFrom(footnote), PzError::kCopyFailed);
}

}  // namespace
}  // namespace pz::test
