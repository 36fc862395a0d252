#pragma once

#include <cstdint>

#include "pzchart/styles.h"

namespace pz {

class PzArchive;

// The last two are kept for hosts, and place text as kLeft does.
enum class HorizontalAlignment : int16_t { kLeft, kRight, kCenter, kFill, kFlush };
enum class VerticalAlignment : int16_t { kTop, kBottom, kCenter };
enum class TextOrientation : int16_t {
  kHorizontal,
  kStacked,  // Upright characters, one under another.
  kUp,
  kDown,
};

struct PzTextLayout {
  bool Wraps() const { return word_wrap != 0; }
  bool IsRotated() const {
    return orientation == TextOrientation::kUp || orientation == TextOrientation::kDown;
  }
  bool operator==(const PzTextLayout&) const = default;

  PzTextLayoutRec GetRecord() const;
  void SetRecord(const PzTextLayoutRec& record);
  void Members(PzArchive& archive);

  HorizontalAlignment horizontal = HorizontalAlignment::kCenter;
  VerticalAlignment vertical = VerticalAlignment::kCenter;
  TextOrientation orientation = TextOrientation::kHorizontal;
  int16_t word_wrap = 0;  // The host's own word.
};

}  // namespace pz
