/*
 * Compares, lights and converts brushes. A host's style code is checked in SetRecord, but a stored
 * one is taken as it comes, so the other methods have to allow for unnamed styles.
 */
#include "graphics/style/brush.h"

#include "foundation/archive/archive.h"
#include "graphics/style/enum_code.h"

namespace pz {

bool PzBrush::IsEqual(const PzBrush& other) const {
  if (style != other.style) return false;
  if (!IsVisible()) return style == BrushStyle::kNone;
  // A solid brush shows neither pattern nor background, so differences there do not count.
  return foreground.EqualsRgb(other.foreground) &&
         (style == BrushStyle::kSolid ||
          (pattern == other.pattern && background.EqualsRgb(other.background)));
}

void PzBrush::SetShaded(const PzBrush& source, int32_t intensity) {
  *this = source;
  if (style == BrushStyle::kNone) return;
  foreground.Scale(foreground, intensity);
  if (style != BrushStyle::kSolid) background.Scale(background, intensity);
}

PzBrushRec PzBrush::GetRecord() const {
  return {CodeOf(style), foreground.GetRecord(), background.GetRecord(), pattern};
}

void PzBrush::SetRecord(const PzBrushRec& record) {
  // kHatch is the last style; a code below 0 or above 3 becomes kNone.
  style = EnumFromCode(record.style, BrushStyle::kHatch);
  foreground.SetRecord(record.foreground);
  background.SetRecord(record.background);
  pattern = record.pattern;
}

void PzBrush::Members(PzArchive& archive) {
  archive.Version(1);
  archive.Int16(style);
  archive.Value(foreground, background);
  archive.Int16(pattern);
}

}  // namespace pz
