#pragma once

#include <memory>
#include <vector>

#include "foundation/collections/collection.h"

namespace pz {

class PzBtreeNode;

// The elements in the order of their own `Compare`, no two of them equal. The comparison need not
// be consistent, as that of render elements is not: the order then depends on the order of arrival,
// but every element is kept and walked once. Reaching a position takes logarithmic time.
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
  // All elements in order, in linear time; they are known to be Ts.
  template <class T = PzObject>
  std::vector<T*> Elements() const {
    std::vector<T*> elements;
    elements.reserve(GetSize());
    for (PzObject* element : InOrder()) elements.push_back(static_cast<T*>(element));
    return elements;
  }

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

  std::vector<PzObject*> InOrder() const;

  std::unique_ptr<PzBtreeNode> root_;
};

}  // namespace pz
