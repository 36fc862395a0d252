/*
 * Sets the defaults of the statistic lines and finds a line's style by its bit: kMean is 4, or 1
 * << 2, and gets styles[2].
 */
#include "model/series/series_settings.h"

namespace pz {

PzStatLines::PzStatLines()
    : styles{PenStyle::kDash, PenStyle::kDash, PenStyle::kDash, PenStyle::kDit,
             PenStyle::kDashDitDit} {
  pen.color.flag = kAutomaticColor;
  pen.width = -1;
}

PenStyle& PzStatLines::Style(StatLine line) {
  for (size_t i = 0; i < styles.size(); ++i) {
    if (static_cast<int>(line) == 1 << i) return styles[i];
  }
  return styles.front();
}

}  // namespace pz
