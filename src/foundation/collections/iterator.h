#pragma once

#include "foundation/collections/collection.h"

namespace pz {

// A place in a collection, which it keeps alive. Past either end it answers null once and then
// starts over. A plain walk from first to last is a range `for` over the collection itself.
class PzIterator final : public PzRecorded<PzIterator, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzIterator"};

  explicit PzIterator(const PzCollection* collection = nullptr) : collection_(collection) {}

  // A step count of 0 means 1; a negative one answers null and does not move.
  PzObject* Next(int steps = 1) { return Step(steps, 1); }
  PzObject* Prev(int steps = 1) { return Step(steps, -1); }

  bool IsEqual(const PzObject& other) const override;
  PzError CopyFrom(const PzObject& other) override;

 private:
  int CompareMembers(const PzObject& other) const override;
  PzObject* Step(int steps, int direction);

  PzRef<const PzCollection> collection_;
  int position_ = PzCollection::kNoPosition;
};

}  // namespace pz
