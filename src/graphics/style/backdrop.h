#pragma once

#include "graphics/style/fill.h"
#include "graphics/style/frame.h"
#include "graphics/style/shadow.h"

namespace pz {

// The background of a chart part: shadow, frame and fill, each inside the room that the one before
// leaves. A new one draws nothing.
class PzBackdrop final : public PzStored<PzBackdrop, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzBackdrop"};

  bool IsVisible() const { return shadow.IsVisible() || frame.IsVisible() || fill->IsVisible(); }
  // The room that shadow and frame take at a rectangle's first corner and at its second, in the
  // surface's units. See Inset.
  PzIRect GetInsets(const PzDs& surface) const;
  // Stops at the first layer that fails, with kDevice.
  PzError Draw(PzDs& surface, const PzIRect& rect) const;

  PzBackdropRec GetRecord() const;
  // Answers the picture's error after doing all the rest.
  PzError SetRecord(const PzBackdropRec& record);

  // Any two backdrops count as equal.
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  PzShadow shadow;
  PzFrame frame;
  PzEmbedded<PzFill> fill;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

// What is left of `rect` inside the insets.
constexpr PzIRect Inset(const PzIRect& rect, const PzIRect& insets) {
  return {rect.min + insets.min, rect.max - insets.max};
}

}  // namespace pz
