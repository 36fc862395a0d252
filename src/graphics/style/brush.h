#pragma once

#include "graphics/style/color.h"

namespace pz {

// A file may hold any number; those not named fill nothing.
enum class BrushStyle : int16_t { kNone, kSolid, kPattern, kHatch };

// How an area is filled.
struct PzBrush {
  static constexpr int kPatternCount = 18;
  static constexpr int kHatchCount = 6;

  constexpr PzBrush() = default;
  explicit constexpr PzBrush(PzColor solid) : style(BrushStyle::kSolid), foreground(solid) {}

  bool IsVisible() const { return style >= BrushStyle::kSolid && style <= BrushStyle::kHatch; }
  // Whether the two draw alike.
  bool IsEqual(const PzBrush& other) const;
  bool operator==(const PzBrush&) const = default;
  // Becomes `source` lit with a 16.16 intensity.
  void SetShaded(const PzBrush& source, int32_t intensity);

  PzBrushRec GetRecord() const;
  void SetRecord(const PzBrushRec& record);
  void Members(PzArchive& archive);

  BrushStyle style = BrushStyle::kNone;
  PzColor foreground = kWhite;
  PzColor background = kBlack;
  int16_t pattern = 0;
};

// Fills nothing.
inline constexpr PzBrush PzDefaultBrush;

}  // namespace pz
