/*
 * Drives PzArchive over memory streams so that a test can write an object, alter the bytes and
 * read them back.
 */
#include "support/foundation/archiving.h"

#include <algorithm>

namespace pz::test {

Bytes Hex(std::string_view listing) {
  Bytes bytes;
  for (size_t i = 0; i < listing.size(); ++i) {
    // A text goes in byte for byte: 01 'AB' gives 01 41 42. The at() throws when the closing quote
    // is absent.
    if (listing[i] == '\'') {
      while (listing.at(++i) != '\'') bytes.push_back(static_cast<std::byte>(listing[i]));
    } else if (listing[i] != ' ') {
      // i++ steps onto the second digit, and the loop's own step then passes it.
      const std::string pair(listing.substr(i++, 2));
      bytes.push_back(static_cast<std::byte>(std::stoi(pair, nullptr, 16)));
    }
  }
  return bytes;
}

Bytes Save(const PzObject& root) {
  PzMemoryWriter stream;
  EXPECT_EQ(PzArchive(stream, PzArchive::Direction::kWrite).WriteRoot(root), PzError::kOk);
  return {stream.Bytes().begin(), stream.Bytes().end()};
}

PzError SaveResult(const PzObject& root) {
  PzMemoryWriter stream;
  return PzArchive(stream, PzArchive::Direction::kWrite).WriteRoot(root);
}

PzError Load(std::span<const std::byte> bytes, PzObject& root) {
  PzMemoryReader stream(bytes);
  return PzArchive(stream, PzArchive::Direction::kRead).ReadRoot(root);
}

Bytes Patched(Bytes bytes, std::string_view from_listing, std::string_view to_listing) {
  const auto found = std::ranges::search(bytes, Hex(from_listing));
  EXPECT_FALSE(found.empty()) << from_listing;
  const Bytes to = Hex(to_listing);
  // erase answers the place behind the removed bytes, so the replacement may differ in length.
  bytes.insert(bytes.erase(found.begin(), found.end()), to.begin(), to.end());
  return bytes;
}

}  // namespace pz::test
