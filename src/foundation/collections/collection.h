#pragma once

#include <iterator>

#include "foundation/archive/stored.h"

namespace pz {

// What every container of counted objects answers. A collection is a row of slots numbered from 0;
// a position is a slot's number, and insertions and removals renumber the slots after them. Arrays
// and matrices may have empty slots.
class PzCollection : public PzStored<PzCollection, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzCollection"};
  static constexpr int kNoPosition = -1;

  // The number of slots, and of those that hold an object.
  virtual int GetSize() const = 0;
  virtual int GetCount() const = 0;
  // Null for an empty slot and outside the collection.
  virtual PzObject* GetAt(int position) const = 0;

  // Where the object goes is the container's rule. It must not be null.
  virtual PzError Add(PzRef<PzObject> object) = 0;
  // Takes out and answers what the slot holds.
  virtual PzRef<PzObject> DetachAt(int position) = 0;
  // Takes out that very object; kNotPresent when it is not held.
  virtual PzError Detach(const PzObject& object) = 0;
  virtual void RemoveAll() = 0;

  // These walk the collection, and a walk ends at the first empty slot.
  PzError AddAll(const PzCollection& other);
  int FindPosition(const PzObject& object) const;
  virtual int FindEqual(const PzObject& object) const;
  bool Contains(const PzObject& object) const { return FindPosition(object) != kNoPosition; }
  // Takes out and answers the first equal element, or null.
  PzRef<PzObject> RemoveEqual(const PzObject& object);

  struct Walk {
    PzObject* operator*() const { return element; }
    void operator++() { element = collection->GetAt(++position); }
    bool operator==(std::default_sentinel_t) const { return element == nullptr; }

    const PzCollection* collection;
    int position;
    PzObject* element;
  };
  Walk begin() const { return {this, 0, GetAt(0)}; }
  std::default_sentinel_t end() const { return {}; }

  // From now on a stored element of any other class fails the read with kWrongClass. Every holder
  // that takes its elements for granted says so here.
  void SetElementClass(const PzClassRecord& record) { element_class_ = &record; }

  // Slot by slot, each pair the same object, both empty, or equal.
  bool IsEqual(const PzObject& other) const override;

 protected:
  PzCollection() = default;
  PzCollection(const PzCollection&) = default;
  // The element class is the holder's rule, not part of the contents.
  PzCollection& operator=(const PzCollection&) { return *this; }

  // Slot by slot; an empty slot sorts after an object, and a prefix before the whole.
  int CompareMembers(const PzObject& other) const override;
  void DropElements() override { RemoveAll(); }

  const PzClassRecord& ElementClass() const { return *element_class_; }
  // For a collection without empty slots, whose length is the count in this class's level.
  void TransferElements(PzArchive& archive);

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  const PzClassRecord* element_class_ = &PzObject::ClassRecord();
  int16_t stored_count_ = 0;
};

}  // namespace pz
