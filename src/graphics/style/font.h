#pragma once

#include "foundation/values/string.h"
#include "graphics/style/color.h"

namespace pz {

// A typeface. It is copied by value, and copies share the face's string, which is never edited. A
// stored class holds one as PzEmbedded<PzFont>.
class PzFont final : public PzStored<PzFont, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFont"};

  // The default face, 12 points, bold, black.
  PzFont();
  PzFont(std::string_view face, float points, int16_t style_bits = 0, int16_t effect_bits = 0,
         PzColor text_color = kBlack);

  // The default face for the name "UndefinedDefaultName"; null for a font without a face.
  const PzString* GetFaceName() const { return face_.Get(); }
  void SetFaceName(std::string_view face);
  void ReleaseFace() { face_.Reset(); }
  void CopyWithDefaultFace(const PzFont& other);

  bool IsBold() const { return style & PZCH_FONT_BOLD; }
  bool IsItalic() const { return style & PZCH_FONT_ITALIC; }
  bool IsStruckOut() const { return effects & PZCH_EFFECT_STRIKE_OUT; }
  bool IsUnderlined() const { return effects & PZCH_EFFECT_UNDERLINE; }

  bool HasSameFace(const PzFont& other) const;
  // In all but the colour.
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  // Cuts a face that is too long for the record.
  PzFontRec GetRecord() const;
  void SetRecord(const PzFontRec& record);

  float size = 12;  // In points.
  int16_t style = PZCH_FONT_BOLD;
  int16_t effects = 0;
  PzColor color;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  PzRef<PzString> face_;
};

const PzFont& PzDefaultFont();

}  // namespace pz
