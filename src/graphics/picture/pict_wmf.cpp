/*
 * Holds a metafile's records with the mapping mode and extent that give them a size. Each way in
 * ends at SetFromMetafilePict, which empties the picture, has the records checked and then copies
 * them. SetWithHeader adds the placeable header after that, since the emptying would remove it. An
 * archive holds either that header or the mapping mode and extent, told apart by the header word.
 */
#include "graphics/picture/pict_wmf.h"

#include <array>
#include <numeric>

#include "foundation/archive/typed_stream.h"
#include "foundation/locale/units.h"
#include "graphics/picture/metafile_check.h"
#include "win/win32.h"

namespace pz {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t kWrittenUnitsPerInch = 1000;

// 0 for a mode without a fixed scale.
int UnitsPerInch(int32_t mapping_mode) {
  switch (mapping_mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return kTwipsPerInch;
    default: return 0;
  }
}

}  // namespace

PzError PzPictWMF::SetFromMetafilePict(std::span<const std::byte> records, int32_t mapping_mode,
                                       PzIPoint extent) {
  *this = PzPictWMF();
  if (!SoundMetafileSize(records)) return PzError::kUnrecognisedData;
  records_.assign(records.begin(), records.end());
  mapping_mode_ = mapping_mode;
  extent_ = extent;
  return PzError::kOk;
}

PzError PzPictWMF::SetWithHeader(std::span<const std::byte> records,
                                 const PzPlaceableHeader& header) {
  // The frame's corners may come in either order. With MM_ISOTROPIC, GetExtent returns this size
  // unscaled, whatever the resolution.
  const PzIPoint extent{std::abs(header.right - header.left), std::abs(header.top - header.bottom)};
  PZ_TRY(SetFromMetafilePict(records, MM_ISOTROPIC, extent));
  header_ = header;
  header_word_ = 1;
  return PzError::kOk;
}

PzError PzPictWMF::SetPlaceable(std::span<const std::byte> records, const PzIRect& frame) {
  PzPlaceableHeader header{.key = kPlaceableKey,
                           .left = static_cast<int16_t>(frame.min.x),
                           .top = static_cast<int16_t>(frame.min.y),
                           .right = static_cast<int16_t>(frame.max.x),
                           .bottom = static_cast<int16_t>(frame.max.y),
                           .units_per_inch = kWrittenUnitsPerInch};
  // A coordinate beyond 16 bits comes back changed, as 40000 does as -25536. This is found before
  // the picture is touched, so it keeps its contents.
  if (frame != PzIRect{{header.left, header.top}, {header.right, header.bottom}}) {
    return PzError::kInvalidArgument;
  }
  const auto words = std::bit_cast<std::array<uint16_t, sizeof header / 2>>(header);
  // The checksum field is still 0 here and so adds nothing to the XOR of the header's words.
  header.checksum = std::accumulate(words.begin(), words.end(), uint16_t{0}, std::bit_xor());
  PZ_TRY(SetWithHeader(records, header));
  header_word_ = -1;
  return PzError::kOk;
}

PzIPoint PzPictWMF::GetSize() const {
  return {std::max(extent_.x, -extent_.x), std::max(extent_.y, -extent_.y)};
}

PzIPoint PzPictWMF::GetExtent(PzIPoint resolution) const {
  const double units = UnitsPerInch(mapping_mode_);
  const PzIPoint size = GetSize();
  if (units == 0) return size;
  // The factor 1.0 makes the product a double, so large extents do not overflow. In MM_HIMETRIC a
  // width of 2540 at 96 pixels per inch gives 96.
  return {RoundToInt(1.0 * resolution.x * size.x / units),
          RoundToInt(1.0 * resolution.y * size.y / units)};
}

PzError PzPictWMF::SetFileBytes(std::span<const std::byte> file) {
  PzMemoryReader reader(file);
  const auto header = PzTypedStream(reader).Read<PzPlaceableHeader>();
  const bool placeable = header.key == kPlaceableKey;
  if (placeable) file = file.subspan(sizeof header);
  // Bytes after the claimed size are cut off. Unsound records become an empty span, which the
  // setters refuse.
  file = file.first(SoundMetafileSize(file).value_or(0));
  return placeable ? SetWithHeader(file, header)
                   : SetFromMetafilePict(file, MM_ANISOTROPIC, {1, 1});
}

void PzPictWMF::WriteFileBytes(PzStream& stream, FileForm form) const {
  if (header_ && form == FileForm::kWithHeader) PzTypedStream(stream).Write(*header_);
  stream.Write(records_);
}

void PzPictWMF::Members(PzArchive& archive) {
  // Reading fills a copy, because the setters empty this picture before they take the bytes in.
  PzPictWMF stored = *this;
  size_t size = records_.size();
  archive.Int32(stored.header_word_);
  archive.UInt32(size);
  PzPlaceableHeader header = header_.value_or(PzPlaceableHeader{});
  if (stored.header_word_ != 0) {
    archive.Bytes(std::as_writable_bytes(std::span(&header, 1)));
    archive.Require(header.key == kPlaceableKey);
  } else {
    std::array<int32_t, 4> record{mapping_mode_, extent_.x, extent_.y, /*handle=*/0};
    archive.Bytes(std::as_writable_bytes(std::span(record)));
    stored.mapping_mode_ = record[0];
    stored.extent_ = {record[1], record[2]};
  }
  archive.Block(stored.records_, size);
  if (archive.IsWriting()) return;
  archive.Fail(stored.header_word_ != 0
                   ? SetWithHeader(stored.records_, header)
                   : SetFromMetafilePict(stored.records_, stored.mapping_mode_, stored.extent_));
  // SetWithHeader has put 1 here; the stored word comes back so that a header made by SetPlaceable
  // stays marked -1. After a failure there is no header and the word stays 0.
  if (header_) header_word_ = stored.header_word_;
}

}  // namespace pz
