#pragma once

#include <cstddef>
#include <span>

#include "win/owned_handle.h"

namespace pz {

// A movable, shareable block of `size` bytes, as yet unwritten; null without memory.
PzOwnedGlobal AllocateGlobalBlock(size_t size);
// The same with a copy of the bytes.
PzOwnedGlobal MakeGlobalBlock(std::span<const std::byte> bytes);

// The bytes of a global block for as long as this lives; none when it cannot be locked.
class PzLockedBlock {
 public:
  explicit PzLockedBlock(HGLOBAL block);
  PzLockedBlock(const PzLockedBlock&) = delete;
  ~PzLockedBlock();

  std::span<std::byte> Bytes() const { return bytes_; }
  // Null when the block is too small for a T.
  template <class T>
  T* As() const {
    return bytes_.size() >= sizeof(T) ? reinterpret_cast<T*>(bytes_.data()) : nullptr;
  }

 private:
  HGLOBAL block_;
  std::span<std::byte> bytes_;
};

}  // namespace pz
