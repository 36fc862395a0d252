/*
 * Measures text by arithmetic alone, so that layouts do not depend on the fonts of a system.
 */
#include "support/graphics/fixed_text_driver.h"

#include "foundation/locale/units.h"

namespace pz::test {

PzError FixedTextDriver::SetFont(const PzFont& font) {
  font_ = font;
  return PzError::kOk;
}

// Twips per font unit: at 10 points 10 * 20 / 1000 = 0.2, so three bytes of text take 1500 * 0.2 =
// 300 twips.
float FixedTextDriver::GetScale() const { return font_.size * kTwipsPerPoint / kUnitsPerEm; }

int32_t FixedTextDriver::Twips(double units) const { return RoundToInt(units * GetScale()); }

PzFontMetrics FixedTextDriver::GetFontMetrics() const {
  return {Twips(800), Twips(700), Twips(200), Twips(1000), Twips(100)};
}

int32_t FixedTextDriver::TextWidth(std::string_view text, TextLengthType) {
  return Twips(500.0 * text.size());
}

const PzGlyphOutline* FixedTextDriver::GetGlyphOutline(unsigned code) {
  const int32_t width = code > UINT8_MAX ? 900 : 400;
  const float right = 50 + width;
  // A new outline drops the last glyph's polygons, so a blank has none.
  outline_ = {50, width, 50};
  if (code != ' ') {
    outline_.polygons = {
        {{50, 0}, {{GlyphCurveType::kLines, {{50, 700}, {right, 700}, {right, 0}}}}}};
  }
  outline_.MeasureBox();
  // Points into this driver: the next call overwrites the outline.
  return &outline_;
}

}  // namespace pz::test
