// Objects and value records to bytes and back.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "foundation/archive/archive.h"
#include "foundation/archive/stream.h"
#include "support/foundation/printers.h"

namespace pz::test {

using Bytes = std::vector<std::byte>;

// Pairs of hexadecimal digits, and 'texts in single quotes'; blanks between them are ignored.
Bytes Hex(std::string_view listing);

// Fails the test when the object cannot be written.
Bytes Save(const PzObject& root);
PzError SaveResult(const PzObject& root);
PzError Load(std::span<const std::byte> bytes, PzObject& root);

// Replaces the first `from`, which must be there.
Bytes Patched(Bytes bytes, std::string_view from_listing, std::string_view to_listing);

// A new object read from what `object` writes.
template <class T>
PzRef<T> RoundTrip(const T& object) {
  auto copy = MakeRef<T>();
  EXPECT_EQ(Load(Save(object), *copy), PzError::kOk);
  return copy;
}

template <class Record>
Bytes SaveValue(Record record) {
  PzMemoryWriter stream;
  PzArchive(stream, PzArchive::Direction::kWrite).Value(record);
  return {stream.Bytes().begin(), stream.Bytes().end()};
}

template <class Record>
PzError LoadValue(std::span<const std::byte> bytes, Record& record) {
  PzMemoryReader stream(bytes);
  PzArchive archive(stream, PzArchive::Direction::kRead);
  archive.Value(record);
  return archive.GetStatus();
}

}  // namespace pz::test
