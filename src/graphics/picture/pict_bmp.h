#pragma once

#include <vector>

#include "graphics/picture/pict.h"

namespace pz {

// A device-independent bitmap with a 40-byte header.
class PzPictBMP final : public PzStored<PzPictBMP, PzPict> {
 public:
  static constexpr PzClassInfo kClass{"PzPictBMP"};

  // A packed DIB: header, colour table or masks, rows. It is copied at its exact size.
  PzError SetDib(std::span<const std::byte> dib);
  std::span<const std::byte> Dib() const { return dib_; }
  std::span<const std::byte> Pixels() const { return Dib().subspan(pixel_offset_); }
  // What stands before the pixels, with their true size filled in: a metafile records that many
  // bytes.
  std::vector<std::byte> InfoForDrawing() const;
  // Four bytes for each entry: blue, green, red, 0. Empty from 24 bits per pixel on.
  std::span<const std::byte> PaletteEntries() const;

  PictureKind GetKind() const override { return PictureKind::kBitmap; }
  PzIPoint GetSize() const override { return size_; }
  PzIPoint GetExtent(PzIPoint) const override { return size_; }
  PzError SetFileBytes(std::span<const std::byte> file) override;
  void WriteFileBytes(PzStream& stream, FileForm form) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  std::vector<std::byte> dib_;
  size_t pixel_offset_ = 0;
  size_t palette_entries_ = 0;
  PzIPoint size_;
};

// Whether drawing this packed DIB, whose colours take `entry_size` bytes each, stays inside it.
bool IsSoundDib(std::span<const std::byte> dib, size_t entry_size);

}  // namespace pz
