/*
 * Holds a packed DIB, and takes one in once its header shows that the colour table and the pixels
 * lie within the bytes. Files and archives both lead to SetDib, which checks, copies and records
 * where the pixels begin. The calls for pixels, palette and drawing rely on that offset without
 * checking again. The file header is not kept but built anew from the sizes.
 */
#include "graphics/picture/pict_bmp.h"

#include <optional>

#include "foundation/archive/typed_stream.h"
#include "win/win32.h"

namespace pz {
namespace {

constexpr WORD kBitmapType = 'B' | 'M' << 8;
constexpr int kTrueColorBits = 24;

BITMAPFILEHEADER FileHeader(const PzPictBMP& bitmap) {
  const auto size = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + bitmap.Dib().size());
  return {.bfType = kBitmapType,
          .bfSize = size,
          .bfOffBits = size - static_cast<DWORD>(bitmap.Pixels().size())};
}

// A count of 0 means a full table up to 8 bits per pixel, so 4 bits give 16 entries. Deeper pixels
// have just the entries that the header states.
uint64_t ColorEntries(const BITMAPINFOHEADER& info) {
  return info.biClrUsed || info.biBitCount > 8 ? info.biClrUsed : 1u << info.biBitCount;
}

// How many bytes of pixels drawing will read; nothing for a form that does not exist.
std::optional<uint64_t> PixelBytes(const BITMAPINFOHEADER& info) {
  const int bits = info.biBitCount;
  // Rows are padded to 32 bits: 10 pixels of 24 bits need 30 bytes and take 32.
  const uint64_t row = (uint64_t{static_cast<DWORD>(info.biWidth)} * bits + 31) / 32 * 4;
  const uint64_t rows = row * std::abs(info.biHeight);
  switch (info.biCompression) {
    case BI_RGB:
      if (bits == 1 || bits == 4 || bits == 8 || bits == kTrueColorBits) return rows;
      [[fallthrough]];
    case BI_BITFIELDS: return bits == 16 || bits == 32 ? std::optional(rows) : std::nullopt;
    case BI_RLE4:
    case BI_RLE8: {
      // The length of compressed rows does not follow from the width, so the stored size counts,
      // and the unpacked size is limited as well.
      const bool sound = bits == (info.biCompression == BI_RLE4 ? 4 : 8) && info.biHeight > 0 &&
                         info.biSizeImage > 0 && rows <= INT32_MAX;
      return sound ? std::optional<uint64_t>(info.biSizeImage) : std::nullopt;
    }
    default: return std::nullopt;
  }
}

BITMAPINFOHEADER InfoOf(std::span<const std::byte> dib) {
  PzMemoryReader reader(dib);
  return PzTypedStream(reader).Read<BITMAPINFOHEADER>();
}

uint64_t PixelOffset(const BITMAPINFOHEADER& info, size_t entry_size) {
  const size_t masks = info.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
  // With 8 bits, no stated count and entries of four bytes, the pixels begin at 40 + 256 * 4 =
  // 1064.
  return sizeof info + masks + ColorEntries(info) * entry_size;
}

}  // namespace

bool IsSoundDib(std::span<const std::byte> dib, size_t entry_size) {
  const BITMAPINFOHEADER info = InfoOf(dib);
  // INT32_MIN must be refused before PixelBytes takes the height's absolute value, which would not
  // fit in 32 bits.
  if (info.biSize != sizeof info || info.biWidth <= 0 || info.biHeight == 0 ||
      info.biHeight == INT32_MIN) {
    return false;
  }
  const std::optional<uint64_t> pixels = PixelBytes(info);
  const uint64_t offset = PixelOffset(info, entry_size);
  return pixels && offset <= dib.size() && *pixels <= dib.size() - offset;
}

// The bytes must not be the picture's own, because the old contents are dropped before the new
// ones are read.
PzError PzPictBMP::SetDib(std::span<const std::byte> dib) {
  *this = PzPictBMP();
  if (!IsSoundDib(dib, sizeof(RGBQUAD))) return PzError::kUnrecognisedData;
  const BITMAPINFOHEADER info = InfoOf(dib);
  dib_.assign(dib.begin(), dib.end());
  pixel_offset_ = static_cast<size_t>(PixelOffset(info, sizeof(RGBQUAD)));
  if (info.biBitCount < kTrueColorBits && info.biCompression != BI_BITFIELDS) {
    palette_entries_ = static_cast<size_t>(ColorEntries(info));
  }
  size_ = {static_cast<int32_t>(info.biWidth), static_cast<int32_t>(std::abs(info.biHeight))};
  return PzError::kOk;
}

std::vector<std::byte> PzPictBMP::InfoForDrawing() const {
  std::vector<std::byte> info(dib_.begin(), dib_.begin() + pixel_offset_);
  auto& header = reinterpret_cast<BITMAPINFOHEADER&>(info.front());
  header.biSizeImage = static_cast<DWORD>(*PixelBytes(header));
  return info;
}

std::span<const std::byte> PzPictBMP::PaletteEntries() const {
  // The colour table ends where the pixels begin, so it is counted back from there.
  return Dib().first(pixel_offset_).last(palette_entries_ * sizeof(RGBQUAD));
}

// The header's own size and pixel offset are not trusted: the rows follow the colour table.
PzError PzPictBMP::SetFileBytes(std::span<const std::byte> file) {
  PzMemoryReader reader(file);
  const auto header = PzTypedStream(reader).Read<BITMAPFILEHEADER>();
  return SetDib(header.bfType == kBitmapType ? file.subspan(sizeof header) : file.first(0));
}

void PzPictBMP::WriteFileBytes(PzStream& stream, FileForm) const {
  PzTypedStream(stream).Write(FileHeader(*this));
  stream.Write(dib_);
}

void PzPictBMP::Members(PzArchive& archive) {
  BITMAPFILEHEADER header = FileHeader(*this);
  archive.Bytes(std::as_writable_bytes(std::span(&header, 1)));
  // An empty picture fails here when it is written too, having no bytes beyond the header.
  if (!archive.Require(header.bfType == kBitmapType && header.bfSize > sizeof header)) return;
  std::vector<std::byte> read;
  archive.Block(archive.IsReading() ? read : dib_, header.bfSize - sizeof header);
  if (archive.IsReading()) archive.Fail(SetDib(read));
}

}  // namespace pz
