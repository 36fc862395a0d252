#pragma once

#include <optional>
#include <span>

#include "foundation/geometry/point.h"

namespace pz {

struct PzStatSample {
  double value;
  PzFPoint place;  // In plot coordinates, through which the regression line is laid.
};

struct PzSeriesStats {
  double RegressionAt(double x) const { return centre_y + slope * (x - centre_x); }

  double minimum = 0;
  double maximum = 0;
  double mean = 0;
  double deviation = 0;  // Of a sample; 0 for a single value.
  // The least-squares line, which is level when all places have one x.
  double centre_x = 0;
  double centre_y = 0;
  double slope = 0;
};

// Nothing without a sample.
std::optional<PzSeriesStats> ComputeSeriesStatistics(std::span<const PzStatSample> samples);

}  // namespace pz
