#pragma once

#include <optional>

#include "model/axes/scale_kind.h"

namespace pz {

struct PzRoundScale {
  PzValueRange range;
  double step = 1;
  int count = 1;
};

// Encloses `data` in about `count` steps of 1, 2 or 5 times a power of ten; with `fit`, in no more.
// Nothing for a count below 1, and for a range that is empty, reversed or beyond what doubles hold.
std::optional<PzRoundScale> PzAutoScale(PzValueRange data, int count, bool fit);

}  // namespace pz
