#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/archive/embedded.h"
#include "foundation/object/object.h"

namespace pz {

class PzStream;

// The bounds to which a stored number is held when it is read.
struct PzStoredRange {
  int min;
  int max;
};

// Writes a graph of objects to a stream, or reads one: each object once, each class named once.
//
// A class lists its fields once, in `Members`, and each field call reads or writes as the archive
// does. Errors are sticky: after the first, nothing is written and fields read as zeros and nulls,
// so a field list needs to ask `IsGood` only before it acts on what it has read.
class PzArchive {
 public:
  enum class Direction { kRead, kWrite };

  PzArchive(PzStream& stream, Direction direction);
  ~PzArchive();

  // Writes `root` and all that it refers to, flushes the stream and answers `GetStatus`.
  PzError WriteRoot(const PzObject& root);
  // Reads into `root`, which must be of exactly the stored class. A failed read leaves `root`
  // partly overwritten and every collection that was read empty; repair it once this has returned.
  PzError ReadRoot(PzObject& root);
  // Reads a new object of a class derived from `expected`; null on failure or for a stored null.
  PzRef<PzObject> ReadRoot(const PzClassRecord& expected);

  bool IsReading() const { return direction_ == Direction::kRead; }
  bool IsWriting() const { return direction_ == Direction::kWrite; }
  // The first failure, the archive's or the stream's.
  PzError GetStatus() const;
  bool IsGood() const { return !Failed(GetStatus()); }
  // Records a failure unless there already is one. Passing kOk does nothing.
  void Fail(PzError error);
  // Fails with `error` unless `condition` holds, and answers `IsGood`.
  bool Require(bool condition, PzError error = PzError::kUnrecognisedData);

  // The schema of the class level being transferred: the stored one when reading.
  int Schema() const { return schema_; }

  // An integer or enum member of any width, stored at the width that the name says. A value that
  // does not fit fails the write with kInvalidArgument; a member of the same width always fits.
  template <class T>
  void Int8(T& value) {
    Integer<int8_t>(value);
  }
  template <class T>
  void UInt8(T& value) {
    Integer<uint8_t>(value);
  }
  template <class T>
  void Int16(T& value) {
    Integer<int16_t>(value);
  }
  template <class T>
  void UInt16(T& value) {
    Integer<uint16_t>(value);
  }
  template <class T>
  void Int32(T& value) {
    Integer<int32_t>(value);
  }
  template <class T>
  void UInt32(T& value) {
    Integer<uint32_t>(value);
  }
  // Clamps what it reads to `range`.
  template <class T>
  void Int16(T& value, PzStoredRange range) {
    Int16(value);
    if (IsReading()) value = static_cast<T>(Clamp(static_cast<int>(value), range));
  }
  void Float(float& value) { Raw(value); }
  void Double(double& value) { Raw(value); }
  // A truth value as a word: true is written as `true_word`, and any word but 0 reads as true.
  void Bool16(bool& value, int16_t true_word = -1);
  void Bool32(bool& value, int32_t true_word = -1);

  // The number of things that follow, as a signed 16-bit word: writes `count`, or ignores it and
  // reads. Answers the count, 0 after a failure. Above 32767 is kInvalidArgument, and a negative
  // word kUnrecognisedData.
  int Count16(size_t count);
  // The version word of a value record. Answers the stored version; a newer one is kNewerSchema.
  int Version(int current);
  // A typed-stream text.
  void Text(std::string& text);
  void Bytes(std::span<std::byte> bytes);
  // A block whose `size` has just been transferred. Reading grows it as the bytes arrive, so a
  // size that lies costs no more memory than the stream holds.
  void Block(std::vector<std::byte>& block, size_t size);

  // Value records, each with a public `Members`: plain fields, without an id or a header.
  template <class... Records>
  void Value(Records&... records) {
    (records.Members(*this), ...);
  }

  // An object that may be null or shared. Reading refuses one that is no `expected` (kWrongClass).
  template <class T>
  void Reference(PzRef<T>& holder, const PzClassRecord& expected = T::ClassRecord()) {
    if (IsWriting()) {
      WriteObject(holder.Get());
    } else {
      holder = StaticRefCast<T>(ReadObject(nullptr, expected));
    }
  }
  // The same for a holder that is never null: a stored null is kUnrecognisedData, and a failed read
  // leaves the holder as it was.
  template <class T>
  void RequiredReference(PzRef<T>& holder) {
    PzRef<T> object = holder;
    Reference(object);
    if (Require(object != nullptr)) holder = std::move(object);
  }
  // A member object, which is read in place and must be stored here first, as exactly its class.
  template <class T>
  void Embedded(PzEmbedded<T>& member) {
    Embedded(*member);
  }
  // The same for an object that some PzRef owns.
  void Embedded(PzObject& member);

  // For as long as it lives, the class level whose header it has read or written.
  class Level {
   public:
    Level(PzArchive& archive, const PzClassRecord& record);
    ~Level() { archive_.schema_ = outer_schema_; }

   private:
    PzArchive& archive_;
    int outer_schema_;
  };

 private:
  struct Tables;
  struct ClassHeader {
    const PzClassRecord* record = nullptr;
    int schema = 0;
  };

  template <class Stored, class T>
  void Integer(T& value) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    static_assert(!std::is_same_v<T, bool>, "Use Bool16 or Bool32.");
    auto stored = static_cast<Stored>(value);
    if (sizeof(T) > sizeof(Stored) && IsWriting()) {
      Require(static_cast<T>(stored) == value, PzError::kInvalidArgument);
    }
    Raw(stored);
    if (IsReading()) value = static_cast<T>(stored);
  }
  template <class T>
  void Raw(T& value) {
    Bytes(std::as_writable_bytes(std::span(&value, 1)));
  }
  static int Clamp(int value, PzStoredRange range);

  void WriteObject(const PzObject* object);
  void WriteClassHeader(const PzClassRecord& record);
  PzRef<PzObject> ReadObject(PzObject* given, const PzClassRecord& expected);
  PzRef<PzObject> ReadNewObject(int32_t id, PzObject* given, const PzClassRecord& expected);
  PzRef<PzObject> ReadGraph(PzObject* given, const PzClassRecord& expected);
  ClassHeader ReadClassHeader(const PzClassRecord& expected, bool exact);
  void TransferMembers(PzObject& object, int schema);

  PzStream& stream_;
  Direction direction_;
  PzError error_ = PzError::kOk;
  int schema_ = 0;
  int depth_ = 0;
  std::unique_ptr<Tables> tables_;
};

}  // namespace pz
