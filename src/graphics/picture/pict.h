#pragma once

#include <span>

#include "foundation/archive/stored.h"
#include "foundation/geometry/rect.h"

namespace pz {

enum class PictureKind : int16_t { kNone = 0, kBitmap = 3, kMetafile = 4 };

// Hosts and files may pass any number; those not named fit the picture's width to the rectangle.
enum class PicturePlacement : int16_t {
  kActualSize,
  kBestFit,
  kStretch,
  kTile,
  kCrop,
  kStackX,  // Copies as high as the rectangle, from the left.
  kStackY,  // Copies as wide as the rectangle, from the bottom.
};

// A bitmap or a metafile, held as its bytes. Data that is not sound is never taken in: it answers
// kUnrecognisedData and leaves the picture empty.
class PzPict : public PzStored<PzPict, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzPict"};
  enum class FileForm { kWithHeader, kPlain };  // Only a metafile has a plain form.

  virtual PictureKind GetKind() const = 0;
  // The size as stored, and the natural size on a device of that many pixels per inch.
  virtual PzIPoint GetSize() const = 0;
  virtual PzIPoint GetExtent(PzIPoint resolution) const = 0;
  // A picture without extent counts as square.
  float WidthForHeight(float height) const;
  float HeightForWidth(float width) const;
  // Where a single copy goes; both rectangles include their second corner. A picture without
  // extent is stretched.
  PzIRect PlaceInRect(PzIPoint resolution, PicturePlacement placement, const PzIRect& rect) const;

  PzError LoadFile(const char* path);
  PzError SaveFile(const char* path, FileForm form = FileForm::kWithHeader) const;
  // The same for the contents of a file.
  virtual PzError SetFileBytes(std::span<const std::byte> file) = 0;
  virtual void WriteFileBytes(PzStream& stream, FileForm form) const = 0;

  // Any two pictures of one kind count as equal.
  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

 private:
  friend PzStored;
};

// Reads a BMP file, or a WMF file when it is none.
PzError PzLoadPictureFile(const char* path, PzRef<PzPict>& picture);

}  // namespace pz
