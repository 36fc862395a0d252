/*
 * Sizes, places, loads and saves pictures of either kind through the virtual calls that each kind
 * supplies. Placement starts from GetExtent and works on rectangles that include their second
 * corner. Loading reads the whole file into memory first, so that a bitmap and then a metafile can
 * be tried on the same bytes.
 */
#include "graphics/picture/pict.h"

#include "foundation/archive/stream.h"
#include "graphics/picture/pict_bmp.h"
#include "graphics/picture/pict_wmf.h"

namespace pz {
namespace {

PzError ReadWholeFile(const char* path, std::vector<std::byte>& bytes) {
  PzFileStream file(path, PzFileStream::Mode::kRead);
  PZ_TRY(file.GetStatus());
  const int64_t length = file.GetLength();
  if (length < 0 || length > INT32_MAX) return PzError::kUnrecognisedData;
  bytes.resize(static_cast<size_t>(length));
  file.Read(bytes);
  return file.GetStatus();
}

// Makes one axis of the rectangle `numerator` / `denominator` long, about its middle.
void CenterAxis(PzIRect& rect, int32_t PzIPoint::*axis, int64_t numerator, int64_t denominator) {
  // Half the denominator is added to round to the nearest pixel. On an axis from 0 to 99 with 5000
  // / 100, the length is 50 and the result runs from 24 to 73.
  const int32_t length =
      TruncateToInt(static_cast<double>((numerator + denominator / 2) / denominator));
  rect.min.*axis = (rect.min.*axis + rect.max.*axis - length) / 2;
  rect.max.*axis = rect.min.*axis + length - 1;
}

}  // namespace

float PzPict::WidthForHeight(float height) const {
  const PzIPoint size = GetSize();
  return size.x > 0 && size.y > 0 ? size.x * height / size.y : height;
}

float PzPict::HeightForWidth(float width) const {
  const PzIPoint size = GetSize();
  return size.x > 0 && size.y > 0 ? width * size.y / size.x : width;
}

PzIRect PzPict::PlaceInRect(PzIPoint resolution, PicturePlacement placement,
                            const PzIRect& rect) const {
  const PzIPoint extent = GetExtent(resolution);
  if (placement == PicturePlacement::kStretch || extent.x <= 0 || extent.y <= 0) return rect;
  if (placement == PicturePlacement::kActualSize) {
    const PzIPoint corner = PzIRect{rect.min, rect.max - extent}.Center();
    return {corner, corner + extent};
  }
  // Cross products compare the two shapes without a division. A 200 by 100 picture in 100 by 100
  // pixels gives 20000 against 10000: best fit keeps the width and makes it 50 high, cropping
  // keeps the height and makes it 200 wide.
  const int64_t wide = int64_t{extent.x} * (rect.Height() + 1);
  const int64_t tall = int64_t{extent.y} * (rect.Width() + 1);
  PzIRect placed = rect;
  if ((placement == PicturePlacement::kBestFit && wide < tall) ||
      (placement == PicturePlacement::kCrop && wide > tall)) {
    CenterAxis(placed, &PzIPoint::x, wide, extent.y);
  } else {
    CenterAxis(placed, &PzIPoint::y, tall, extent.x);
  }
  return placed;
}

PzError PzPict::LoadFile(const char* path) {
  std::vector<std::byte> bytes;
  PZ_TRY(ReadWholeFile(path, bytes));
  return SetFileBytes(bytes);
}

PzError PzPict::SaveFile(const char* path, FileForm form) const {
  PzFileStream file(path, PzFileStream::Mode::kWrite);
  WriteFileBytes(file, form);
  return file.Flush();
}

PzError PzLoadPictureFile(const char* path, PzRef<PzPict>& picture) {
  std::vector<std::byte> bytes;
  PZ_TRY(ReadWholeFile(path, bytes));
  PzRef<PzPict> loaded = MakeRef<PzPictBMP>();
  if (Failed(loaded->SetFileBytes(bytes))) {
    loaded = MakeRef<PzPictWMF>();
    PZ_TRY(loaded->SetFileBytes(bytes));
  }
  // The caller's reference changes once one of the two kinds has accepted the bytes; on failure it
  // keeps what it had.
  picture = std::move(loaded);
  return PzError::kOk;
}

}  // namespace pz
