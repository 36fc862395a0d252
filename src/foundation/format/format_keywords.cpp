/*
 * Supplies the words of the format language, builds the locale's currency format from them and
 * puts the locale's separators into catalogue codes. The words are loaded together on
 * construction, and Current hands out the shared set.
 */
#include "foundation/format/format_keywords.h"

#include <algorithm>
#include <span>

#include "foundation/application/system_resources.h"
#include "foundation/locale/environment.h"
#include "resources/foundation_ids.h"
#include "win/resources.h"

namespace pz {
namespace {

void Load(std::span<std::string> keywords, int id) {
  // The words of a list have consecutive resource ids, in the order of the array. One that cannot
  // be loaded keeps the value it had.
  for (std::string& keyword : keywords) keyword = LoadResourceKeyword(id++).value_or(keyword);
}

}  // namespace

PzFormatKeywords::PzFormatKeywords()
    : general("General"), markers{"AM", "PM", "A", "P", "am", "pm", "a", "p"} {
  Load({&general, 1}, IDS_FORMAT_GENERAL);
  Load(dates, IDS_FORMAT_DATE_KEYWORDS);
  Load(times, IDS_FORMAT_TIME_KEYWORDS);
  Load(colors, IDS_FORMAT_COLORS);
  Load(markers, IDS_FORMAT_MARKERS);
  Load({&red_marker, 1}, IDS_FORMAT_RED_MARKER);
}

const PzFormatKeywords& PzFormatKeywords::Current() {
  return PzSystemResources::Get<PzFormatKeywords>();
}

std::string PzFormatKeywords::CurrencyFormat(bool decimals, bool red) const {
  const PzEnvironment& locale = PzEnvironment::Current();
  std::string digits = std::string("#") + locale.thousands_separator + "##0";
  if (decimals) {
    digits += locale.decimal_separator + std::string(std::max(locale.currency_digits, 0), '0');
  }
  // The second section is for negative amounts and spells out their sign itself. With "$" as
  // prefix, "(" as lead, ")" as trail and no red, the code is "$#,##0;($#,##0)".
  return locale.currency_prefix + digits + locale.currency_suffix + ';' + (red ? red_marker : "") +
         locale.negative_lead + locale.currency_prefix + locale.negative_after_prefix + digits +
         locale.negative_before_suffix + locale.currency_suffix + locale.negative_trail;
}

std::string PzLocalizeFormatCode(FormatCategory category, std::string code) {
  using enum FormatCategory;
  const PzEnvironment& locale = PzEnvironment::Current();
  // One pass changes each character at most once, so a locale that swaps "," and "." turns
  // "#,##0.00" into "#.##0,00".
  for (char& c : code) {
    if (category == kNumber && c == ',') {
      c = locale.thousands_separator;
    } else if (category == kNumber && c == '.') {
      c = locale.decimal_separator;
    } else if (category == kDate && c == '-') {
      c = locale.date_separator;
    } else if ((category == kDate || category == kTime) && c == ':') {
      c = locale.time_separator;
    }
  }
  return code;
}

}  // namespace pz
