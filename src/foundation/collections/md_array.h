#pragma once

#include <span>
#include <vector>

#include "foundation/collections/matrix2.h"

namespace pz {

// A dense array of any number of dimensions, the last index varying fastest. Every extent is at
// least 1; a dimension, index or shape that cannot be is kInvalidArgument and changes nothing.
class PzMdArray : public PzStored<PzMdArray, PzSlotCollection, PzCollection> {
 public:
  static constexpr PzClassInfo kClass{"PzMdArray", 1, BaseLevel::kPlacedByMembers};
  using Indices = std::span<const int>;

  // Only into an array without a shape.
  PzError Assign(const PzMdArray& other);

  Indices GetExtents() const { return extents_; }
  using PzSlotCollection::GetAt;
  PzObject* GetAt(Indices indices) const { return GetAt(IndexOf(indices)); }
  PzError SetAt(Indices indices, PzRef<PzObject> object);

  // Only for an array without a shape.
  virtual PzError SetShape(Indices extents);
  // Adds a last dimension, at whose index 0 the present cells stand.
  virtual PzError AddDimension(int extent);
  // Keeps the cells at index 0 of that dimension.
  virtual PzError RemoveDimension(int dimension);
  virtual PzError InsertSlice(int dimension, int index);
  // A dimension's only slice cannot be removed.
  virtual PzError RemoveSlice(int dimension, int index);
  // Inserts or removes slices at the end.
  virtual PzError SetExtent(int dimension, int extent);

  // Also takes the shape away.
  void RemoveAll() override;
  bool IsEqual(const PzObject& other) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  // Negative when the extents are no shape.
  static int CellCount(Indices extents);
  int IndexOf(Indices indices) const;
  // 0 for a dimension that does not exist.
  int Extent(int dimension) const;
  // Replaces `removed` slices from `index` on by `inserted` empty ones.
  PzError SpliceSlices(int dimension, int index, int removed, int inserted);

  std::vector<int> extents_;
};

// The same with a label for each dimension and for each index of it, which follow the shape.
class PzLmdArray final : public PzStored<PzLmdArray, PzMdArray> {
 public:
  static constexpr PzClassInfo kClass{"PzLmdArray", 1, BaseLevel::kPlacedByMembers};

  PzError Assign(const PzLmdArray& other);

  PzArray& DimensionLabels() { return *dimension_labels_; }
  // A row for each dimension.
  PzMatrix2& IndexLabels() { return *index_labels_; }

  PzError SetShape(Indices extents) override;
  PzError AddDimension(int extent) override;
  PzError RemoveDimension(int dimension) override;
  PzError InsertSlice(int dimension, int index) override;
  PzError RemoveSlice(int dimension, int index) override;
  PzError SetExtent(int dimension, int extent) override;

  void RemoveAll() override;
  bool IsEqual(const PzObject& other) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  PzEmbedded<PzArray> dimension_labels_;
  PzEmbedded<PzMatrix2> index_labels_;
};

}  // namespace pz
