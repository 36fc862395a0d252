#pragma once

#include <optional>
#include <vector>

#include "foundation/geometry/rect.h"
#include "graphics/surface/driver.h"

namespace pz {

// A TrueType outline, in the font's design units from the pen position, with y up.
enum class GlyphCurveType { kLines = 1, kQuadraticSpline = 2 };

struct PzGlyphCurve {
  GlyphCurveType type;
  std::vector<PzFPoint> points;  // Going on from the end of the curve before.
};

struct PzGlyphPolygon {
  PzFPoint start;
  std::vector<PzGlyphCurve> curves;
};

struct PzGlyphOutline {
  int32_t Advance() const { return left_bearing + black_box_width + right_bearing; }
  // Sets `box` from the polygons, once they are complete.
  void MeasureBox();

  int32_t left_bearing = 0;
  int32_t black_box_width = 0;
  int32_t right_bearing = 0;
  std::vector<PzGlyphPolygon> polygons;
  // Of the polygons' points and control points, within which the outline keeps; none where no
  // point was measured.
  std::optional<PzFRect> box;
};

// Measures text in twips, whatever the device. A character's code is that of PzCharCursor.
class PzTx : public PzDriver {
 public:
  // Valid until the next call of the driver; null when there is none.
  virtual const PzGlyphOutline* GetGlyphOutline(unsigned code) = 0;
  // Twips per design unit, in which the other three answer.
  virtual float GetScale() const = 0;
  virtual int32_t GetKerning(unsigned first, unsigned second) const = 0;
  // The bar's position as x, and half its thickness as y.
  virtual PzIPoint GetStrikeoutMetrics() const = 0;
  virtual PzIPoint GetUnderlineMetrics() const = 0;
};

// Measures nothing.
class PzTxNull final : public PzTx {
 public:
  const PzFont& GetFont() const override;
  PzError SetFont(const PzFont&) override { return PzError::kOk; }
  PzFontMetrics GetFontMetrics() const override { return {}; }
  int32_t TextWidth(std::string_view, TextLengthType) override { return 0; }
  const PzGlyphOutline* GetGlyphOutline(unsigned) override { return nullptr; }
  float GetScale() const override { return 0; }
  int32_t GetKerning(unsigned, unsigned) const override { return 0; }
  PzIPoint GetStrikeoutMetrics() const override { return {}; }
  PzIPoint GetUnderlineMetrics() const override { return {}; }
};

PzTx& PzDefaultTextDriver();

}  // namespace pz
