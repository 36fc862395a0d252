#pragma once

#include "foundation/archive/archive.h"
#include "foundation/object/object.h"

namespace pz {

// The base of a class that files hold. It supplies the class record, the class headers, the base
// level, cloning and the checks of a copy:
//
//   class PzRuler final : public PzStored<PzRuler, PzObject> {
//    public:
//     static constexpr PzClassInfo kClass{"PzRuler", /*schema=*/2};
//     PzError Assign(const PzRuler& other);  // Optional; the default is copy assignment.
//
//    private:
//     friend PzStored;
//     void Members(PzArchive& archive);    // This level's fields, for both directions.
//     void AfterRead(PzArchive& archive);  // Optional; follows a good read of all levels.
//   };
//
// `Base` is the C++ base, whose level follows in the file, and `RecordBase` the one that the class
// record names. `PzStored(...)` reaches Base's constructors.
template <class Self, class Base, class RecordBase = Base>
class PzStored : public PzCopyable<Self, Base, RecordBase, /*kStored=*/true> {
  using Copyable = PzCopyable<Self, Base, RecordBase, true>;

 public:
  using Copyable::Copyable;

 protected:
  void Members(PzArchive&) {}
  void AfterRead(PzArchive&) {}

  // For a class whose base level does not follow its members; see BaseLevel.
  void TransferBase(PzArchive& archive) { Base::TransferLevel(archive); }

  void Transfer(PzArchive& archive) override {
    Me().Members(archive);
    if (Self::kClass.base_level == BaseLevel::kAfterMembers) TransferBase(archive);
    if (archive.IsReading() && archive.IsGood()) Me().AfterRead(archive);
  }

  void TransferLevel(PzArchive& archive) {
    if (!archive.IsGood()) return;
    const PzArchive::Level level(archive, Copyable::ClassRecord());
    if (archive.IsGood()) PzStored::Transfer(archive);
  }

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace pz
