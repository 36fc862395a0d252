/*
 * Moves pictures between the program's own objects, GDI handles and the clipboard. Bitmaps travel
 * as packed DIBs, and metafiles as a METAFILEPICT record that holds a handle to the records. Both
 * directions go through MakeMetafile and MetafileRecords, which turn bytes into a handle and back.
 */
#include "graphics/gdi/picture_exchange.h"

#include "win/clipboard.h"
#include "win/global_block.h"

namespace pz {
namespace {

PzError Put(PzClipboard& clipboard, UINT format, std::span<const std::byte> bytes) {
  PzOwnedGlobal block = MakeGlobalBlock(bytes);
  if (!block) return PzError::kOutOfMemory;
  return clipboard.Put(format, std::move(block)) ? PzError::kOk : PzError::kDevice;
}

PzError PutMetafile(PzClipboard& clipboard, const PzPictWMF& picture) {
  PzOwnedMetafile metafile = MakeMetafile(picture);
  if (!metafile) return PzError::kOutOfMemory;
  const PzIPoint extent = picture.SignedExtent();
  const METAFILEPICT record{picture.MappingMode(), extent.x, extent.y, metafile.Get()};
  PZ_TRY(Put(clipboard, CF_METAFILEPICT, std::as_bytes(std::span(&record, 1))));
  // Once the clipboard has the record it owns the metafile too. Deleting it here would leave the
  // record with a dead handle, so ownership is given up, but not before the put has succeeded.
  metafile.Detach();
  return PzError::kOk;
}

PzRef<PzPict> ReadBitmap(HGLOBAL block) {
  auto bitmap = MakeRef<PzPictBMP>();
  return Failed(bitmap->SetDib(PzLockedBlock(block).Bytes())) ? nullptr : bitmap;
}

PzRef<PzPict> ReadMetafile(HGLOBAL block) {
  const PzLockedBlock locked(block);
  const auto* record = locked.As<METAFILEPICT>();
  if (!record) return nullptr;
  auto metafile = MakeRef<PzPictWMF>();
  const PzIPoint extent{static_cast<int32_t>(record->xExt), static_cast<int32_t>(record->yExt)};
  // The handle in the record belongs to the clipboard, so its records are read out and the handle
  // is not deleted here.
  const PzError error =
      metafile->SetFromMetafilePict(MetafileRecords(record->hMF), record->mm, extent);
  return Failed(error) ? nullptr : metafile;
}

}  // namespace

std::vector<std::byte> PzDibFromBitmap(HDC dc, HBITMAP bitmap) {
  BITMAP source;
  if (!GetObjectA(bitmap, sizeof source, &source)) return {};
  const int depth = source.bmPlanes * source.bmBitsPixel;
  // Rounds the depth up to one that a DIB can have here: 16 and 32 bits both become 24, which
  // needs no colour table.
  const WORD bits = depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24;
  // The colour table has an entry of 4 bytes for each possible index: 8 bytes at 1 bit, 1024 at 8
  // bits.
  const size_t offset = sizeof(BITMAPINFOHEADER) + (bits <= 8 ? sizeof(RGBQUAD) << bits : 0);
  // Each row is padded to a multiple of 4 bytes. A row of 10 pixels at 24 bits is 240 bits, which
  // rounds up to 8 words of 32 bits, or 32 bytes.
  const int64_t image = (int64_t{source.bmWidth} * bits + 31) / 32 * 4 * source.bmHeight;
  if (image > INT32_MAX / 2) return {};

  std::vector<std::byte> dib(offset + static_cast<size_t>(image));
  auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
  // Fields left out are zero, which makes the DIB uncompressed, and the positive height means that
  // its rows run from the bottom up.
  info->bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                     .biWidth = source.bmWidth,
                     .biHeight = source.bmHeight,
                     .biPlanes = 1,
                     .biBitCount = bits,
                     .biSizeImage = static_cast<DWORD>(image)};
  // Also fills the colour table, which lies between the header and the pixels. A result of 0 rows
  // is a failure.
  if (!GetDIBits(dc, bitmap, 0, source.bmHeight, dib.data() + offset, info, DIB_RGB_COLORS))
    return {};
  return dib;
}

std::vector<std::byte> MetafileRecords(HMETAFILE metafile) {
  std::vector<std::byte> records(GetMetaFileBitsEx(metafile, 0, nullptr));
  // The first call only asks for the size. The second returns the bytes copied, so a failure
  // shrinks the vector to nothing.
  records.resize(GetMetaFileBitsEx(metafile, static_cast<UINT>(records.size()), records.data()));
  return records;
}

PzOwnedMetafile MakeMetafile(const PzPictWMF& picture) {
  const std::span<const std::byte> records = picture.Records();
  if (records.empty()) return {};
  return PzOwnedMetafile(SetMetaFileBitsEx(static_cast<UINT>(records.size()),
                                           reinterpret_cast<const BYTE*>(records.data())));
}

PzError PzPutPictureOnClipboard(HWND window, const PzPict& picture, bool empty_first) {
  PzClipboard clipboard(window);
  if (!clipboard || (empty_first && !clipboard.Empty())) return PzError::kDevice;
  if (const auto* bitmap = picture.As<PzPictBMP>()) return Put(clipboard, CF_DIB, bitmap->Dib());
  const auto* metafile = picture.As<PzPictWMF>();
  return metafile ? PutMetafile(clipboard, *metafile) : PzError::kInvalidArgument;
}

PzError PzGetPictureFromClipboard(HWND window, PzRef<PzPict>& picture) {
  const PzClipboard clipboard(window);
  if (!clipboard) return PzError::kNotPresent;
  const HGLOBAL dib = clipboard.Get(CF_DIB);
  // From here on a failure leaves the caller's picture null, while a clipboard that does not open
  // leaves it untouched.
  if ((picture = ReadBitmap(dib))) return PzError::kOk;
  const HGLOBAL metafile = clipboard.Get(CF_METAFILEPICT);
  if ((picture = ReadMetafile(metafile))) return PzError::kOk;
  // A format that was there but could not be read is told apart from a clipboard without a
  // picture.
  return dib || metafile ? PzError::kOutOfMemory : PzError::kNotPresent;
}

}  // namespace pz
