#pragma once

#include "model/sections/plot_painter.h"

namespace pz {

// Null for a number that is no chart type.
PzRef<PzPlotPainter> PzCreatePlotPainter(ChartType type);

}  // namespace pz
