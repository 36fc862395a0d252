#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace pz {

// The size that a metafile's header claims, if that lies within the bytes, every record within
// that, and the points, texts and bitmaps within their records. GDI takes all of these on trust.
std::optional<size_t> SoundMetafileSize(std::span<const std::byte> bytes);

}  // namespace pz
