#pragma once

#include <cstdint>

#include "foundation/archive/archive.h"

namespace pz {

// A truth value that hosts and files get back as the very word they gave. Any word but 0 is true.
struct PzHostFlag {
  static constexpr int16_t kTrue = -1;

  int16_t word = 0;

  constexpr explicit operator bool() const { return word != 0; }
  bool operator==(const PzHostFlag&) const = default;

  void Members(PzArchive& archive) { archive.Int16(word); }
};

}  // namespace pz
