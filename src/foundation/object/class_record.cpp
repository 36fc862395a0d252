#include "foundation/object/class_record.h"

#include "foundation/object/object.h"

namespace pz {
namespace {

constinit const PzClassRecord* registry = nullptr;

}  // namespace

PzClassRecord::PzClassRecord(const PzClassInfo& info, const PzClassRecord* base, Factory create,
                             bool stored)
    : next_(std::exchange(registry, this)),
      name_(info.name),
      schema_(info.schema),
      base_(base),
      create_(create),
      stored_(stored) {}

const PzClassRecord* PzClassRecord::FindByName(std::string_view name) {
  const PzClassRecord* record = registry;
  while (record && record->name_ != name) record = record->next_;
  return record;
}

PzRef<PzObject> PzClassRecord::Create() const { return create_ ? create_() : nullptr; }

bool PzClassRecord::IsDerivedFrom(const PzClassRecord& base) const {
  const PzClassRecord* record = this;
  while (record && record != &base) record = record->base_;
  return record != nullptr;
}

}  // namespace pz
