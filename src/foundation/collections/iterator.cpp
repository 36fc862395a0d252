/*
 * Moves a position around a ring of a collection's slots plus one place for "no position", and
 * compares, copies and orders such positions. Both directions of walking go through Step.
 */
#include "foundation/collections/iterator.h"

#include <algorithm>

namespace pz {

PzObject* PzIterator::Step(int steps, int direction) {
  if (!collection_ || steps < 0) return nullptr;
  // "No position" stands between the last slot and the first, which makes the places a ring.
  const int64_t ring = collection_->GetSize() + 1;
  const int64_t moved = position_ + 1 + int64_t{direction} * std::max(steps, 1);
  // With three slots the ring is 4: a step forward from position 2 gives 4 % 4 - 1 = -1, no
  // position. A C++ remainder can be negative, so a step back from there (-1) needs the added ring
  // to become 3, hence position 2.
  position_ = static_cast<int>((moved % ring + ring) % ring) - 1;
  return collection_->GetAt(position_);
}

bool PzIterator::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzIterator>();
  return theirs && collection_ == theirs->collection_ && position_ == theirs->position_;
}

PzError PzIterator::CopyFrom(const PzObject& other) {
  const auto* theirs = other.As<PzIterator>();
  if (!theirs) return PzError::kCopyFailed;
  *this = *theirs;
  return PzError::kOk;
}

int PzIterator::CompareMembers(const PzObject& other) const {
  const auto& theirs = static_cast<const PzIterator&>(other);
  if (collection_ == theirs.collection_) return position_ - theirs.position_;
  // An iterator without a collection sorts before one that has one.
  if (!collection_ || !theirs.collection_) return collection_ ? 1 : -1;
  return collection_->Compare(*theirs.collection_);
}

}  // namespace pz
