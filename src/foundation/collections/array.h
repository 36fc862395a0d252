#pragma once

#include "foundation/collections/slot_collection.h"

namespace pz {

// A growable row of slots, any of which may be empty. A negative index or size is kInvalidArgument.
// A copy shares the elements; `CloneMembers` replaces them by clones.
class PzArray final : public PzStored<PzArray, PzSlotCollection, PzCollection> {
 public:
  static constexpr PzClassInfo kClass{"PzArray", 1, BaseLevel::kPlacedByMembers};

  PzArray() = default;
  explicit PzArray(const PzClassRecord& element_class) { SetElementClass(element_class); }

  // Fills the first empty slot, or appends one, and answers its index.
  int Store(PzRef<PzObject> object);
  PzError Add(PzRef<PzObject> object) override;
  // Both grow the array to reach an index beyond its end, and take null.
  PzError SetAt(int index, PzRef<PzObject> object);
  PzError InsertAt(int index, PzRef<PzObject> object);
  PzError InsertAll(int index, const PzCollection& other);
  PzError SetSize(int size);

  // Moves the later slots down and leaves the last one empty: the size stays.
  PzRef<PzObject> RemoveAtIndex(int index);
  PzRef<PzObject> DetachAt(int position) override { return RemoveAtIndex(position); }
  // Takes the slot itself out, so the size shrinks.
  void EraseAt(int index);
  // Empties the first slot that holds the object, and moves nothing.
  PzError Detach(const PzObject& object) override;
  // Drops the empty slots.
  void Pack();

  PzError CloneMembers() override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

// An array of T as a member of a stored class, listed with `archive.Value`. No file can put an
// object of another class into it. `->` reaches the array's other operations.
template <class T>
class PzArrayOf {
 public:
  PzArrayOf() : array_(std::in_place, T::ClassRecord()) {}
  PzArrayOf(const PzArrayOf& other) : PzArrayOf() { *this = other; }
  PzArrayOf& operator=(const PzArrayOf&) = default;

  // Null for an empty slot and outside the array.
  T* operator[](int index) const { return static_cast<T*>(array_->GetAt(index)); }
  const PzArray& Array() const { return *array_; }
  PzArray* operator->() { return array_.Get(); }
  const PzArray* operator->() const { return array_.Get(); }

  // Visits the objects and, unlike a collection's walk, steps over empty slots.
  struct Iterator {
    T& operator*() const { return *(*array)[index]; }
    Iterator& operator++() {
      do ++index;
      while (*this != std::default_sentinel && !(*array)[index]);
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index >= (*array)->GetSize(); }

    const PzArrayOf* array;
    int index;
  };
  Iterator begin() const { return ++Iterator{this, -1}; }
  std::default_sentinel_t end() const { return {}; }

  void Members(PzArchive& archive) { archive.Embedded(array_); }

 private:
  PzEmbedded<PzArray> array_;
};

}  // namespace pz
