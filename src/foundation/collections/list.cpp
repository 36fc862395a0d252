/*
 * Edits a list by opening, filling and erasing slots of its base class. Adding a single object at
 * any place comes down to Insert, which refuses null before it opens a slot.
 */
#include "foundation/collections/list.h"

namespace pz {

PzError PzList::Insert(int position, PzRef<PzObject> object) {
  if (!object) return PzError::kInvalidArgument;
  InsertSlots(position, 1);
  ExchangeSlot(position, std::move(object));
  return PzError::kOk;
}

PzError PzList::AddAllAtHead(const PzCollection& other) {
  // The new sequence is built aside, so `other` may be this list itself: its slots do not change
  // while they are read.
  std::vector<Slot> slots;
  for (PzObject* element : other) slots.emplace_back(element);
  slots.insert(slots.end(), Slots().begin(), Slots().end());
  ReplaceSlots(std::move(slots));
  return PzError::kOk;
}

PzError PzList::InsertAfter(int position, PzRef<PzObject> object) {
  return Holds(position) ? Insert(position + 1, std::move(object)) : PzError::kNotPresent;
}

PzRef<PzObject> PzList::DetachAt(int position) {
  // This reference keeps the object alive once its slot is erased.
  PzRef<PzObject> detached = GetAt(position);
  if (detached) EraseSlots(position, 1);
  return detached;
}

PzError PzList::Detach(const PzObject& object) {
  return DetachAt(FindSlot(object)) ? PzError::kOk : PzError::kNotPresent;
}

void PzList::Members(PzArchive& archive) {
  TransferBase(archive);
  TransferElements(archive);
}

void PzStack::Members(PzArchive& archive) {
  TransferBase(archive);
  archive.Int16(top_);
}

}  // namespace pz
