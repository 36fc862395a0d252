#include "foundation/object/object.h"

#include "foundation/archive/archive.h"

namespace pz {

const PzClassRecord& PzObject::ClassRecord() {
  static const PzClassRecord record({"PzObject"}, nullptr, nullptr, /*stored=*/false);
  return record;
}

bool PzObject::IsEqual(const PzObject&) const { return false; }

int PzObject::Compare(const PzObject& other) const {
  const PzClassRecord& mine = GetClassRecord();
  const PzClassRecord& theirs = other.GetClassRecord();
  return &mine == &theirs ? CompareMembers(other) : mine.Name().compare(theirs.Name());
}

int PzObject::CompareMembers(const PzObject&) const { return 0; }

PzError PzObject::CopyFrom(const PzObject&) { return PzError::kOk; }

PzRef<PzObject> PzObject::Clone() const {
  PzRef<PzObject> copy = NewInstance();
  return copy && !Failed(copy->CopyFrom(*this)) ? copy : nullptr;
}

PzRef<PzObject> PzObject::DeepClone() const {
  PzRef<PzObject> copy = Clone();
  return copy && !Failed(copy->CloneMembers()) ? copy : nullptr;
}

void PzObject::TransferLevel(PzArchive& archive) {
  const PzArchive::Level level(archive, ClassRecord());
}

}  // namespace pz
