// A section's place as hosts give it: in the user's unit, from the chart's top left corner.
#pragma once

#include "model/sections/section.h"
#include "pzchart/geometry.h"

namespace pz {

PzFRectRec RecordOf(const PzSectionLocation& location);

// Only a custom location reads `rect`, and refuses one that is reversed or leaves the chart.
PzError SetSectionLocation(PzChartSection& section, const PzChartContext& chart, PzChFlag visible,
                           Location type, const PzFRectRec* rect);

}  // namespace pz
