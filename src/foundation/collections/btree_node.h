#pragma once

#include <memory>
#include <vector>

#include "foundation/object/object.h"

namespace pz {

// A node of PzBtree, a B+ tree. A leaf's keys are elements; an inner node's keys separate its
// children, and keep a removed element alive until they are replaced. Insertion and removal go down
// once, making room or refilling on the way. Comparisons only choose the way down, so no answer of
// theirs can damage the structure.
class PzBtreeNode {
 public:
  explicit PzBtreeNode(int level);

  int Level() const { return level_; }
  // The number of elements below this node.
  int Count() const { return count_; }
  PzObject* GetAt(int position) const;
  int FindEqual(const PzObject& object) const;
  // Whether the subtree is sound and lies in [low, high); a null bound is open.
  bool Check(const PzObject* low, const PzObject* high) const;

  static PzError Insert(std::unique_ptr<PzBtreeNode>& root, PzRef<PzObject> object);
  static PzRef<PzObject> Remove(std::unique_ptr<PzBtreeNode>& root, int position);

 private:
  struct Search {
    int index;
    bool found;
  };

  bool IsLeaf() const { return level_ == 0; }
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  bool IsFull() const;
  void Recount();

  Search SearchLeaf(const PzObject& object) const;
  int FindChild(const PzObject& object) const;
  // The child that holds `position`, which becomes a position within that child.
  int ChildAt(int& position) const;

  // `is_last` says that no node of this level lies to the right.
  PzError InsertBelow(PzRef<PzObject> object, bool is_last);
  PzRef<PzObject> RemoveBelow(int position);

  void MakeRoom(int child, bool is_last);
  void Refill(int child);
  std::unique_ptr<PzBtreeNode> NewSibling() const { return std::make_unique<PzBtreeNode>(level_); }
  void Split(int child, std::unique_ptr<PzBtreeNode> right, bool is_last);
  // These work between children `left` and `left + 1`.
  void ShiftLeft(int left, int count);
  void ShiftRight(int left, int count);
  void Merge(int left);

  int level_;
  int count_ = 0;
  std::vector<PzRef<PzObject>> keys_;
  std::vector<std::unique_ptr<PzBtreeNode>> children_;
};

}  // namespace pz
