/*
 * Gives the three choosers the member comparison behind their IsEqual. Differences are listed by
 * weight, and the first that is not 0 decides.
 */
#include "graphics/style/choices.h"

#include "graphics/style/enum_code.h"

namespace pz {
namespace {

// The differences 0, -3, 5 give -3. The whole list is worked out before the call, so each entry
// must be valid even when an earlier one decides.
int FirstDifference(std::initializer_list<int> differences) {
  for (const int difference : differences) {
    if (difference != 0) return difference;
  }
  return 0;
}

}  // namespace

int PzChooseBrush::CompareMembers(const PzObject& other) const {
  const auto& theirs = static_cast<const PzChooseBrush&>(other);
  return FirstDifference({CodeOf(brush.style) - CodeOf(theirs.brush.style),
                          brush.foreground.CompareRgb(theirs.brush.foreground),
                          brush.background.CompareRgb(theirs.brush.background),
                          kind - theirs.kind});
}

// A font's own comparison tells fonts apart without ordering them, and leaves out the colour.
int PzChooseFont::CompareMembers(const PzObject& other) const {
  const auto& theirs = static_cast<const PzChooseFont&>(other);
  return FirstDifference({kind - theirs.kind, font.Compare(theirs.font)});
}

int PzChooseTextLayout::CompareMembers(const PzObject& other) const {
  const auto& theirs = static_cast<const PzChooseTextLayout&>(other);
  const PzTextLayoutRec a = layout.GetRecord();
  const PzTextLayoutRec b = theirs.layout.GetRecord();
  return FirstDifference({kind - theirs.kind, a.horizontal - b.horizontal, a.vertical - b.vertical,
                          a.orientation - b.orientation});
}

}  // namespace pz
