/*
 * Keeps a vector of object references in which null marks an empty slot, with two cached figures:
 * how many slots are filled, and a bound before which no slot is empty. Single stores go through
 * ExchangeSlot, and the bulk operations correct the figures themselves. Code that changes the
 * vector must keep both in step.
 */
#include "foundation/collections/slot_collection.h"

#include <algorithm>
#include <utility>

namespace pz {
namespace {

int CountFilled(std::span<const PzSlotCollection::Slot> slots) {
  return static_cast<int>(slots.size() - std::count(slots.begin(), slots.end(), nullptr));
}

}  // namespace

PzError PzSlotCollection::Add(PzRef<PzObject> object) {
  const int position = FirstEmptySlot();
  if (!Holds(position)) return PzError::kNoRoom;
  ExchangeSlot(position, std::move(object));
  return PzError::kOk;
}

PzRef<PzObject> PzSlotCollection::DetachAt(int position) {
  return Holds(position) ? ExchangeSlot(position, nullptr) : nullptr;
}

PzError PzSlotCollection::Detach(const PzObject& object) {
  Slot detached;
  for (int i = 0; i < GetSize(); ++i) {
    // A later slot that does not match leaves `detached` alone, so it still tells after the loop
    // whether anything was found.
    if (slots_[i] == &object) detached = ExchangeSlot(i, nullptr);
  }
  return detached ? PzError::kOk : PzError::kNotPresent;
}

int PzSlotCollection::FindSlot(const PzObject& object) const {
  const auto found = std::find(slots_.begin(), slots_.end(), &object);
  return found == slots_.end() ? kNoPosition : static_cast<int>(found - slots_.begin());
}

// Moves the bound over filled slots and leaves it there, so repeated calls to Add do not scan from
// the start again.
int PzSlotCollection::FirstEmptySlot() {
  while (Holds(filled_) && slots_[filled_]) ++filled_;
  return filled_;
}

PzSlotCollection::Slot PzSlotCollection::ExchangeSlot(int position, Slot object) {
  // Filling an empty slot adds 1, emptying a filled one takes 1 off, and a like-for-like exchange
  // adds 0. This reads the old content, so it must come before the exchange.
  count_ += (object != nullptr) - (slots_[position] != nullptr);
  if (!object) filled_ = std::min(filled_, position);
  return std::exchange(slots_[position], std::move(object));
}

void PzSlotCollection::ResizeSlots(int size) {
  if (size == 0) return ReplaceSlots({});
  if (size < GetSize()) return EraseSlots(size, GetSize() - size);
  // The new slots are null and lie at the end, so neither figure changes.
  slots_.resize(size);
}

void PzSlotCollection::InsertSlots(int position, int count) {
  slots_.insert(slots_.begin() + position, count, nullptr);
  filled_ = std::min(filled_, position);
}

void PzSlotCollection::EraseSlots(int position, int count) {
  // The count has to be taken while the slots still exist.
  count_ -= CountFilled(Slots().subspan(position, count));
  filled_ = std::min(filled_, position);
  slots_.erase(slots_.begin() + position, slots_.begin() + position + count);
}

void PzSlotCollection::ReplaceSlots(std::vector<Slot> slots) {
  // The old references end up in the parameter and go with it, after both figures describe the new
  // content.
  slots_.swap(slots);
  count_ = CountFilled(slots_);
  filled_ = 0;
}

void PzSlotCollection::SwapSlots(PzSlotCollection& other) noexcept {
  slots_.swap(other.slots_);
  std::swap(count_, other.count_);
  std::swap(filled_, other.filled_);
}

void PzSlotCollection::TransferSlots(PzArchive& archive, int size) {
  if (archive.IsWriting()) {
    for (Slot& slot : slots_) archive.Reference(slot);
    return;
  }
  std::vector<Slot> slots;
  for (int i = 0; i < size && archive.IsGood(); ++i) {
    archive.Reference(slots.emplace_back(), ElementClass());
  }
  // A read that fails midway still replaces the content, with the slots that arrived.
  ReplaceSlots(std::move(slots));
}

}  // namespace pz
