/*
 * Stores an array of any number of dimensions in one run of slots, and gives a derived class
 * labels beside it. Changes to an extent, a slice or the number of dimensions all come down to
 * SpliceSlices, which rebuilds the cells and then records the new extents. The labelled class lets
 * the base make each shape change first and touches its labels only when that succeeds, so the
 * base does the checking for both.
 */
#include "foundation/collections/md_array.h"

#include <algorithm>

namespace pz {

int PzMdArray::CellCount(Indices extents) {
  // No extents means no cells, which is the state before SetShape and after RemoveAll.
  int64_t cells = extents.empty() ? 0 : 1;
  for (const int extent : extents) {
    cells *= extent;
    // Testing after each factor keeps the product within 64 bits and catches an extent of 0 or
    // less at once. Extents 2, 3, 4 give 2, 6, 24.
    if (cells < 1 || cells > kMaxSlots) return -1;
  }
  return static_cast<int>(cells);
}

int PzMdArray::IndexOf(Indices indices) const {
  if (indices.size() != extents_.size()) return kNoPosition;
  int linear = 0;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] < 0 || indices[i] >= extents_[i]) return kNoPosition;
    // With extents 2, 3, 4, the indices 1, 2, 3 give 1, then 1 * 3 + 2 = 5, then 5 * 4 + 3 = 23,
    // the last of 24 cells.
    linear = linear * extents_[i] + indices[i];
  }
  return linear;
}

int PzMdArray::Extent(int dimension) const {
  // The cast turns a negative dimension into a huge number, so one comparison covers both ends.
  return static_cast<size_t>(dimension) < extents_.size() ? extents_[dimension] : 0;
}

PzError PzMdArray::Assign(const PzMdArray& other) {
  // This call is virtual: on a labelled array it sizes the labels as well. It fails if this array
  // already has a shape.
  PZ_TRY(SetShape(other.extents_));
  ReplaceSlots({other.Slots().begin(), other.Slots().end()});
  return PzError::kOk;
}

PzError PzMdArray::SetAt(Indices indices, PzRef<PzObject> object) {
  const int position = IndexOf(indices);
  // An empty index list on an array without a shape passes IndexOf as 0, and is refused here
  // because there is no slot 0.
  if (!Holds(position)) return PzError::kInvalidArgument;
  ExchangeSlot(position, std::move(object));
  return PzError::kOk;
}

PzError PzMdArray::SetShape(Indices extents) {
  const int cells = CellCount(extents);
  if (cells < 0 || !extents_.empty()) return PzError::kInvalidArgument;
  // Copied before the slots change, so running out of memory here leaves the array untouched.
  std::vector<int> shape(extents.begin(), extents.end());
  ResizeSlots(cells);
  extents_ = std::move(shape);
  return PzError::kOk;
}

PzError PzMdArray::AddDimension(int extent) {
  if (extents_.empty()) return PzMdArray::SetShape({&extent, 1});
  // A last dimension of extent 1 changes neither the number of cells nor their order, so the
  // extents still match the slots when SetExtent grows it. Adding extent 3 to a shape of 2 moves
  // cells 0 and 1 to 0 and 3.
  extents_.push_back(1);
  const PzError error = PzMdArray::SetExtent(static_cast<int>(extents_.size()) - 1, extent);
  // Takes back the provisional dimension, so a refused extent leaves the old shape.
  if (Failed(error)) extents_.pop_back();
  return error;
}

PzError PzMdArray::RemoveDimension(int dimension) {
  // Cutting the extent to 1 keeps index 0, and dropping a factor of 1 then leaves the cells in
  // place. A dimension that does not exist fails here, before the erase.
  PZ_TRY(PzMdArray::SetExtent(dimension, 1));
  extents_.erase(extents_.begin() + dimension);
  // Without dimensions there is no shape, yet one cell would remain from the last dimension.
  if (extents_.empty()) ResizeSlots(0);
  return PzError::kOk;
}

PzError PzMdArray::InsertSlice(int dimension, int index) {
  return SpliceSlices(dimension, index, 0, 1);
}

PzError PzMdArray::RemoveSlice(int dimension, int index) {
  return SpliceSlices(dimension, index, 1, 0);
}

PzError PzMdArray::SetExtent(int dimension, int extent) {
  if (extent < 1) return PzError::kInvalidArgument;
  const int kept = std::min(extent, Extent(dimension));
  // Going from 5 to 3 keeps 3, removes 2 and inserts none; going from 3 to 5 keeps 3, removes none
  // and inserts 2. A missing dimension has extent 0, which SpliceSlices refuses.
  return SpliceSlices(dimension, kept, Extent(dimension) - kept, extent - kept);
}

PzError PzMdArray::SpliceSlices(int dimension, int index, int removed, int inserted) {
  const int old_extent = Extent(dimension);
  // An index equal to the extent is allowed when nothing is removed, and appends.
  if (old_extent == 0 || index < 0 || index > old_extent - removed) {
    return PzError::kInvalidArgument;
  }
  std::vector<int> extents = extents_;
  extents[dimension] += inserted - removed;
  // Also refuses to remove the only slice, because an extent of 0 makes the count negative.
  if (CellCount(extents) < 0) return PzError::kInvalidArgument;

  // The cells fall into runs, one for each choice of the earlier indices, each a row of slices.
  const int slice = CellCount(Indices(extents_).subspan(dimension)) / old_extent;
  // For extents 2, 3, 4 and dimension 1, a slice is 12 / 3 = 4 cells and a run 12, so there are
  // two runs. Inserting at index 1 copies 4 cells, adds 4 empty ones and copies the other 8, once
  // for each run.
  std::vector<Slot> cells;
  for (auto run = Slots().begin(); run != Slots().end(); run += old_extent * slice) {
    cells.insert(cells.end(), run, run + index * slice);
    cells.insert(cells.end(), inserted * slice, nullptr);
    cells.insert(cells.end(), run + (index + removed) * slice, run + old_extent * slice);
  }
  ReplaceSlots(std::move(cells));
  extents_ = std::move(extents);
  return PzError::kOk;
}

void PzMdArray::RemoveAll() {
  ResizeSlots(0);
  extents_.clear();
}

bool PzMdArray::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzMdArray>();
  return theirs && extents_ == theirs->extents_ && PzCollection::IsEqual(other);
}

void PzMdArray::Members(PzArchive& archive) {
  TransferBase(archive);
  int dimensions = static_cast<int>(extents_.size());
  archive.Int16(dimensions);
  // Tested before the resize, where a negative number would turn into an enormous size.
  if (!archive.Require(dimensions >= 0, PzError::kInvalidArgument)) return;
  extents_.resize(dimensions);
  for (int& extent : extents_) archive.Int16(extent);
  // Extents read from an archive go through the same count as any other shape before slots are
  // transferred for them.
  const int cells = CellCount(extents_);
  if (archive.Require(cells >= 0, PzError::kInvalidArgument)) TransferSlots(archive, cells);
}

PzError PzLmdArray::Assign(const PzLmdArray& other) {
  PZ_TRY(PzMdArray::Assign(other));
  dimension_labels_ = other.dimension_labels_;
  index_labels_ = other.index_labels_;
  return PzError::kOk;
}

PzError PzLmdArray::SetShape(Indices extents) {
  PZ_TRY(PzMdArray::SetShape(extents));
  PZ_TRY(dimension_labels_->SetSize(static_cast<int>(extents.size())));
  return index_labels_->SetShape(extents);
}

PzError PzLmdArray::AddDimension(int extent) {
  // Read before the base adds the dimension, so it is the index that the new one will get.
  const int dimension = static_cast<int>(GetExtents().size());
  PZ_TRY(PzMdArray::AddDimension(extent));
  PZ_TRY(dimension_labels_->SetAt(dimension, nullptr));
  return index_labels_->InsertRow(dimension, extent);
}

PzError PzLmdArray::RemoveDimension(int dimension) {
  PZ_TRY(PzMdArray::RemoveDimension(dimension));
  dimension_labels_->RemoveAtIndex(dimension);
  return index_labels_->RemoveRow(dimension);
}

PzError PzLmdArray::InsertSlice(int dimension, int index) {
  PZ_TRY(PzMdArray::InsertSlice(dimension, index));
  // The empty label goes in at the slice's own index, so later labels move along with their
  // slices.
  return index_labels_->InsertEmptyAt(dimension, index);
}

PzError PzLmdArray::RemoveSlice(int dimension, int index) {
  PZ_TRY(PzMdArray::RemoveSlice(dimension, index));
  return index_labels_->RemoveAt(dimension, index);
}

PzError PzLmdArray::SetExtent(int dimension, int extent) {
  // Must come first: it refuses a bad dimension or extent while the labels still match the old
  // shape.
  PZ_TRY(PzMdArray::SetExtent(dimension, extent));
  return index_labels_->SetColumns(dimension, extent);
}

void PzLmdArray::RemoveAll() {
  PzMdArray::RemoveAll();
  dimension_labels_->RemoveAll();
  index_labels_->RemoveAll();
}

bool PzLmdArray::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzLmdArray>();
  return theirs && PzMdArray::IsEqual(other) &&
         dimension_labels_->IsEqual(*theirs->dimension_labels_) &&
         index_labels_->IsEqual(*theirs->index_labels_);
}

int PzLmdArray::CompareMembers(const PzObject& other) const {
  const auto& theirs = static_cast<const PzLmdArray&>(other);
  // The labels decide only when the base finds no difference, and dimension labels come before
  // index labels.
  if (const int order = PzMdArray::CompareMembers(other)) return order;
  if (const int order = dimension_labels_->Compare(*theirs.dimension_labels_)) return order;
  return index_labels_->Compare(*theirs.index_labels_);
}

void PzLmdArray::Members(PzArchive& archive) {
  TransferBase(archive);
  archive.Embedded(dimension_labels_);
  archive.Embedded(index_labels_);
}

}  // namespace pz
