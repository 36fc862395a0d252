/*
 * Implements the nodes of a B+ tree that is searched by comparison and addressed by position. Each
 * node keeps the number of elements below it, so a position is found by skipping whole children.
 * Insert and Remove go down from the root once and never come back up to repair: a full child gets
 * room before an insertion enters it, and a thin one is refilled before a removal does. Moving
 * keys between siblings leaves their parent's count unchanged, so only the siblings are recounted.
 */
#include "foundation/collections/btree_node.h"

#include <iterator>

#include "foundation/collections/collection.h"

namespace pz {
namespace {

constexpr int kMaxKeys = 10;
constexpr int kMinKeys = 3;
// A sibling with at most this many keys takes some from a full node.
constexpr int kRoomyKeys = 8;
// A node with fewer keys is refilled before a removal goes down into it.
constexpr int kThinKeys = 6;

template <class T>
T TakeAt(std::vector<T>& items, int index) {
  T item = std::move(items[index]);
  items.erase(items.begin() + index);
  return item;
}

template <class T>
T TakeLast(std::vector<T>& items) {
  return TakeAt(items, static_cast<int>(items.size()) - 1);
}

template <class T>
void MoveTail(std::vector<T>& from, int first, std::vector<T>& to) {
  // The moved-from entries stay behind as empty ones until the resize drops them.
  std::move(from.begin() + first, from.end(), std::back_inserter(to));
  from.resize(first);
}

}  // namespace

// With all its room taken now, a node can be rearranged without running out of memory halfway.
PzBtreeNode::PzBtreeNode(int level) : level_(level) {
  keys_.reserve(kMaxKeys);
  if (!IsLeaf()) children_.reserve(kMaxKeys + 1);
}

bool PzBtreeNode::IsFull() const { return KeyCount() == kMaxKeys; }

void PzBtreeNode::Recount() {
  count_ = IsLeaf() ? KeyCount() : 0;
  // Adds up the direct children only, so their own counts must be right already.
  for (const auto& child : children_) count_ += child->count_;
}

PzBtreeNode::Search PzBtreeNode::SearchLeaf(const PzObject& object) const {
  int low = 0;
  int high = KeyCount() - 1;
  // Halves the range while three or more keys remain, then scans the rest for the first key not
  // below the object. With ten keys and an object between the third and fourth, the range goes
  // from 0-9 to 0-3 to 2-3, and the scan answers 3, the place to insert.
  while (high - low >= 2) {
    const int middle = low + (high - low) / 2;
    const int order = object.Compare(*keys_[middle]);
    if (order == 0) return {middle, true};
    if (order > 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  for (; low <= high; ++low) {
    if (const int order = object.Compare(*keys_[low]); order <= 0) return {low, order == 0};
  }
  return {low, false};
}

int PzBtreeNode::FindChild(const PzObject& object) const {
  int low = 0;
  int high = KeyCount() - 1;
  while (high - low >= 2) {
    const int middle = low + (high - low) / 2;
    // The answer is the number of separators not above the object. An equal one leads to its
    // right, because a leaf's first key is also the separator before it. A greater one stays in
    // the range, since the scan below may have to stop at it.
    if (object.Compare(*keys_[middle]) < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  while (low <= high && object.Compare(*keys_[low]) >= 0) ++low;
  return low;
}

int PzBtreeNode::ChildAt(int& position) const {
  // With children of 4, 5 and 6 elements, position 7 becomes position 3 in child 1. A position at
  // or past this node's count would run off the children.
  int child = 0;
  while (position >= children_[child]->count_) position -= children_[child++]->count_;
  return child;
}

PzObject* PzBtreeNode::GetAt(int position) const {
  if (IsLeaf()) return keys_[position].Get();
  const int child = ChildAt(position);
  return children_[child]->GetAt(position);
}

int PzBtreeNode::FindEqual(const PzObject& object) const {
  if (IsLeaf()) {
    const Search search = SearchLeaf(object);
    return search.found ? search.index : PzCollection::kNoPosition;
  }
  const int child = FindChild(object);
  int position = children_[child]->FindEqual(object);
  if (position == PzCollection::kNoPosition) return position;
  // The child answers a position of its own, so the elements of the children before it are added.
  for (int i = 0; i < child; ++i) position += children_[i]->count_;
  return position;
}

bool PzBtreeNode::Check(const PzObject* low, const PzObject* high) const {
  // Every child has a separator on at least one side, so two null bounds mean the root, which may
  // have fewer than kMinKeys.
  const bool is_root = !low && !high;
  if (KeyCount() > kMaxKeys || (!is_root && KeyCount() < kMinKeys)) return false;
  for (int i = 0; i < KeyCount(); ++i) {
    if (low && low->Compare(*keys_[i]) > 0) return false;
    if (high && high->Compare(*keys_[i]) <= 0) return false;
    if (i > 0 && keys_[i - 1]->Compare(*keys_[i]) >= 0) return false;
  }
  if (IsLeaf()) return count_ == KeyCount();

  int count = 0;
  for (int i = 0; i <= KeyCount(); ++i) {
    // The separators around a child become its bounds, and the outermost children inherit this
    // node's.
    const PzObject* child_low = i > 0 ? keys_[i - 1].Get() : low;
    const PzObject* child_high = i < KeyCount() ? keys_[i].Get() : high;
    if (!children_[i]->Check(child_low, child_high)) return false;
    count += children_[i]->count_;
  }
  return count == count_;
}

PzError PzBtreeNode::Insert(std::unique_ptr<PzBtreeNode>& root, PzRef<PzObject> object) {
  if (!root) root = std::make_unique<PzBtreeNode>(0);
  if (root->IsFull()) {
    auto parent = std::make_unique<PzBtreeNode>(root->level_ + 1);
    // Both new nodes are allocated before the old root is moved, so running out of memory here
    // leaves the tree whole.
    auto sibling = root->NewSibling();
    parent->children_.push_back(std::move(root));
    // Split does not touch the parent's own count, so it is set here.
    parent->Recount();
    parent->Split(0, std::move(sibling), /*is_last=*/true);
    root = std::move(parent);
  }
  return root->InsertBelow(std::move(object), /*is_last=*/true);
}

PzError PzBtreeNode::InsertBelow(PzRef<PzObject> object, bool is_last) {
  if (IsLeaf()) {
    const Search search = SearchLeaf(*object);
    if (search.found) return PzError::kDuplicate;
    keys_.insert(keys_.begin() + search.index, std::move(object));
  } else {
    int child = FindChild(*object);
    if (children_[child]->IsFull()) {
      // Leaves `child` below kMaxKeys, and this node has room for the new separator because it was
      // itself not full on entry.
      MakeRoom(child, is_last && child == KeyCount());
      // An inconsistent comparison may now lead to a third child, which may be full too.
      if (const int again = FindChild(*object); !children_[again]->IsFull()) child = again;
    }
    PZ_TRY(children_[child]->InsertBelow(std::move(object), is_last && child == KeyCount()));
  }
  // Counted only after success: a duplicate returns earlier and leaves the counts on the whole
  // path as they were.
  ++count_;
  return PzError::kOk;
}

PzRef<PzObject> PzBtreeNode::Remove(std::unique_ptr<PzBtreeNode>& root, int position) {
  PzRef<PzObject> removed = root->RemoveBelow(position);
  // A merge of the root's last two children leaves it one child and no key, so that child becomes
  // the root. A leaf root stays, even when empty.
  if (root->children_.size() == 1) root = TakeLast(root->children_);
  return removed;
}

PzRef<PzObject> PzBtreeNode::RemoveBelow(int position) {
  --count_;
  if (IsLeaf()) return TakeAt(keys_, position);
  // ChildAt changes its argument, and refilling may renumber the children and shift elements
  // between them. The way down is therefore worked out again from the untouched position.
  int scratch = position;
  Refill(ChildAt(scratch));
  const int child = ChildAt(position);
  return children_[child]->RemoveBelow(position);
}

void PzBtreeNode::MakeRoom(int child, bool is_last) {
  // A missing sibling counts as full, so nothing is shifted to it.
  const int left = child > 0 ? children_[child - 1]->KeyCount() : kMaxKeys;
  const int right = child < KeyCount() ? children_[child + 1]->KeyCount() : kMaxKeys;
  // At 8 keys one key moves over; at 9 the division would give 0 and make no room.
  if (left <= kRoomyKeys) return ShiftLeft(child - 1, (kMaxKeys - left) / 2);
  if (right <= kRoomyKeys) return ShiftRight(child, (kMaxKeys - right) / 2);
  Split(child, children_[child]->NewSibling(), is_last);
}

void PzBtreeNode::Refill(int child) {
  const int own = children_[child]->KeyCount();
  if (own >= kThinKeys) return;
  const int left = child > 0 ? children_[child - 1]->KeyCount() : 0;
  const int right = child < KeyCount() ? children_[child + 1]->KeyCount() : 0;
  // The sum stays below kMaxKeys because merging inner nodes also brings down the separator: 9
  // keys and that one just fit.
  if (right > 0 && own + right < kMaxKeys) return Merge(child);
  if (left > 0 && own + left < kMaxKeys) return Merge(child - 1);
  // Evens out the two nodes: 3 and 7 keys become 5 and 5. A child leaves here with at least 5
  // keys, so it can lose one and stay above kMinKeys.
  if (right >= left && right > own) return ShiftLeft(child, (right - own) / 2);
  if (left > own) ShiftRight(child - 1, (left - own) / 2);
}

void PzBtreeNode::Split(int child, std::unique_ptr<PzBtreeNode> right, bool is_last) {
  PzBtreeNode& left = *children_[child];
  PzRef<PzObject> separator;
  if (left.IsLeaf()) {
    // Elements tend to arrive in ascending order, so the last leaf gives away less.
    MoveTail(left.keys_, kMaxKeys - kMaxKeys / (is_last ? 3 : 2), right->keys_);
    // A leaf's separator is a second reference to an element that stays in the leaf. Ten keys
    // split into 5 and 5, or 7 and 3 at the right edge.
    separator = right->keys_.front();
  } else {
    MoveTail(left.keys_, kMaxKeys / 2 + 1, right->keys_);
    MoveTail(left.children_, kMaxKeys / 2 + 1, right->children_);
    // An inner separator moves up instead of being shared: ten keys become 5, the separator and 4,
    // with 6 and 5 children.
    separator = TakeLast(left.keys_);
  }
  left.Recount();
  right->Recount();
  keys_.insert(keys_.begin() + child, std::move(separator));
  children_.insert(children_.begin() + child + 1, std::move(right));
}

void PzBtreeNode::ShiftLeft(int left, int count) {
  PzBtreeNode& to = *children_[left];
  PzBtreeNode& from = *children_[left + 1];
  for (; count > 0; --count) {
    if (to.IsLeaf()) {
      to.keys_.push_back(TakeAt(from.keys_, 0));
      // The separator must follow the right leaf's new first key.
      keys_[left] = from.keys_.front();
    } else {
      // Keys rotate through the parent: the separator comes down, the right node's first key
      // replaces it, and that node's first child goes along.
      to.keys_.push_back(std::exchange(keys_[left], TakeAt(from.keys_, 0)));
      to.children_.push_back(TakeAt(from.children_, 0));
    }
  }
  to.Recount();
  from.Recount();
}

void PzBtreeNode::ShiftRight(int left, int count) {
  PzBtreeNode& from = *children_[left];
  PzBtreeNode& to = *children_[left + 1];
  for (; count > 0; --count) {
    if (to.IsLeaf()) {
      keys_[left] = TakeLast(from.keys_);
      to.keys_.insert(to.keys_.begin(), keys_[left]);
    } else {
      to.keys_.insert(to.keys_.begin(), std::exchange(keys_[left], TakeLast(from.keys_)));
      to.children_.insert(to.children_.begin(), TakeLast(from.children_));
    }
  }
  to.Recount();
  from.Recount();
}

void PzBtreeNode::Merge(int left) {
  PzBtreeNode& to = *children_[left];
  const std::unique_ptr<PzBtreeNode> from = TakeAt(children_, left + 1);
  PzRef<PzObject> separator = TakeAt(keys_, left);
  // Between leaves the separator only repeats an element and is dropped. Between inner nodes it
  // must come down to part the children that now meet.
  if (!to.IsLeaf()) to.keys_.push_back(std::move(separator));
  MoveTail(from->keys_, 0, to.keys_);
  MoveTail(from->children_, 0, to.children_);
  to.Recount();
}

}  // namespace pz
