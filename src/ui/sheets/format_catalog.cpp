/*
 * Builds the catalogue of format codes from a run of string resources. A category is its name,
 * then its entries, then an end mark; an end mark where a name would stand closes the whole list.
 * Each entry is turned into one or more codes for the current locale.
 */
#include "ui/sheets/format_catalog.h"

#include <algorithm>

#include "foundation/application/system_resources.h"
#include "foundation/format/format_keywords.h"
#include "foundation/locale/environment.h"
#include "resources/sheets_ids.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr std::string_view kEnd = "End";

// An entry is a character for its kind, then a code or the name of some of the locale's.
std::vector<std::string> CodesOf(const std::string& entry) {
  const PzEnvironment& locale = PzEnvironment::Current();
  const PzFormatKeywords& words = PzFormatKeywords::Current();
  // The entry must have at least its kind character, since substr throws on an empty string.
  const std::string code = entry.substr(1);
  if (code == "GeneralFormat") return {words.general};
  if (code == "ShortSystemDateFormat") return {locale.short_date_format};
  if (code == "LongSystemDateFormat") return {locale.long_date_format};
  if (code == "SystemTimeFormat") return {locale.short_time_format};
  if (code == "SystemTimeWithSecondsFormat") return {locale.long_time_format};
  if (code == "SystemDateTimeFormat")
    return {locale.short_date_format + ' ' + locale.short_time_format};
  if (code == "SystemCurrencyFormats") {
    return {words.CurrencyFormat(/*decimals=*/false, /*red=*/false),
            words.CurrencyFormat(false, true), words.CurrencyFormat(true, false),
            words.CurrencyFormat(true, true)};
  }
  return {PzLocalizeFormatCode(FormatCategory{entry[0]}, code)};
}

}  // namespace

PzFormatCatalog::PzFormatCatalog() {
  bool in_category = false;
  for (int id = IDS_FIRST_CATALOG_ENTRY; id <= IDS_LAST_CATALOG_ENTRY; ++id) {
    // A code that the code page cannot spell would not compile.
    const auto entry = in_category ? LoadResourceKeyword(id) : LoadResourceString(id);
    // A number without a usable string is passed over and does not end the list.
    if (!entry) continue;
    if (*entry == kEnd) {
      // With a name, an entry and two end marks, the first mark finds the flag set and clears it;
      // the second finds it clear and leaves the loop.
      if (!std::exchange(in_category, false)) break;
    } else if (!std::exchange(in_category, true)) {
      categories_.push_back({*entry});
    } else {
      for (const std::string& code : CodesOf(*entry)) {
        // The search covers the category being filled too. A code that several categories have
        // stays with the first, which makes the answer of FindCategory unambiguous.
        if (!code.empty() && FindCategory(code) < 0) categories_.back().codes.push_back(code);
      }
    }
  }
}

const PzFormatCatalog& PzFormatCatalog::Current() {
  return PzSystemResources::Get<PzFormatCatalog>();
}

int PzFormatCatalog::FindCategory(const std::string& code) const {
  const auto found = std::ranges::find_if(categories_, [&](const Category& category) {
    return std::ranges::count(category.codes, code) > 0;
  });
  return found == categories_.end() ? -1 : static_cast<int>(found - categories_.begin());
}

}  // namespace pz
