#pragma once

#include "graphics/style/color.h"

namespace pz {

// A file may hold any number in each of these. A style that is not named draws nothing.
enum class PenStyle : int16_t {
  kNone,
  kSolid,
  kDash,
  kDot,
  kDashDot,
  kDashDotDot,
  kDit,
  kDashDit,
  kDashDitDit,
  kNative,  // Solid, without regard to joins and caps. Hosts see it as kSolid.
};
enum class PenJoin : int16_t { kMiter, kRound, kBevel };
enum class PenCap : int16_t { kFlat, kRound, kSquare };

// How a line is drawn.
struct PzPen {
  constexpr PzPen() = default;
  explicit constexpr PzPen(PzColor solid) : PzPen(PenStyle::kSolid, solid, 0) {}
  constexpr PzPen(PenStyle line_style, PzColor line_color, float twips)
      : style(line_style), color(line_color), width(twips) {}

  bool IsVisible() const { return style >= PenStyle::kSolid && style <= PenStyle::kNative; }
  bool IsSolid() const { return style == PenStyle::kSolid || style == PenStyle::kNative; }
  bool IsDashed() const { return IsVisible() && !IsSolid(); }
  // Whether the two draw alike. Dashed pens never do.
  bool IsEqual(const PzPen& other) const;
  bool operator==(const PzPen&) const = default;
  // The length of one unit of the line's pattern, in twips.
  float DashLength() const;
  // Becomes `source` lit with a 16.16 intensity, or no line for a negative one.
  void SetShaded(const PzPen& source, int32_t intensity);

  PzPenRec GetRecord() const;
  void SetRecord(const PzPenRec& record);
  void Members(PzArchive& archive);

  PenStyle style = PenStyle::kNone;
  PenJoin join = PenJoin::kMiter;
  PenCap cap = PenCap::kFlat;
  PzColor color;
  float width = 0;  // In twips.
  float limit = 3;  // Of a mitre, in widths.
};

// Draws no line.
inline constexpr PzPen PzDefaultPen;

}  // namespace pz
