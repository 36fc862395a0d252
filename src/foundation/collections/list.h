#pragma once

#include "foundation/collections/slot_collection.h"

namespace pz {

// A sequence without empty slots.
class PzList : public PzStored<PzList, PzSlotCollection, PzCollection> {
 public:
  static constexpr PzClassInfo kClass{"PzList", 1, BaseLevel::kPlacedByMembers};

  PzList() = default;
  explicit PzList(const PzClassRecord& element_class) { SetElementClass(element_class); }

  // Appends the other's elements to this list's own.
  PzError Assign(const PzList& other) { return AddAll(other); }

  PzError Add(PzRef<PzObject> object) override { return Insert(GetSize(), std::move(object)); }
  PzError AddHead(PzRef<PzObject> object) { return Insert(0, std::move(object)); }
  PzError AddAllAtHead(const PzCollection& other);
  // Answers kNotPresent for a position outside the list.
  PzError InsertAfter(int position, PzRef<PzObject> object);

  PzRef<PzObject> DetachAt(int position) override;
  // Takes out the first occurrence.
  PzError Detach(const PzObject& object) override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  PzError Insert(int position, PzRef<PzObject> object);
};

// A list that also stores a top index.
class PzStack final : public PzStored<PzStack, PzList> {
 public:
  static constexpr PzClassInfo kClass{"PzStack", 1, BaseLevel::kPlacedByMembers};

  int GetTop() const { return top_; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  int top_ = kNoPosition;
};

}  // namespace pz
