#pragma once

#include "pzchart/axes.h"

namespace pz {

// What PzChGetAxisType answers for one axis.
struct PzAxisType {
  PzAxisType(PzChHandle chart, int16_t axis) {
    PzChGetAxisType(chart, axis, /*axis_index=*/1, &hidden, &scale, &log_base, &basis);
  }

  PzChFlag hidden = PZCH_FALSE;
  int16_t scale = 0;
  int16_t log_base = 0;
  int16_t basis = 0;
};

}  // namespace pz
