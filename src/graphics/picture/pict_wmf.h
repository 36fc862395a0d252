#pragma once

#include <optional>
#include <vector>

#include "graphics/picture/pict.h"

namespace pz {

#pragma pack(push, 1)
// What gives a metafile file its size.
struct PzPlaceableHeader {
  uint32_t key;
  uint16_t handle;
  int16_t left, top, right, bottom;
  uint16_t units_per_inch;
  uint32_t reserved;
  uint16_t checksum;
};
#pragma pack(pop)
static_assert(sizeof(PzPlaceableHeader) == 22);

// A Windows metafile.
class PzPictWMF final : public PzStored<PzPictWMF, PzPict> {
 public:
  static constexpr PzClassInfo kClass{"PzPictWMF"};

  // The metafile's own bytes, with the frame for a placeable header. kInvalidArgument for a frame
  // beyond 16 bits.
  PzError SetPlaceable(std::span<const std::byte> records, const PzIRect& frame);
  // The same with what a METAFILEPICT says.
  PzError SetFromMetafilePict(std::span<const std::byte> records, int32_t mapping_mode,
                              PzIPoint extent);

  std::span<const std::byte> Records() const { return records_; }
  int32_t MappingMode() const { return mapping_mode_; }
  // As the METAFILEPICT had it, with its signs.
  PzIPoint SignedExtent() const { return extent_; }

  PictureKind GetKind() const override { return PictureKind::kMetafile; }
  PzIPoint GetSize() const override;
  PzIPoint GetExtent(PzIPoint resolution) const override;
  PzError SetFileBytes(std::span<const std::byte> file) override;
  void WriteFileBytes(PzStream& stream, FileForm form) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  PzError SetWithHeader(std::span<const std::byte> records, const PzPlaceableHeader& header);

  std::vector<std::byte> records_;
  int32_t mapping_mode_ = 0;
  PzIPoint extent_;
  std::optional<PzPlaceableHeader> header_;
  // How files say that there is a header: 1 if it was read, -1 if it was made.
  int32_t header_word_ = 0;
};

}  // namespace pz
