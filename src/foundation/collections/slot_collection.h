#pragma once

#include <span>
#include <vector>

#include "foundation/collections/collection.h"

namespace pz {

// The storage that arrays, lists and dense matrices share. It has no level of its own in files.
class PzSlotCollection : public PzCollection {
 public:
  using Slot = PzRef<PzObject>;

  int GetSize() const final { return static_cast<int>(slots_.size()); }
  int GetCount() const final { return count_; }
  PzObject* GetAt(int position) const final {
    return Holds(position) ? slots_[position].Get() : nullptr;
  }
  // Every slot, the empty ones too.
  std::span<const Slot> Slots() const { return slots_; }

  // These suit a collection of fixed shape: `Add` fills the first empty slot (kNoRoom without one),
  // and detaching empties the slot, or every slot that holds the object.
  PzError Add(PzRef<PzObject> object) override;
  PzRef<PzObject> DetachAt(int position) override;
  PzError Detach(const PzObject& object) override;
  void RemoveAll() override { ResizeSlots(0); }

 protected:
  // Storage is limited to what a 32-bit process could address, in both widths.
  static constexpr int64_t kMaxSlots = INT32_MAX / 4;

  bool Holds(int position) const { return static_cast<size_t>(position) < slots_.size(); }
  // The first slot that holds `object`, looking past empty ones.
  int FindSlot(const PzObject& object) const;
  // `GetSize` when every slot is taken.
  int FirstEmptySlot();

  // Stores `object` and answers what the slot held.
  Slot ExchangeSlot(int position, Slot object);
  void ResizeSlots(int size);
  void InsertSlots(int position, int count);
  void EraseSlots(int position, int count);
  void ReplaceSlots(std::vector<Slot> slots);
  // Trades storage with `other`, and cannot fail.
  void SwapSlots(PzSlotCollection& other) noexcept;

  // Reading grows the storage as the slots arrive, so a size that lies costs no memory.
  void TransferSlots(PzArchive& archive, int size);

 private:
  std::vector<Slot> slots_;
  int count_ = 0;
  int filled_ = 0;  // No slot before this one is empty.
};

}  // namespace pz
