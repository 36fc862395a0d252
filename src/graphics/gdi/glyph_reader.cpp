/*
 * Reads a glyph's native outline from the font selected in the device context and unpacks GDI's
 * packed polygon records into points, curves and bearings.
 */
#include "graphics/gdi/glyph_reader.h"

#include "foundation/archive/typed_stream.h"

namespace pz {
namespace {

PzFPoint ToPoint(const POINTFX& point) {
  // The fraction is unsigned and counts upwards, so -1.5 arrives as -2 and 32768.
  constexpr float kOne = 1 << 16;
  return {point.x.value + point.x.fract / kOne, point.y.value + point.y.fract / kOne};
}

PzGlyphPolygon ReadPolygon(PzTypedStream& data, const TTPOLYGONHEADER& header) {
  PzGlyphPolygon polygon{ToPoint(header.pfxStart)};
  // The header's byte count includes the header itself: 16 bytes plus a curve of three points, 4 +
  // 24, make 44.
  for (size_t done = sizeof header; done < header.cb && data.IsGood();) {
    PzGlyphCurve& curve = polygon.curves.emplace_back();
    curve.type = static_cast<GlyphCurveType>(data.Read<WORD>());
    curve.points.resize(data.Read<WORD>());
    for (PzFPoint& point : curve.points) point = ToPoint(data.Read<POINTFX>());
    done += offsetof(TTPOLYCURVE, apfx) + curve.points.size() * sizeof(POINTFX);
  }
  return polygon;
}

}  // namespace

std::optional<PzGlyphOutline> ReadGlyphOutline(HDC dc, unsigned code) {
  constexpr MAT2 kIdentity{.eM11 = {.value = 1}, .eM22 = {.value = 1}};
  GLYPHMETRICS box{};
  const DWORD size = GetGlyphOutlineA(dc, code, GGO_NATIVE, &box, 0, nullptr, &kIdentity);
  // Only GDI_ERROR is a failure here; a size of 0 goes on and yields an outline without polygons.
  if (size == GDI_ERROR) return std::nullopt;
  std::vector<std::byte> bytes(size);
  if (GetGlyphOutlineA(dc, code, GGO_NATIVE, &box, size, bytes.data(), &kIdentity) != size) {
    return std::nullopt;
  }

  PzGlyphOutline outline{static_cast<int32_t>(box.gmptGlyphOrigin.x),
                         static_cast<int32_t>(box.gmBlackBoxX)};
  // An advance of 600 with a box of 500 and a left bearing of 40 leaves 60; an overhanging glyph
  // gives a negative value.
  outline.right_bearing = box.gmCellIncX - outline.black_box_width - outline.left_bearing;
  PzMemoryReader reader(bytes);
  PzTypedStream data(reader);
  // The read that runs past the end ends the loop before its header is used.
  for (auto header = data.Read<TTPOLYGONHEADER>(); data.IsGood();
       header = data.Read<TTPOLYGONHEADER>()) {
    outline.polygons.push_back(ReadPolygon(data, header));
  }
  outline.MeasureBox();
  return outline;
}

}  // namespace pz
