#pragma once

#include <cstdint>

#include "pzchart/styles.h"

namespace pz {

class PzArchive;

struct PzColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flag = 0;  // The host's own; it is carried and never looked at.

  // Step `k` of `n` on the way between two colours.
  static PzColor Interpolate(PzColor from, PzColor to, uint32_t k, uint32_t n);

  // Both keep the flag. The intensity is a 16.16 number from 0 to 1.
  void SetRgb(uint8_t r, uint8_t g, uint8_t b) { *this = {r, g, b, flag}; }
  void Scale(PzColor source, int32_t intensity);

  // These three ignore the flag.
  bool EqualsRgb(PzColor other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
  bool DiffersRgb(PzColor other) const { return !EqualsRgb(other); }
  int CompareRgb(PzColor other) const;
  bool operator==(const PzColor&) const = default;

  PzColorRec GetRecord() const { return {red, green, blue, flag}; }
  void SetRecord(const PzColorRec& record);
  void Members(PzArchive& archive);
};

inline constexpr PzColor kBlack{0, 0, 0};
inline constexpr PzColor kWhite{255, 255, 255};

}  // namespace pz
