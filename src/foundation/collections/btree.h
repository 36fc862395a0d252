#pragma once

#include <memory>

#include "foundation/collections/collection.h"

namespace pz {

class PzBtreeNode;

// The elements in the order of their own `Compare`, no two of them equal. Where that comparison is
// not consistent the order depends on the order of arrival, but every element is kept and walked
// once. Reaching a position takes logarithmic time.
class PzBtree : public PzStored<PzBtree, PzCollection> {
 public:
  static constexpr PzClassInfo kClass{"PzBtree", 1, BaseLevel::kPlacedByMembers};

  PzBtree();
  ~PzBtree() override;

  // Adds the other's elements to this tree's own.
  PzError Assign(const PzBtree& other) { return AddAll(other); }

  int GetSize() const final;
  int GetCount() const final { return GetSize(); }
  PzObject* GetAt(int position) const final;

  // kDuplicate when an element that compares equal is held already.
  PzError Add(PzRef<PzObject> object) override;
  // By `Compare`, not by `IsEqual`.
  int FindEqual(const PzObject& object) const final;
  PzRef<PzObject> DetachAt(int position) final;
  PzError Detach(const PzObject& object) final;
  void RemoveAll() final;

  bool IsEqual(const PzObject& other) const final { return Compare(other) == 0; }

  // 0 while one leaf holds everything.
  int GetInnerLevels() const;
  // kInconsistent when a node's fill, count or order is wrong.
  PzError CheckConsistency() const;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  std::unique_ptr<PzBtreeNode> root_;
};

}  // namespace pz
