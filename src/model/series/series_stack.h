#pragma once

#include <vector>

#include "foundation/geometry/polygon_list.h"
#include "foundation/object/ref.h"

namespace pz {

// What the series of one group share while they are scanned or built, from the lowest up: the
// running totals of each category. A category below 0 stacks nothing.
class PzSeriesStack final : public PzCounted {
 public:
  struct Span {
    double low;
    double high;
  };

  // Zeroes the totals and empties both lists.
  void ResetStack(int point_count);
  // For bars, which stack upwards and downwards from 0 by their sign.
  Span AddValue(int category, double value);
  // For lines, areas and steps, which keep one sum whatever the signs. Answers the new sum.
  double Accumulate(int category, double value);

  PzPolygonList outline;   // Of the series built last, on which the next one stands.
  PzPolygonList segments;  // Of all the group's 3D lines and areas, which are drawn as one solid.

 private:
  struct PzSeriesStackData {
    double negative = 0;
    double positive = 0;
  };

  PzSeriesStackData& TotalsOf(int category);

  std::vector<PzSeriesStackData> categories_;
};

// The place that the series order has given a series.
struct PzSeriesGroup {
  int index = 0;    // Of its stack group.
  int cluster = 0;  // Among those that stand side by side; 0 for a series that does not.
  // What every series of the group agrees to. Both hold for a series on its own.
  bool stacks_signed_values = false;
  bool breaks_at_empty_cells = false;
  PzRef<PzSeriesStack> stack;  // Never null for a series of the order.
};

}  // namespace pz
