#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace pz {

// The size that a metafile's header claims, if that lies within the bytes, every record within
// that, each record long enough for what its function reads, the points, texts and bitmaps within
// their records, and every object's number within the table. GDI takes all of these on trust.
std::optional<size_t> SoundMetafileSize(std::span<const std::byte> bytes);

}  // namespace pz
