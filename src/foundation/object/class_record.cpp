#include "foundation/object/class_record.h"

#include "foundation/object/object.h"

namespace pz {
namespace {

constinit const PzClassRecord* registry = nullptr;
constinit int misplaced_branches = 0;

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

PzClassTree::PzClassTree(const PzClassRecord& root, std::initializer_list<PzClassBranch> branches)
    : root_(root) {
  for (const PzClassBranch& branch : branches) {
    const PzClassRecord& base = Find(branch.base);
    for (const std::string_view name : branch.derived) records_.emplace_back(name, base);
  }
}

const PzClassRecord& PzClassTree::Find(std::string_view name) const {
  for (const PzClassRecord& record : records_) {
    if (record.Name() == name) return record;
  }
  misplaced_branches += name != root_.Name();
  return root_;
}

int PzClassTree::MisplacedBranches() { return misplaced_branches; }

}  // namespace pz
