/*
 * Keeps key and value pairs in a tree that orders them by key alone, so a lookup can search with a
 * pair that has no value.
 */
#include "foundation/collections/map.h"

namespace pz {

bool PzAssociation::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzAssociation>();
  if (!theirs) return false;
  // Unless both keys are present, the pointers are equal only when both are null.
  return key_ && theirs->key_ ? key_->IsEqual(*theirs->key_) : key_ == theirs->key_;
}

int PzAssociation::CompareMembers(const PzObject& other) const {
  const PzRef<PzObject>& their_key = static_cast<const PzAssociation&>(other).key_;
  // A null key against a present one gives 0 - 1 = -1, and two null keys give 0.
  return key_ && their_key ? key_->Compare(*their_key) : !their_key - !key_;
}

void PzAssociation::Members(PzArchive& archive) {
  archive.Reference(key_);
  archive.Reference(value_);
}

PzError PzMap::Assign(const PzMap& other) {
  RemoveAll();
  return AddAll(other);
}

PzError PzMap::Insert(PzRef<PzObject> key, PzRef<PzObject> value) {
  return Add(MakeRef<PzAssociation>(std::move(key), std::move(value)));
}

PzObject* PzMap::Lookup(PzRef<PzObject> key) const {
  const PzObject* found = GetAt(FindEqual(PzAssociation(std::move(key), nullptr)));
  return found ? static_cast<const PzAssociation*>(found)->GetValue() : nullptr;
}

}  // namespace pz
