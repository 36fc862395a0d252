#pragma once

#include "foundation/collections/btree.h"

namespace pz {

// A key and its value, either of which may be null. Only the key counts in comparisons, and a null
// key sorts first.
class PzAssociation final : public PzStored<PzAssociation, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzAssociation"};

  PzAssociation() = default;
  PzAssociation(PzRef<PzObject> key, PzRef<PzObject> value)
      : key_(std::move(key)), value_(std::move(value)) {}

  PzObject* GetKey() const { return key_.Get(); }
  PzObject* GetValue() const { return value_.Get(); }
  void SetValue(PzRef<PzObject> value) { value_ = std::move(value); }

  bool IsEqual(const PzObject& other) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;
  void DropElements() override { *this = {}; }

  PzRef<PzObject> key_;
  PzRef<PzObject> value_;
};

// Associations in the order of their keys.
class PzMap final : public PzStored<PzMap, PzBtree> {
 public:
  static constexpr PzClassInfo kClass{"PzMap"};

  PzMap() { SetElementClass(PzAssociation::ClassRecord()); }

  // Replaces the contents; both maps then hold the same associations.
  PzError Assign(const PzMap& other);

  // kDuplicate, with the old value left in place, for a key that is present.
  PzError Insert(PzRef<PzObject> key, PzRef<PzObject> value);
  // Null for an absent key.
  PzObject* Lookup(PzRef<PzObject> key) const;

 private:
  friend PzStored;
};

}  // namespace pz
