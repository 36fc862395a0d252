#include "graphics/picture/metafile_check.h"

#include <array>

#include "foundation/archive/typed_stream.h"
#include "graphics/picture/pict_bmp.h"
#include "win/win32.h"

namespace pz {
namespace {

using Bytes = std::span<const std::byte>;

constexpr WORD kClosingRecord = 0;

// Zeros when the bytes end too soon.
template <class T>
T Peek(Bytes bytes, size_t offset = 0) {
  PzMemoryReader reader(bytes.subspan(std::min(offset, bytes.size())));
  return PzTypedStream(reader).Read<T>();
}

// The parameters of one record, counted in words.
struct Parameters {
  size_t operator[](size_t index) const { return Peek<WORD>(bytes, index * sizeof(WORD)); }
  bool Hold(uint64_t words) const { return words * sizeof(WORD) <= bytes.size(); }

  bool HoldDibAt(size_t index, size_t usage) const {
    const size_t entry_size = usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD);
    return Hold(index) && IsSoundDib(bytes.subspan(index * sizeof(WORD)), entry_size);
  }

  // A device-dependent bitmap: type, width, height and bytes in a row, a byte each for planes and
  // depth, and its pixels from word `rows` on.
  bool HoldBitmapAt(size_t index, size_t rows) const {
    const Parameters& words = *this;
    const auto [planes, depth] = Peek<std::array<BYTE, 2>>(bytes, (index + 4) * sizeof(WORD));
    const uint64_t row = (words[index + 1] * depth + 15) / 16;
    return Hold(rows + std::max<uint64_t>(row, words[index + 3] / 2) * words[index + 2] * planes);
  }

  Bytes bytes;
};

bool HoldsPolygons(const Parameters& words) {
  uint64_t points = 0;
  for (size_t i = 1; i <= words[0] && words.Hold(i); ++i) points += words[i];
  return words.Hold(1 + words[0] + 2 * points);
}

// The indices and counts are those of each record's layout in the metafile format.
bool IsSoundRecord(WORD function, const Parameters& words, size_t objects) {
  const auto names_object = [&](size_t index) {
    return words.Hold(index + 1) && words[index] < objects;
  };
  switch (function) {
    case META_SELECTOBJECT:
    case META_SELECTPALETTE:
    case META_DELETEOBJECT:
    case META_INVERTREGION:
    case META_PAINTREGION: return names_object(0);
    case META_FILLREGION: return names_object(0) && names_object(1);
    case META_FRAMEREGION: return names_object(0) && names_object(1) && words.Hold(4);
    case META_SELECTCLIPREGION: return words[0] == 0 || names_object(0);
    // These two styles would take the hatch for an address.
    case META_CREATEBRUSHINDIRECT:
      return words.Hold(4) && words[0] != BS_DIBPATTERN && words[0] != BS_DIBPATTERNPT;
    case META_RESTOREDC: return words.Hold(1);
    case META_ESCAPE: return words.Hold(2 + (words[1] + 1) / 2);
    case META_POLYGON:
    case META_POLYLINE: return words.Hold(1 + 2 * words[0]);
    case META_POLYPOLYGON: return HoldsPolygons(words);
    case META_TEXTOUT: return words.Hold(3 + (words[0] + 1) / 2);
    case META_EXTTEXTOUT: return words.Hold(4 + (words[2] + 1) / 2);
    case META_CREATEPALETTE:
    case META_ANIMATEPALETTE:
    case META_SETPALENTRIES: return words.Hold(2 + 2 * words[1]);
    case META_CREATEPATTERNBRUSH: return words.HoldBitmapAt(0, 16);
    case META_DIBCREATEPATTERNBRUSH: return words.HoldDibAt(2, words[1]);
    case META_SETDIBTODEV: return words.HoldDibAt(9, words[0]);
    case META_STRETCHDIB: return words.HoldDibAt(11, words[2]);
    // These have a short form without a bitmap.
    case META_BITBLT: return !words.Hold(10) || words.HoldBitmapAt(8, 13);
    case META_STRETCHBLT: return !words.Hold(12) || words.HoldBitmapAt(10, 15);
    case META_DIBBITBLT: return !words.Hold(10) || words.HoldDibAt(8, DIB_RGB_COLORS);
    case META_DIBSTRETCHBLT: return !words.Hold(12) || words.HoldDibAt(10, DIB_RGB_COLORS);
    default: return true;
  }
}

}  // namespace

std::optional<size_t> SoundMetafileSize(Bytes bytes) {
  constexpr WORD kWithoutDibs = 0x100;
  constexpr WORD kWithDibs = 0x300;
  constexpr size_t kRecordHead = sizeof(DWORD) + sizeof(WORD);
  const auto header = Peek<METAHEADER>(bytes);
  const uint64_t size = uint64_t{header.mtSize} * sizeof(WORD);
  if ((header.mtVersion != kWithoutDibs && header.mtVersion != kWithDibs) ||
      header.mtHeaderSize * sizeof(WORD) != sizeof header || size < sizeof header ||
      size > bytes.size()) {
    return std::nullopt;
  }
  for (Bytes rest = bytes.first(static_cast<size_t>(size)).subspan(sizeof header); !rest.empty();) {
    const uint64_t length = uint64_t{Peek<DWORD>(rest)} * sizeof(WORD);
    if (length < kRecordHead || length > rest.size()) return std::nullopt;
    const Bytes record = rest.first(static_cast<size_t>(length));
    const auto function = Peek<WORD>(record, sizeof(DWORD));
    if (function == kClosingRecord) break;
    if (!IsSoundRecord(function, {record.subspan(kRecordHead)}, header.mtNoObjects))
      return std::nullopt;
    rest = rest.subspan(record.size());
  }
  return static_cast<size_t>(size);
}

}  // namespace pz
