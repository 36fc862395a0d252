#pragma once

#include "model/axes/axis_placement.h"

namespace pz {

// One of the six sides of a box.
struct PzBoxSide {
  // The side's coordinate.
  template <class Box>
  constexpr auto& Of(Box& box) const {
    return CoordinateOf(is_maximum ? box.max : box.min, dimension);
  }
  constexpr PzBoxSide Opposite() const { return {dimension, !is_maximum}; }

  Dimension dimension;
  bool is_maximum;
};

inline constexpr PzBoxSide kMinX{Dimension::kX, false};
inline constexpr PzBoxSide kMaxX{Dimension::kX, true};
inline constexpr PzBoxSide kMinY{Dimension::kY, false};
inline constexpr PzBoxSide kMaxY{Dimension::kY, true};
inline constexpr PzBoxSide kMinZ{Dimension::kZ, false};
inline constexpr PzBoxSide kMaxZ{Dimension::kZ, true};

// The boxes that a layout fits into the plot's rectangle, from the inside out.
struct PzPlotBoxes {
  PzFBox3 plot;   // Holds the data. Until it is fitted only its proportions count.
  PzFBox3 outer;  // With the base and the walls.
  PzFBox3 full;   // With the room of the axes.
  // The room between `plot` and `full` on the low sides and on the high sides; never negative.
  PzFBox3 inset;
  PzFPoint3 crossing;  // Where the axes meet in a plot that has them inside.
};

}  // namespace pz
