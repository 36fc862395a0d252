#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>

#include "foundation/object/ref.h"

namespace pz {

class PzObject;

// Where a stored class's base level stands in the file.
enum class BaseLevel {
  kAfterMembers,
  kPlacedByMembers,  // `Members` calls `TransferBase` itself, or leaves the level out.
};

// What a class says about itself, as its `kClass`.
struct PzClassInfo {
  std::string_view name;  // As chart files hold it.
  int schema = 1;         // Of the stored members; newer data is refused.
  BaseLevel base_level = BaseLevel::kAfterMembers;
};

// The run-time identity of a class. Each record enters the process-wide registry when it is made,
// and lives until the library is unloaded.
class PzClassRecord {
 public:
  using Factory = PzRef<PzObject> (*)();

  PzClassRecord(const PzClassInfo& info, const PzClassRecord* base, Factory create, bool stored);
  // The record of a class whose objects are no PzObjects in this library, such as painters,
  // methods and elements. The registry knows its name and its place in the class tree; nothing is
  // made from it by name, and a file that names it is refused as naming a transient class.
  PzClassRecord(std::string_view name, const PzClassRecord& base)
      : PzClassRecord({name}, &base, nullptr, /*stored=*/false) {}
  PzClassRecord(const PzClassRecord&) = delete;
  PzClassRecord& operator=(const PzClassRecord&) = delete;

  // The registered class of exactly this name, or null.
  static const PzClassRecord* FindByName(std::string_view name);

  std::string_view Name() const { return name_; }
  int Schema() const { return schema_; }
  // Whether objects of the class may stand in a file.
  bool IsPersistent() const { return stored_; }

  // A default object; null for a class that cannot make one.
  PzRef<PzObject> Create() const;

  // True for `base` itself too. A record's base may be a remoter ancestor than the C++ base.
  bool IsDerivedFrom(const PzClassRecord& base) const;

 private:
  const PzClassRecord* next_;
  std::string_view name_;
  int schema_;
  const PzClassRecord* base_;
  Factory create_;
  bool stored_;
};

// One level of a `PzClassTree`: a base and the classes derived directly from it.
struct PzClassBranch {
  std::string_view base;
  std::initializer_list<std::string_view> derived;
};

// Name-only records of classes that are never stored, given as a tree under `root`. Each branch's
// base is the root or a class derived in an earlier branch.
class PzClassTree {
 public:
  PzClassTree(const PzClassRecord& root, std::initializer_list<PzClassBranch> branches);

  // The branches of all trees whose base was neither the root nor derived before: slips in a
  // table, whose classes stand under the root instead.
  static int MisplacedBranches();

 private:
  const PzClassRecord& Find(std::string_view name) const;

  const PzClassRecord& root_;
  std::deque<PzClassRecord> records_;  // A deque, as records never move.
};

}  // namespace pz
