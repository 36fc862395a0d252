/*
 * Answers for the empty tree and filters out null objects and bad positions, because the node code
 * takes a root, an object and a valid position for granted.
 */
#include "foundation/collections/btree.h"

#include "foundation/collections/btree_node.h"

namespace pz {

// Defined here because destroying the root pointer needs the complete node type.
PzBtree::PzBtree() = default;
PzBtree::~PzBtree() = default;

int PzBtree::GetSize() const { return root_ ? root_->Count() : 0; }

PzObject* PzBtree::GetAt(int position) const {
  return position >= 0 && position < GetSize() ? root_->GetAt(position) : nullptr;
}

PzError PzBtree::Add(PzRef<PzObject> object) {
  return object ? PzBtreeNode::Insert(root_, std::move(object)) : PzError::kInvalidArgument;
}

int PzBtree::FindEqual(const PzObject& object) const {
  return root_ ? root_->FindEqual(object) : kNoPosition;
}

PzRef<PzObject> PzBtree::DetachAt(int position) {
  return GetAt(position) ? PzBtreeNode::Remove(root_, position) : nullptr;
}

PzError PzBtree::Detach(const PzObject& object) {
  // The search misses an element that compares inconsistently; the walk does not.
  int position = FindEqual(object);
  if (GetAt(position) != &object) position = FindPosition(object);
  // For an object that is not held, `position` is kNoPosition by now and DetachAt answers null.
  return DetachAt(position) ? PzError::kOk : PzError::kNotPresent;
}

void PzBtree::RemoveAll() { root_.reset(); }

int PzBtree::GetInnerLevels() const { return root_ ? root_->Level() : 0; }

PzError PzBtree::CheckConsistency() const {
  return !root_ || root_->Check(nullptr, nullptr) ? PzError::kOk : PzError::kInconsistent;
}

void PzBtree::Members(PzArchive& archive) {
  // The base has to come first: it transfers the count by which the elements are read.
  TransferBase(archive);
  TransferElements(archive);
}

}  // namespace pz
