// The label levels of an axis as hosts number them, from 1.
#pragma once

#include "chart/api/export_guards.h"

namespace pz {

// Null for a level that the axis does not have. Making its block may run the host's handler.
inline PzRef<PzAxisScaleBlock> FindLabelLevel(PzAxis& axis, PzChart& chart, int16_t level) {
  return axis.GetLabelLevel(chart.GetDataSource(), level - 1);
}

// `body` takes the block and its axis, and answers a PzError. Hosts know a missing level by
// kOutOfMemory.
template <class Body>
PzChResult WithLabelLevel(PzChHandle handle, int16_t axis_id, int16_t level, const Body& body) {
  return WithAxis(handle, axis_id, [&](PzAxis& axis, PzChart& chart) {
    const PzRef<PzAxisScaleBlock> block = FindLabelLevel(axis, chart, level);
    return block ? body(*block, axis) : PzError::kOutOfMemory;
  });
}

}  // namespace pz
