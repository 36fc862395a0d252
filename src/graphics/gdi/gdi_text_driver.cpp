/*
 * Turns text and font settings into twip measurements by reading GDI faces once and caching what
 * they give. SetHDC must come first, since SetFont finds or makes a face only with a device
 * context and derives the scale from it. Widths, kerning and outlines are then looked up in the
 * current face, which fills its caches on demand. Metrics and text widths leave here scaled to
 * twips, while outlines, kerning and line positions stay in design units for use with GetScale.
 */
#include "graphics/gdi/gdi_text_driver.h"

#include <unordered_map>

#include "foundation/locale/char_cursor.h"
#include "foundation/locale/units.h"
#include "graphics/gdi/font_description.h"
#include "graphics/gdi/glyph_reader.h"
#include "win/gdi_scopes.h"
#include "win/owned_handle.h"
#include "win/system_text.h"

namespace pz {

// One face in one style. All lengths are design units. Its font is selected only while it is read.
class PzTxGdi2::Face {
 public:
  explicit Face(const PzFont& font) : sample_(font) {
    const LOGFONTA description = DescribeFont(font);
    em_size = -description.lfHeight;
    handle_.Reset(CreateFontIndirectA(&description));
  }

  bool Serves(const PzFont& font) const {
    return sample_.style == font.style && sample_.HasSameFace(font);
  }

  // False for a font without outlines.
  bool Read(HDC dc) {
    const PzSelected selected(dc, handle_.Get());
    OUTLINETEXTMETRICA outline{.otmSize = sizeof outline};
    if (!selected || !GetOutlineTextMetricsA(dc, sizeof outline, &outline)) return false;
    // GDI gives the descent as negative below the baseline, so an ascent of 1854 and a descent of
    // -434 give 434 and a height of 2288.
    metrics = {.ascent = outline.otmMacAscent,
               .cell_ascent = outline.otmAscent ? outline.otmAscent : outline.otmMacAscent,
               .descent = -outline.otmMacDescent,
               .height = outline.otmMacAscent - outline.otmMacDescent,
               .line_gap = static_cast<int32_t>(outline.otmMacLineGap)};
    strikeout = {outline.otmsStrikeoutPosition,
                 static_cast<int32_t>(outline.otmsStrikeoutSize / 2)};
    underline = {outline.otmsUnderscorePosition, outline.otmsUnderscoreSize / 2};
    default_width_ = outline.otmTextMetrics.tmAveCharWidth;
    ReadKerning(dc);
    return true;
  }

  int32_t Kerning(unsigned first, unsigned second) const {
    // The first code fills the low word and the second the high word, as in ReadKerning. A second
    // code of 0 gets no kerning.
    const auto pair = kerning_.find(MAKELONG(first, second));
    return second != 0 && pair != kerning_.end() ? pair->second : 0;
  }

  int32_t Width(HDC dc, unsigned code) {
    if (const auto known = widths_.find(code); known != widths_.end()) return known->second;
    // This default is not cached, so the real width can still be read once a device context is
    // attached.
    if (!dc) return default_width_;
    const PzSelected selected(dc, handle_.Get());
    ABC abc;
    const bool read = GetCharABCWidthsA(dc, code, code, &abc);
    // A and C may be negative, so B is cast to keep the sum signed: -10 + 500 + 20 is 510. A
    // failed read caches the default.
    return widths_[code] = read ? abc.abcA + static_cast<int>(abc.abcB) + abc.abcC : default_width_;
  }

  // A failure is cached as an empty optional and not retried. Map nodes do not move, so the
  // pointer lasts as long as the face.
  const PzGlyphOutline* Outline(HDC dc, unsigned code) {
    auto known = outlines_.find(code);
    if (known == outlines_.end()) {
      const PzSelected selected(dc, handle_.Get());
      known = outlines_
                  .emplace(code, code == ' ' ? PzGlyphOutline{.black_box_width = Width(dc, code)}
                                             : ReadGlyphOutline(dc, code))
                  .first;
    }
    const std::optional<PzGlyphOutline>& outline = known->second;
    return outline ? &*outline : nullptr;
  }

  int32_t em_size;
  PzFontMetrics metrics;
  PzIPoint strikeout;
  PzIPoint underline;

 private:
  void ReadKerning(HDC dc) {
    std::vector<KERNINGPAIR> pairs(GetKerningPairsA(dc, 0, nullptr));
    if (pairs.empty()) return;
    // The first call only counts the pairs; this one fills them and trims to the number copied.
    pairs.resize(GetKerningPairsA(dc, static_cast<DWORD>(pairs.size()), pairs.data()));
    for (const KERNINGPAIR& pair : pairs) {
      kerning_.try_emplace(MAKELONG(pair.wFirst, pair.wSecond), pair.iKernAmount);
    }
  }

  PzFont sample_;
  PzOwnedFont handle_;
  int32_t default_width_ = 0;
  std::unordered_map<LONG, int32_t> kerning_;
  std::unordered_map<unsigned, int32_t> widths_;
  std::unordered_map<unsigned, std::optional<PzGlyphOutline>> outlines_;
};

PzTxGdi2::PzTxGdi2() { font_.ReleaseFace(); }

PzTxGdi2::~PzTxGdi2() = default;

PzError PzTxGdi2::SetHDC(HDC dc) {
  if (dc_) {
    WriteDebugText("PzTxGdi2::SetHDC called when hdc != NULL");
    return PzError::kNotDone;
  }
  if (!PzSavedDc(dc)) return Fail(PzError::kDevice);
  dc_ = dc;
  return PzError::kOk;
}

HDC PzTxGdi2::ReleaseHDC() {
  if (!dc_) WriteDebugText("PzTxGdi2::ReleaseHDC called when hdc == NULL");
  return std::exchange(dc_, nullptr);
}

void PzTxGdi2::ResetDeviceObjects() {
  font_.ReleaseFace();
  // This points into faces_, so it must not outlive the clearing below.
  face_ = nullptr;
  faces_.clear();
}

PzTxGdi2::Face* PzTxGdi2::FindOrMakeFace(const PzFont& font) {
  constexpr size_t kMaxFaces = 16;
  for (const auto& face : faces_) {
    if (face->Serves(font)) return face.get();
  }
  auto face = std::make_unique<Face>(font);
  if (!face->Read(dc_)) return nullptr;
  // The face made first goes, not the one least recently used. SetFont has already cleared face_,
  // so it cannot dangle.
  if (faces_.size() == kMaxFaces) faces_.erase(faces_.begin());
  return faces_.emplace_back(std::move(face)).get();
}

PzError PzTxGdi2::SetFont(const PzFont& font) {
  if (!dc_) return PzError::kOk;
  face_ = nullptr;
  font_ = font;
  if (!font_.GetFaceName()) return PzError::kOk;
  face_ = FindOrMakeFace(font_);
  if (face_) {
    // Twips per design unit: 12 points on an em of 2048 give 240 / 2048, about 0.117.
    scale_ = font_.size * kTwipsPerPoint / face_->em_size;
    return PzError::kOk;
  }

  font_.ReleaseFace();
  // Setting the error before the nested call bounds the recursion: if the default face fails too,
  // that call stops here.
  if (GetError() == PzError::kCannotMakeFont) return GetError();
  SetError(PzError::kCannotMakeFont);
  PzFont fallback;
  fallback.CopyWithDefaultFace(font);
  return Failed(SetFont(fallback)) ? Fail(PzError::kCannotSelectFont) : PzError::kCannotMakeFont;
}

PzFontMetrics PzTxGdi2::GetFontMetrics() const {
  if (!face_) return {};
  // Each value is truncated separately, so ascent plus descent can fall one short of height.
  const auto twips = [&](int32_t units) { return TruncateToInt(double{scale_} * units); };
  const PzFontMetrics& design = face_->metrics;
  return {twips(design.ascent), twips(design.cell_ascent), twips(design.descent),
          twips(design.height), twips(design.line_gap)};
}

int32_t PzTxGdi2::TextWidth(std::string_view text, TextLengthType) {
  int64_t units = 0;
  for (PzCharCursor cursor(text); face_ && !cursor.AtEnd();) {
    const unsigned code = cursor.Current();
    // Next also advances the cursor, so the current code is taken beforehand. Scaling only the
    // total keeps rounding from adding up.
    units += face_->Width(dc_, code) + face_->Kerning(code, cursor.Next());
  }
  return TruncateToInt(double{scale_} * units);
}

const PzGlyphOutline* PzTxGdi2::GetGlyphOutline(unsigned code) {
  return dc_ && face_ ? face_->Outline(dc_, code) : nullptr;
}

int32_t PzTxGdi2::GetKerning(unsigned first, unsigned second) const {
  return face_ ? face_->Kerning(first, second) : 0;
}

PzIPoint PzTxGdi2::GetStrikeoutMetrics() const { return face_ ? face_->strikeout : PzIPoint(); }

PzIPoint PzTxGdi2::GetUnderlineMetrics() const { return face_ ? face_->underline : PzIPoint(); }

}  // namespace pz
