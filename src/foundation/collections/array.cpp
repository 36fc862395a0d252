/*
 * Keeps a growable row of slots by passing changes on to the slot operations of its base. Storing
 * at an index first makes sure that the slot exists and then exchanges its contents; an insertion
 * opens a gap and stores into that. The archive gets the size, then the base's level, then the
 * slots.
 */
#include "foundation/collections/array.h"

#include <algorithm>

namespace pz {

int PzArray::Store(PzRef<PzObject> object) {
  const int index = FirstEmptySlot();
  if (!Holds(index)) ResizeSlots(index + 1);
  ExchangeSlot(index, std::move(object));
  return index;
}

PzError PzArray::Add(PzRef<PzObject> object) {
  Store(std::move(object));
  return PzError::kOk;
}

PzError PzArray::SetAt(int index, PzRef<PzObject> object) {
  if (index < 0) return PzError::kInvalidArgument;
  if (index >= kMaxSlots) return PzError::kOutOfMemory;
  if (!Holds(index)) ResizeSlots(index + 1);
  ExchangeSlot(index, std::move(object));
  return PzError::kOk;
}

PzError PzArray::InsertAt(int index, PzRef<PzObject> object) {
  // Only an index inside the array needs a gap. SetAt grows the array for one beyond the end and
  // rejects a negative one.
  if (Holds(index)) InsertSlots(index, 1);
  return SetAt(index, std::move(object));
}

PzError PzArray::InsertAll(int index, const PzCollection& other) {
  if (index < 0) return PzError::kInvalidArgument;
  // Collecting the elements first lets an array be inserted into itself and gives the width of the
  // gap. AddAll stops at the first empty slot of `other`.
  PzArray elements;
  PZ_TRY(elements.AddAll(other));
  if (Holds(index)) InsertSlots(index, elements.GetSize());
  for (PzObject* element : elements) PZ_TRY(SetAt(index++, element));
  return PzError::kOk;
}

PzError PzArray::SetSize(int size) {
  if (size < 0) return PzError::kInvalidArgument;
  if (size > kMaxSlots) return PzError::kOutOfMemory;
  ResizeSlots(size);
  return PzError::kOk;
}

PzRef<PzObject> PzArray::RemoveAtIndex(int index) {
  PzRef<PzObject> removed = GetAt(index);
  const int size = GetSize();
  EraseAt(index);
  // Erasing B from A, B, C leaves two slots; going back to three adds an empty one at the end.
  ResizeSlots(size);
  return removed;
}

void PzArray::EraseAt(int index) {
  if (Holds(index)) EraseSlots(index, 1);
}

PzError PzArray::Detach(const PzObject& object) {
  return PzSlotCollection::DetachAt(FindSlot(object)) ? PzError::kOk : PzError::kNotPresent;
}

void PzArray::Pack() {
  std::vector<Slot> slots(Slots().begin(), Slots().end());
  std::erase(slots, nullptr);
  ReplaceSlots(std::move(slots));
}

PzError PzArray::CloneMembers() {
  for (int i = 0; i < GetSize(); ++i) {
    if (!GetAt(i)) continue;
    PzRef<PzObject> clone = GetAt(i)->Clone();
    if (!clone) return PzError::kCopyFailed;
    ExchangeSlot(i, std::move(clone));
  }
  return PzError::kOk;
}

void PzArray::Members(PzArchive& archive) {
  int size = GetSize();
  archive.Int16(size);
  archive.Require(size >= 0, PzError::kInvalidArgument);
  TransferBase(archive);
  TransferSlots(archive, size);
}

}  // namespace pz
