#include "foundation/archive/archive.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "foundation/archive/typed_stream.h"

namespace pz {
namespace {

constexpr int32_t kNullId = -1;
// Charts nest about a dozen objects deep; the limit keeps a damaged file off the end of the stack.
constexpr int kMaxDepth = 200;
// The most that one call of a host's byte-stream function can carry.
constexpr size_t kBlockStep = UINT16_MAX;

// What has been read so far, by id or class tag. A writer numbers both in order, but a file may
// hold any numbers.
template <class T>
class ById {
 public:
  // Null for an id that has nothing.
  const T* Find(int32_t id) const {
    if (static_cast<size_t>(id) < in_order_.size()) return &in_order_[id];
    const auto other = others_.find(id);
    return other != others_.end() ? &other->second : nullptr;
  }

  // Enters an empty entry for a new id. The reference lasts until the next new id.
  T& operator[](int32_t id) {
    if (static_cast<size_t>(id) < in_order_.size()) return in_order_[id];
    if (static_cast<size_t>(id) == in_order_.size()) return in_order_.emplace_back();
    return others_[id];
  }

  void ForEach(auto visit) const {
    for (const T& entry : in_order_) visit(entry);
    for (const auto& [id, entry] : others_) visit(entry);
  }

 private:
  std::vector<T> in_order_;
  std::unordered_map<int32_t, T> others_;
};

// The objects written so far, numbered in order. A chart's data holds an object per cell, so this
// is one open-addressed table rather than a node per object.
class WrittenObjects {
 public:
  struct Entry {
    int32_t id;
    bool is_new;
  };

  // Numbers `object` if it is new.
  Entry Enter(const PzObject* object) {
    if (2 * (held_.size() + 1) > slots_.size()) Grow();
    int32_t& slot = slots_[Place(object)];
    if (slot != kEmpty) return {slot, false};
    slot = static_cast<int32_t>(held_.size());
    held_.emplace_back(object);
    return {slot, true};
  }

  bool Contains(const PzObject* object) const {
    return !slots_.empty() && slots_[Place(object)] != kEmpty;
  }

 private:
  static constexpr int32_t kEmpty = -1;
  static constexpr size_t kFirstSize = 64;
  static constexpr int kPageBits = 12;
  static constexpr uint64_t kPageSize = uint64_t{1} << kPageBits;
  static constexpr uint64_t kGranule = 16;                    // Of the heap's blocks.
  static constexpr uint64_t kFibonacci = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio.

  // The slot that holds the id of `object`, or the empty one where it belongs.
  size_t Place(const PzObject* object) const {
    // Objects on one page of memory take neighbouring slots, so that writing objects that were
    // made one after the other walks the table in order. Pages are scattered over the table.
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object));
    const uint64_t page_start = ((address >> kPageBits) * kFibonacci) >> 32;
    const uint64_t on_page = (address & (kPageSize - 1)) / kGranule;
    const size_t mask = slots_.size() - 1;
    for (auto at = static_cast<size_t>(page_start + on_page) & mask;; at = (at + 1) & mask) {
      const int32_t id = slots_[at];
      if (id == kEmpty || held_[id] == object) return at;
    }
  }

  void Grow() {
    slots_.assign(std::max(kFirstSize, 2 * slots_.size()), kEmpty);
    for (size_t id = 0; id < held_.size(); ++id) {
      slots_[Place(held_[id].Get())] = static_cast<int32_t>(id);
    }
  }

  std::vector<int32_t> slots_;  // A power of two long, and at most half full.
  // By id. Held, so that no later object can take an address.
  std::vector<PzRef<const PzObject>> held_;
};

}  // namespace

struct PzArchive::Tables {
  WrittenObjects written_objects;
  std::unordered_map<const PzClassRecord*, int32_t> written_classes;
  ById<PzRef<PzObject>> read_objects;
  ById<ClassHeader> read_classes;
};

PzArchive::PzArchive(PzStream& stream, Direction direction)
    : stream_(stream), direction_(direction), tables_(std::make_unique<Tables>()) {}

PzArchive::~PzArchive() = default;

PzError PzArchive::WriteRoot(const PzObject& root) {
  if (Require(IsWriting(), PzError::kNotAllowed)) WriteObject(&root);
  *tables_ = {};
  return IsGood() ? stream_.Flush() : GetStatus();
}

PzError PzArchive::ReadRoot(PzObject& root) {
  ReadGraph(&root, root.GetClassRecord());
  return GetStatus();
}

PzRef<PzObject> PzArchive::ReadRoot(const PzClassRecord& expected) {
  return ReadGraph(nullptr, expected);
}

PzRef<PzObject> PzArchive::ReadGraph(PzObject* given, const PzClassRecord& expected) {
  if (!Require(IsReading(), PzError::kNotAllowed)) return nullptr;
  PzRef<PzObject> root;
  try {
    root = ReadObject(given, expected);
  } catch (const std::bad_alloc&) {
    Fail(PzError::kOutOfMemory);
  }
  if (!IsGood()) {
    tables_->read_objects.ForEach([](const PzRef<PzObject>& object) { object->DropElements(); });
  }
  tables_->read_objects = {};
  tables_->read_classes = {};
  return root;
}

PzError PzArchive::GetStatus() const { return FirstError(error_, stream_.GetStatus()); }

void PzArchive::Fail(PzError error) {
  if (IsGood()) error_ = error;
}

bool PzArchive::Require(bool condition, PzError error) {
  if (!condition) Fail(error);
  return IsGood();
}

int PzArchive::Clamp(int value, PzStoredRange range) {
  return std::clamp(value, range.min, range.max);
}

void PzArchive::Bool16(bool& value, int16_t true_word) {
  int16_t word = value ? true_word : 0;
  Raw(word);
  value = word != 0;
}

void PzArchive::Bool32(bool& value, int32_t true_word) {
  int32_t word = value ? true_word : 0;
  Raw(word);
  value = word != 0;
}

int PzArchive::Count16(size_t count) {
  if (IsWriting()) Require(count <= INT16_MAX, PzError::kInvalidArgument);
  auto word = static_cast<int16_t>(count);
  Raw(word);
  return Require(word >= 0) ? word : 0;
}

int PzArchive::Version(int current) {
  int stored = current;
  Int16(stored);
  Require(stored <= current, PzError::kNewerSchema);
  return stored;
}

void PzArchive::Text(std::string& text) {
  if (IsGood()) {
    PzTypedStream typed(stream_);
    Fail(IsWriting() ? typed.WriteText(text) : typed.ReadText(text));
  } else if (IsReading()) {
    text.clear();
  }
}

void PzArchive::Bytes(std::span<std::byte> bytes) {
  if (IsWriting()) {
    if (IsGood()) stream_.Write(bytes);
  } else if (IsGood()) {
    stream_.Read(bytes);
  } else {
    std::ranges::fill(bytes, std::byte{0});
  }
}

void PzArchive::Block(std::vector<std::byte>& block, size_t size) {
  if (IsWriting()) return Bytes(std::span(block).first(size));
  block.clear();
  while (block.size() < size && IsGood()) {
    const size_t step = std::min(size - block.size(), kBlockStep);
    block.resize(block.size() + step);
    Bytes(std::span(block).last(step));
  }
  if (!IsGood()) block.clear();
}

void PzArchive::Embedded(PzObject& member) {
  if (IsWriting()) {
    // An id alone could not be read into the member.
    Require(!tables_->written_objects.Contains(&member), PzError::kObjectExpected);
    WriteObject(&member);
  } else {
    ReadObject(&member, member.GetClassRecord());
  }
}

PzArchive::Level::Level(PzArchive& archive, const PzClassRecord& record)
    : archive_(archive), outer_schema_(archive.schema_) {
  if (archive.IsWriting()) {
    archive.WriteClassHeader(record);
    archive.schema_ = record.Schema();
  } else {
    archive.schema_ = archive.ReadClassHeader(record, /*exact=*/true).schema;
  }
}

void PzArchive::TransferMembers(PzObject& object, int schema) {
  const PzError too_deep = IsReading() ? PzError::kUnrecognisedData : PzError::kInvalidArgument;
  if (!Require(depth_ < kMaxDepth, too_deep)) return;
  const int outer_schema = std::exchange(schema_, schema);
  ++depth_;
  object.Transfer(*this);
  --depth_;
  schema_ = outer_schema;
}

void PzArchive::WriteObject(const PzObject* object) {
  if (!IsGood()) return;
  int32_t id = kNullId;
  if (!object) return Raw(id);

  const WrittenObjects::Entry entry = tables_->written_objects.Enter(object);
  id = entry.id;
  Raw(id);
  if (!entry.is_new || !Require(object->IsPersistent(), PzError::kInvalidArgument)) return;

  const PzClassRecord& record = object->GetClassRecord();
  WriteClassHeader(record);
  // One field list serves both directions; writing changes nothing through it.
  TransferMembers(const_cast<PzObject&>(*object), record.Schema());
}

void PzArchive::WriteClassHeader(const PzClassRecord& record) {
  auto& classes = tables_->written_classes;
  const auto [entry, is_new] = classes.try_emplace(&record, static_cast<int32_t>(classes.size()));
  Raw(entry->second);
  if (!is_new) return;
  std::string name(record.Name());
  int schema = record.Schema();
  Text(name);
  Int16(schema);
}

PzRef<PzObject> PzArchive::ReadObject(PzObject* given, const PzClassRecord& expected) {
  int32_t id = kNullId;
  Raw(id);
  if (!IsGood()) return nullptr;

  const PzRef<PzObject>* found = tables_->read_objects.Find(id);
  const PzRef<PzObject> known = found ? *found : nullptr;
  if (!known && id != kNullId) return ReadNewObject(id, given, expected);
  if (!Require(!given, PzError::kObjectExpected) || id == kNullId) return nullptr;
  const bool fits = known->GetClassRecord().IsDerivedFrom(expected);
  return Require(fits, PzError::kWrongClass) ? known : nullptr;
}

PzRef<PzObject> PzArchive::ReadNewObject(int32_t id, PzObject* given,
                                         const PzClassRecord& expected) {
  const ClassHeader header = ReadClassHeader(expected, /*exact=*/given != nullptr);
  if (!IsGood() || !Require(header.record->IsPersistent(), PzError::kWrongClass)) return nullptr;
  const PzRef<PzObject> object = given ? PzRef<PzObject>(given) : header.record->Create();
  if (!Require(object != nullptr, PzError::kOutOfMemory)) return nullptr;

  // Entered first, so that a member may refer back to its owner.
  tables_->read_objects[id] = object;
  TransferMembers(*object, header.schema);
  return IsGood() ? object : nullptr;
}

PzArchive::ClassHeader PzArchive::ReadClassHeader(const PzClassRecord& expected, bool exact) {
  int32_t tag = 0;
  Raw(tag);
  if (!IsGood()) return {};

  ClassHeader& header = tables_->read_classes[tag];
  if (!header.record) {
    std::string name;
    Text(name);
    header.record = PzClassRecord::FindByName(name);
    if (!Require(header.record != nullptr)) return {};
    Int16(header.schema);
  }
  const bool fits = exact ? header.record == &expected : header.record->IsDerivedFrom(expected);
  Require(fits, PzError::kWrongClass);
  Require(header.schema <= header.record->Schema(), PzError::kNewerSchema);
  return header;
}

}  // namespace pz
