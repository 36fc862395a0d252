/*
 * Compares and shades pens and converts them for hosts, in points, and for files, in twips.
 */
#include "graphics/style/pen.h"

#include "foundation/archive/archive.h"
#include "foundation/locale/units.h"
#include "graphics/style/enum_code.h"

namespace pz {

bool PzPen::IsEqual(const PzPen& other) const {
  if (style != other.style) return false;
  // Two pens without a line are equal whatever their other values; dashed and unnamed styles end
  // here as unequal.
  if (!IsSolid()) return style == PenStyle::kNone;
  return width == other.width && color.EqualsRgb(other.color) &&
         (style == PenStyle::kNative ||
          (cap == other.cap && join == other.join && limit == other.limit));
}

float PzPen::DashLength() const {
  // Indexed by the style's code, so a new PenStyle needs an entry at its place. IsVisible keeps
  // unnamed numbers from a file out of the table. A kDash pen 20 twips wide gives 7 * 20 = 140.
  constexpr float kWidthsByStyle[] = {0, 1, 7, 5, 5, 7, 5, 5, 7, 1};
  return IsVisible() ? kWidthsByStyle[CodeOf(style)] * width : 0;
}

void PzPen::SetShaded(const PzPen& source, int32_t intensity) {
  *this = source;
  if (intensity < 0) style = PenStyle::kNone;
  // Tests the style after the line above may have cleared it, so a negative intensity does not
  // reach Scale.
  if (style != PenStyle::kNone) color.Scale(color, intensity);
}

PzPenRec PzPen::GetRecord() const {
  return {.style = CodeOf(IsSolid() ? PenStyle::kSolid : style),
          .join = CodeOf(join),
          .cap = CodeOf(cap),
          .color = color.GetRecord(),
          .width = static_cast<float>(PzUnitsFromTwips(width, LengthUnit::kPoints)),
          .limit = limit};
}

void PzPen::SetRecord(const PzPenRec& record) {
  style = EnumFromCode(record.style, PenStyle::kNative);
  if (IsSolid()) style = PenStyle::kSolid;
  join = EnumFromCode(record.join, PenJoin::kBevel);
  cap = EnumFromCode(record.cap, PenCap::kSquare);
  color.SetRecord(record.color);
  width = record.width * kTwipsPerPoint;
  limit = record.limit;
}

void PzPen::Members(PzArchive& archive) {
  archive.Version(1);
  // Stored as it is, so kNative survives in a file, unlike in a record.
  archive.Int16(style);
  archive.Int16(join);
  archive.Int16(cap);
  archive.Value(color);
  archive.Float(width);
  archive.Float(limit);
}

}  // namespace pz
