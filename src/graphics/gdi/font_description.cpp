#include "graphics/gdi/font_description.h"

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/application/system_resources.h"
#include "foundation/geometry/rounding.h"
#include "win/gdi_scopes.h"

namespace pz {
namespace {

constexpr LONG kUsualEmSize = 2048;
constexpr int kPointsPerInch = 72;
// GDI renders a glyph whole, however little of it shows.
constexpr int kMaxFontHeight = 4096;

enum class Match { kFace, kWeightClass, kWeightClassAndSlant, kExact };

// The TrueType fonts of each face that has been asked for. They are the same on every device.
class PzFontFamilies final : public PzRecorded<PzFontFamilies, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFontFamilies"};
  using Family = std::vector<LOGFONTA>;

  const Family& Get(const char* face) {
    const auto [entry, is_new] = families_.try_emplace(face);
    if (is_new && *face) {
      // No exception may pass through the system's enumeration.
      entry->second.reserve(kMaxFonts);
      EnumFontFamiliesA(PzWindowDc().Get(), face, Collect,
                        reinterpret_cast<LPARAM>(&entry->second));
      entry->second.shrink_to_fit();
    }
    return entry->second;
  }

 private:
  static constexpr size_t kMaxFonts = 128;

  static int CALLBACK Collect(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type,
                              LPARAM context) {
    Family& family = *reinterpret_cast<Family*>(context);
    if (!(type & TRUETYPE_FONTTYPE) || family.size() == kMaxFonts) return FALSE;
    const auto em = static_cast<LONG>(reinterpret_cast<const NEWTEXTMETRICA*>(metrics)->ntmSizeEM);
    family.emplace_back(*font).lfHeight = -(em > 0 ? em : kUsualEmSize);
    return TRUE;
  }

  std::map<std::string, Family> families_;
};

Match Grade(const LOGFONTA& candidate, const LOGFONTA& wanted) {
  const LONG weight_class = candidate.lfWeight > FW_MEDIUM ? FW_BOLD : FW_NORMAL;
  if (weight_class != wanted.lfWeight) return Match::kFace;
  if (!candidate.lfItalic != !wanted.lfItalic) return Match::kWeightClass;
  return candidate.lfWeight == wanted.lfWeight ? Match::kExact : Match::kWeightClassAndSlant;
}

}  // namespace

void CopyFaceAndStyle(const PzFont& font, LOGFONTA& description) {
  const PzString* face = font.GetFaceName() ? font.GetFaceName() : PzDefaultFont().GetFaceName();
  IgnoreError(face->FormatToBuffer(description.lfFaceName));
  description.lfWidth = 0;
  description.lfWeight = font.IsBold() ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.IsItalic();
  description.lfUnderline = font.IsUnderlined();
  description.lfStrikeOut = font.IsStruckOut();
}

LOGFONTA DescribeFont(const PzFont& font) {
  LOGFONTA wanted{.lfHeight = -kUsualEmSize,
                  .lfCharSet = DEFAULT_CHARSET,
                  .lfOutPrecision = OUT_TT_ONLY_PRECIS,
                  .lfClipPrecision = CLIP_STROKE_PRECIS,
                  .lfQuality = DRAFT_QUALITY};
  CopyFaceAndStyle(font, wanted);
  const auto& family = PzSystemResources::Get<PzFontFamilies>().Get(wanted.lfFaceName);
  if (family.empty()) return wanted;

  const auto grade = [&](const LOGFONTA& candidate) { return Grade(candidate, wanted); };
  LOGFONTA best = *std::ranges::max_element(family, {}, grade);
  const LONG weight = grade(best) == Match::kFace ? wanted.lfWeight : best.lfWeight;
  CopyFaceAndStyle(font, best);
  best.lfWeight = weight;
  // A face's first character set need not be the one in which our texts are written.
  if (best.lfCharSet != SYMBOL_CHARSET) best.lfCharSet = DEFAULT_CHARSET;
  return best;
}

// A height of 0 would ask for the system's default size.
LONG FontHeight(double points_by_resolution) {
  const int32_t pixels =
      (TruncateToInt(points_by_resolution) + int64_t{kPointsPerInch / 2}) / kPointsPerInch;
  return -std::clamp(pixels, 1, kMaxFontHeight);
}

}  // namespace pz
