#pragma once

#include "model/series/chart_method.h"

namespace pz {

// Never null: a type that draws nothing of its own, or is unknown, gets a plain PzChartMethod.
PzRef<PzChartMethod> PzCreateChartMethod(SeriesType type);

}  // namespace pz
