#include "win/global_block.h"

#include <algorithm>

namespace pz {

PzOwnedGlobal AllocateGlobalBlock(size_t size) {
  return PzOwnedGlobal(GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size));
}

PzOwnedGlobal MakeGlobalBlock(std::span<const std::byte> bytes) {
  PzOwnedGlobal block = AllocateGlobalBlock(bytes.size());
  const PzLockedBlock locked(block.Get());
  if (locked.Bytes().size() < bytes.size()) return {};
  std::ranges::copy(bytes, locked.Bytes().begin());
  return block;
}

PzLockedBlock::PzLockedBlock(HGLOBAL block) : block_(block) {
  if (void* data = block ? GlobalLock(block) : nullptr) {
    const size_t size = GlobalSize(block);
    bytes_ = {static_cast<std::byte*>(data), size == SIZE_MAX ? 0 : size};
  }
}

PzLockedBlock::~PzLockedBlock() {
  if (bytes_.data()) GlobalUnlock(block_);
}

}  // namespace pz
