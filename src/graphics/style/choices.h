// A style paired with a number of the chooser's own. They are made only through their class
// records, and never stored.
#pragma once

#include "graphics/style/brush.h"
#include "graphics/style/font.h"
#include "graphics/text/text_layout.h"

namespace pz {

class PzChooseBrush final : public PzCopyable<PzChooseBrush, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChooseBrush"};
  // The pattern takes no part.
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  int32_t kind = 0;
  PzBrush brush;

 private:
  int CompareMembers(const PzObject& other) const override;
};

class PzChooseFont final : public PzCopyable<PzChooseFont, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChooseFont"};
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  int32_t kind = 0;
  PzFont font;

 private:
  int CompareMembers(const PzObject& other) const override;
};

class PzChooseTextLayout final : public PzCopyable<PzChooseTextLayout, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChooseTextLayout"};
  // Word wrap takes no part.
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  int32_t kind = 0;
  PzTextLayout layout;

 private:
  int CompareMembers(const PzObject& other) const override;
};

}  // namespace pz
