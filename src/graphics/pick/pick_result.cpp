/*
 * Keeps one candidate at a time, and returns its copied id to the target that made the copy.
 */
#include "graphics/pick/pick_result.h"

namespace pz {

void PzPickResult::Reset() {
  if (id_) target_->ReleasePickId(id_);
  id_ = nullptr;
  target_ = nullptr;
}

void PzPickResult::Offer(PzPickTarget& target, PzPickId id, bool exact, float distance) {
  if (!exact && target_ && !exact_ && distance_ < distance) return;
  Reset();
  PzPickId copy = nullptr;
  // The earlier candidate is already released, so a failed copy leaves no hit at all.
  if (id && Failed(target.CopyPickId(id, copy))) return;
  target_ = &target;
  id_ = copy;
  exact_ = exact;
  distance_ = distance;
}

bool PzPickResult::Announce() const {
  if (!target_) return false;
  target_->OnPicked(id_);
  return true;
}

}  // namespace pz
