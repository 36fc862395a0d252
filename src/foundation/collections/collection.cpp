/*
 * Builds the operations common to all containers from the few that each container supplies, such
 * as GetAt, Add and DetachAt. Searches walk the slots and answer a position, which removal then
 * hands to DetachAt. Comparisons go through the slots by number instead, so they also see what
 * lies behind an empty one. When an archive is read, the count has to be transferred before the
 * elements.
 */
#include "foundation/collections/collection.h"

#include <algorithm>
#include <vector>

namespace pz {
namespace {

// Lets a collection be changed by a walk of itself.
std::vector<PzRef<PzObject>> Snapshot(const PzCollection& collection) {
  // The references also keep the elements alive if the walk's work removes them from the
  // collection.
  std::vector<PzRef<PzObject>> elements;
  for (PzObject* element : collection) elements.emplace_back(element);
  return elements;
}

int FindFirst(const PzCollection& collection, auto matches) {
  for (auto walk = collection.begin(); walk != collection.end(); ++walk) {
    if (matches(**walk)) return walk.position;
  }
  return PzCollection::kNoPosition;
}

}  // namespace

PzError PzCollection::AddAll(const PzCollection& other) {
  // The first failure ends the loop, and the elements added before it stay.
  for (const PzRef<PzObject>& element : Snapshot(other)) PZ_TRY(Add(element));
  return PzError::kOk;
}

int PzCollection::FindPosition(const PzObject& object) const {
  return FindFirst(*this, [&](const PzObject& element) { return &element == &object; });
}

int PzCollection::FindEqual(const PzObject& object) const {
  return FindFirst(*this, [&](const PzObject& element) { return element.IsEqual(object); });
}

PzRef<PzObject> PzCollection::RemoveEqual(const PzObject& object) {
  return DetachAt(FindEqual(object));
}

bool PzCollection::IsEqual(const PzObject& other) const {
  // The same class record is what makes the cast below valid.
  if (&other.GetClassRecord() != &GetClassRecord()) return false;
  const auto& theirs = static_cast<const PzCollection&>(other);
  if (GetSize() != theirs.GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i) {
    const PzObject* a = GetAt(i);
    const PzObject* b = theirs.GetAt(i);
    if (a != b && !(a && b && a->IsEqual(*b))) return false;
  }
  return true;
}

int PzCollection::CompareMembers(const PzObject& other) const {
  const auto& theirs = static_cast<const PzCollection&>(other);
  for (int i = 0; i < std::min(GetSize(), theirs.GetSize()); ++i) {
    const PzObject* a = GetAt(i);
    const PzObject* b = theirs.GetAt(i);
    // With only `a` empty this gives 1, with only `b` empty -1, and with both empty 0, which goes
    // on to the next slot.
    if (const int order = a && b ? a->Compare(*b) : !a - !b) return order;
  }
  return std::clamp(GetSize() - theirs.GetSize(), -1, 1);
}

void PzCollection::Members(PzArchive& archive) {
  // A matrix may hold more than this word can say; its reader counts again.
  stored_count_ = static_cast<int16_t>(GetCount());
  archive.Int16(stored_count_);
}

void PzCollection::TransferElements(PzArchive& archive) {
  if (archive.IsWriting()) {
    // A larger count did not fit the 16-bit word already transferred, so the write has to fail.
    archive.Require(GetCount() <= INT16_MAX, PzError::kInvalidArgument);
    for (PzRef<PzObject> element : *this) archive.Reference(element);
    return;
  }
  RemoveAll();
  archive.Require(stored_count_ >= 0);
  // Checking the archive each time ends the loop at the first failure, whatever count was stored.
  for (int i = 0; i < stored_count_ && archive.IsGood(); ++i) {
    PzRef<PzObject> element;
    archive.Reference(element, ElementClass());
    // Add applies the container's own rule, so a tree's kDuplicate is passed on to the archive as
    // well.
    if (archive.Require(element != nullptr)) archive.Fail(Add(std::move(element)));
  }
}

}  // namespace pz
