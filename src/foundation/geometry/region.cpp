/*
 * Stores, copies and compares areas; Assign copies a combination by cloning its operands again
 * through Combine.
 */
#include "foundation/geometry/region.h"

namespace pz {

PzError PzRegion::Assign(const PzRegion& other) {
  const auto* combination = std::get_if<Combination>(&other.area_);
  area_ = combination ? std::monostate() : other.area_;
  return combination ? Combine(*combination->first, *combination->second, combination->code)
                     : PzError::kOk;
}

PzError PzRegion::Combine(const PzObject& first, const PzObject& second, int32_t code) {
  // Cloned into a local first, so that area_ changes only once both clones exist.
  Combination combination{first.Clone(), second.Clone(), code};
  if (!combination.first || !combination.second) return PzError::kOutOfMemory;
  area_ = std::move(combination);
  return PzError::kOk;
}

bool PzRegion::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzRegion>();
  // An empty region differs from a rectangle, even one without area.
  return theirs && area_ == theirs->area_;
}

}  // namespace pz
