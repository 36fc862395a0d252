#pragma once

#include "graphics/picture/picture.h"
#include "graphics/style/brush.h"
#include "graphics/style/gradient.h"

namespace pz {

enum class FillStyle : int16_t { kNone, kBrush, kGradient };

// Nothing, a brush or a gradient, and on top of that a picture if it has one.
class PzFill final : public PzStored<PzFill, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFill"};

  // Also restores the gradient's colours and makes the brush solid.
  void Reset(FillStyle fill_style, GradientStyle gradient_style);

  bool IsVisible() const { return style != FillStyle::kNone || picture->GetPict(); }
  PzError Draw(PzDs& surface, const PzIRect& rect) const;

  PzFillRec GetRecord() const;
  // Answers the picture's error after doing all the rest.
  PzError SetRecord(const PzFillRec& record);

  // Any two fills count as equal.
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  FillStyle style = FillStyle::kNone;
  PzBrush brush{kWhite};
  PzGradient gradient;
  PzEmbedded<PzPicture> picture;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

}  // namespace pz
