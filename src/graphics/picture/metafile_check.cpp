#include "graphics/picture/metafile_check.h"

#include <algorithm>
#include <array>

#include "foundation/archive/typed_stream.h"
#include "graphics/picture/pict_bmp.h"
#include "win/win32.h"

namespace pz {
namespace {

using Bytes = std::span<const std::byte>;

constexpr WORD kClosingRecord = 0;
constexpr size_t kRecordHead = sizeof(DWORD) + sizeof(WORD);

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

// What a record holds besides its fixed part; `objects` is the size of the metafile's table.
using CountedPart = bool (*)(const Parameters& words, size_t objects);

// The fewest words, the record's head included, that the function reads of its record.
struct Layout {
  WORD function;
  size_t words;
  CountedPart holds = nullptr;
};

constexpr CountedPart kNamesAnObject = [](const Parameters& words, size_t objects) {
  return words[0] < objects;
};

constexpr CountedPart kNamesTwoObjects = [](const Parameters& words, size_t objects) {
  return words[0] < objects && words[1] < objects;
};

// A palette: its version, the number of entries and the entries, of two words each.
constexpr CountedPart kHoldsPalette = [](const Parameters& words, size_t) {
  return words.Hold(2 + 2 * words[1]);
};

constexpr CountedPart kHoldsPoints = [](const Parameters& words, size_t) {
  return words.Hold(1 + 2 * words[0]);
};

constexpr CountedPart kHoldsPolygons = [](const Parameters& words, size_t) {
  uint64_t points = 0;
  for (size_t i = 1; i <= words[0] && words.Hold(i); ++i) points += words[i];
  return words.Hold(1 + words[0] + 2 * points);
};

// A region's head of 11 words, then each band: its count of edges, top, bottom, the edges and
// the count again.
constexpr CountedPart kHoldsRegion = [](const Parameters& words, size_t) {
  constexpr size_t kBands = 5, kFirstBand = 11, kBandHead = 3;
  size_t end = kFirstBand;
  for (size_t band = 0; band < words[kBands]; ++band) {
    if (!words.Hold(end + 1)) return false;
    end += kBandHead + words[end] + 1;
  }
  return words.Hold(end);
};

constexpr CountedPart kHoldsText = [](const Parameters& words, size_t) {
  return words.Hold(3 + (words[0] + 1) / 2);
};

// y, x, the length and the options; a rectangle when the options ask for one; the text; then,
// when the record goes on, a width for each character, or a width and a height when the options
// say so. GDI passes those options on to drawing, which would read a height past each width.
constexpr CountedPart kHoldsPlacedText = [](const Parameters& words, size_t) {
  const size_t length = words[2];
  const size_t rectangle = (words[3] & (ETO_OPAQUE | ETO_CLIPPED)) != 0 ? 4 : 0;
  const uint64_t text = 4 + rectangle + (length + 1) / 2;
  const uint64_t spacing = (words[3] & ETO_PDY) != 0 ? 2 * length : length;
  return words.Hold(text) && (!words.Hold(text + 1) || words.Hold(text + spacing));
};

constexpr CountedPart kHoldsEscape = [](const Parameters& words, size_t) {
  return words.Hold(2 + (words[1] + 1) / 2);
};

// A font's fixed part of nine words, then its face, which is read up to its end or to the size of
// the field.
constexpr CountedPart kHoldsFace = [](const Parameters& words, size_t) {
  constexpr size_t kFace = 9 * sizeof(WORD);
  const Bytes face = words.bytes.subspan(std::min(kFace, words.bytes.size()));
  return face.size() >= LF_FACESIZE || std::ranges::find(face, std::byte{0}) != face.end();
};

// These two styles would take the hatch for an address.
constexpr CountedPart kTakesNoAddress = [](const Parameters& words, size_t) {
  return words[0] != BS_DIBPATTERN && words[0] != BS_DIBPATTERNPT;
};

constexpr CountedPart kHoldsPatternBitmap = [](const Parameters& words, size_t) {
  return words.HoldBitmapAt(0, 16);
};

// A plain pattern takes its colours as RGB values, whatever the usage says.
constexpr CountedPart kHoldsPatternDib = [](const Parameters& words, size_t) {
  return words.HoldDibAt(2, words[0] == BS_PATTERN ? DIB_RGB_COLORS : words[1]);
};

constexpr CountedPart kHoldsDibToDevice = [](const Parameters& words, size_t) {
  return words.HoldDibAt(9, words[0]);
};

constexpr CountedPart kHoldsStretchedDib = [](const Parameters& words, size_t) {
  return words.HoldDibAt(11, words[2]);
};

// The bit-block records have a short form without a source, of exactly their fixed part.
constexpr CountedPart kHoldsBlockBitmap = [](const Parameters& words, size_t) {
  return !words.Hold(10) || words.HoldBitmapAt(8, 13);
};
constexpr CountedPart kHoldsStretchedBitmap = [](const Parameters& words, size_t) {
  return !words.Hold(12) || words.HoldBitmapAt(10, 15);
};
constexpr CountedPart kHoldsBlockDib = [](const Parameters& words, size_t) {
  return !words.Hold(10) || words.HoldDibAt(8, DIB_RGB_COLORS);
};
constexpr CountedPart kHoldsStretchedBlockDib = [](const Parameters& words, size_t) {
  return !words.Hold(12) || words.HoldDibAt(10, DIB_RGB_COLORS);
};

// Every function that GDI plays. A colour takes two words, a point or a size two, a rectangle four
// and a raster operation two. A function missing here reads nothing of its record.
constexpr Layout kLayouts[] = {
    {META_SAVEDC, 3},
    {META_REALIZEPALETTE, 3},
    {META_SETRELABS, 3},
    {META_SETBKMODE, 4},
    {META_SETMAPMODE, 4},
    {META_SETROP2, 4},
    {META_SETPOLYFILLMODE, 4},
    {META_SETSTRETCHBLTMODE, 4},
    {META_SETTEXTCHAREXTRA, 4},
    {META_SETTEXTALIGN, 4},
    {META_RESTOREDC, 4},
    {META_RESIZEPALETTE, 4},
    {META_SETLAYOUT, 5},
    {META_SETMAPPERFLAGS, 5},
    {META_SETBKCOLOR, 5},
    {META_SETTEXTCOLOR, 5},
    {META_SETTEXTJUSTIFICATION, 5},
    {META_SETWINDOWORG, 5},
    {META_SETWINDOWEXT, 5},
    {META_SETVIEWPORTORG, 5},
    {META_SETVIEWPORTEXT, 5},
    {META_OFFSETWINDOWORG, 5},
    {META_OFFSETVIEWPORTORG, 5},
    {META_SCALEWINDOWEXT, 7},
    {META_SCALEVIEWPORTEXT, 7},
    {META_LINETO, 5},
    {META_MOVETO, 5},
    {META_OFFSETCLIPRGN, 5},
    {META_EXCLUDECLIPRECT, 7},
    {META_INTERSECTCLIPRECT, 7},
    {META_RECTANGLE, 7},
    {META_ELLIPSE, 7},
    {META_SETPIXEL, 7},
    {META_FLOODFILL, 7},
    {META_EXTFLOODFILL, 8},
    {META_ROUNDRECT, 9},
    {META_PATBLT, 9},
    {META_ARC, 11},
    {META_PIE, 11},
    {META_CHORD, 11},
    {META_POLYGON, 4, kHoldsPoints},
    {META_POLYLINE, 4, kHoldsPoints},
    {META_POLYPOLYGON, 4, kHoldsPolygons},
    {META_TEXTOUT, 6, kHoldsText},
    {META_EXTTEXTOUT, 7, kHoldsPlacedText},
    {META_ESCAPE, 5, kHoldsEscape},
    {META_SELECTOBJECT, 4, kNamesAnObject},
    {META_SELECTPALETTE, 4, kNamesAnObject},
    {META_DELETEOBJECT, 4, kNamesAnObject},
    {META_INVERTREGION, 4, kNamesAnObject},
    {META_PAINTREGION, 4, kNamesAnObject},
    {META_SELECTCLIPREGION, 4,
     [](const Parameters& words, size_t objects) { return words[0] == 0 || words[0] < objects; }},
    {META_FILLREGION, 5, kNamesTwoObjects},
    {META_FRAMEREGION, 7, kNamesTwoObjects},
    {META_CREATEPENINDIRECT, 8},
    {META_CREATEBRUSHINDIRECT, 7, kTakesNoAddress},
    {META_CREATEFONTINDIRECT, 12, kHoldsFace},
    {META_CREATEREGION, 14, kHoldsRegion},
    {META_CREATEPALETTE, 5, kHoldsPalette},
    {META_ANIMATEPALETTE, 5, kHoldsPalette},
    {META_SETPALENTRIES, 5, kHoldsPalette},
    {META_CREATEPATTERNBRUSH, 19, kHoldsPatternBitmap},
    {META_DIBCREATEPATTERNBRUSH, 5, kHoldsPatternDib},
    {META_SETDIBTODEV, 12, kHoldsDibToDevice},
    {META_STRETCHDIB, 14, kHoldsStretchedDib},
    {META_BITBLT, 12, kHoldsBlockBitmap},
    {META_STRETCHBLT, 14, kHoldsStretchedBitmap},
    {META_DIBBITBLT, 12, kHoldsBlockDib},
    {META_DIBSTRETCHBLT, 14, kHoldsStretchedBlockDib},
};

bool IsSoundRecord(Bytes record, size_t objects) {
  const auto function = Peek<WORD>(record, sizeof(DWORD));
  const auto* layout = std::ranges::find(kLayouts, function, &Layout::function);
  if (layout == std::end(kLayouts)) return true;
  const Parameters words{record.subspan(kRecordHead)};
  return record.size() >= layout->words * sizeof(WORD) &&
         (!layout->holds || layout->holds(words, objects));
}

}  // namespace

std::optional<size_t> SoundMetafileSize(Bytes bytes) {
  constexpr WORD kWithoutDibs = 0x100;
  constexpr WORD kWithDibs = 0x300;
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
    if (Peek<WORD>(record, sizeof(DWORD)) == kClosingRecord) break;
    if (!IsSoundRecord(record, header.mtNoObjects)) return std::nullopt;
    rest = rest.subspan(record.size());
  }
  return static_cast<size_t>(size);
}

}  // namespace pz
