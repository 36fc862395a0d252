#pragma once

#include "graphics/style/font.h"
#include "graphics/surface/text_driver.h"

namespace pz::test {

// A font of round numbers. Each byte of a text is half an em wide; the ascent is 0.8 em, the cell
// ascent 0.7, the descent 0.2 and the line gap 0.1. At 10 points an em is 200 twips. Every glyph
// but the blank is a box.
class FixedTextDriver final : public PzTx {
 public:
  static constexpr int kUnitsPerEm = 1000;

  const PzFont& GetFont() const override { return font_; }
  PzError SetFont(const PzFont& font) override;
  PzFontMetrics GetFontMetrics() const override;
  int32_t TextWidth(std::string_view text, TextLengthType = {}) override;
  const PzGlyphOutline* GetGlyphOutline(unsigned code) override;
  float GetScale() const override;
  int32_t GetKerning(unsigned, unsigned) const override { return 0; }
  PzIPoint GetStrikeoutMetrics() const override { return {300, 25}; }
  PzIPoint GetUnderlineMetrics() const override { return {-100, 25}; }

 private:
  int32_t Twips(double units) const;

  PzFont font_;
  PzGlyphOutline outline_;
};

}  // namespace pz::test
