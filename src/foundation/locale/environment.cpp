/*
 * Derives the pieces of currency amounts and the date and time format codes from the locale
 * settings. The base class takes the settings first, because the members and both placing
 * functions read them from there.
 */
#include "foundation/locale/environment.h"

#include <algorithm>

#include "foundation/application/system_resources.h"
#include "win/system_text.h"

namespace pz {
namespace {

// The cases are the values of LOCALE_ICURRENCY.
void PlaceCurrencySymbol(PzEnvironment& locale) {
  switch (locale.positive_currency_form) {
    case 0: locale.currency_prefix = locale.currency_symbol; break;
    case 1: locale.currency_suffix = locale.currency_symbol; break;
    case 2: locale.currency_prefix = locale.currency_symbol + ' '; break;
    case 3: locale.currency_suffix = ' ' + locale.currency_symbol; break;
  }
}

// The cases are the values of LOCALE_INEGCURR.
void PlaceNegativeSign(PzEnvironment& locale) {
  // The prefix and suffix come from the positive form alone, and this only sets the sign around
  // them: form 2 with prefix "$" gives "$-5".
  switch (locale.negative_currency_form) {
    case 0:
    case 4:
      locale.negative_lead = "(";
      locale.negative_trail = ")";
      break;
    case 2: locale.negative_after_prefix = "-"; break;
    case 3:
    case 7:
    case 10: locale.negative_trail = "-"; break;
    case 6: locale.negative_before_suffix = "-"; break;
    default: locale.negative_lead = "-";
  }
}

}  // namespace

PzEnvironment::PzEnvironment(const PzLocaleSettings& settings)
    : PzLocaleSettings(settings),
      short_date_format(ToLowerText(short_date)),
      long_date_format(ToLowerText(long_date)) {
  PlaceCurrencySymbol(*this);
  PlaceNegativeSign(*this);
  // Apostrophes quote literal words in a Windows date picture; here they become double quotes, so
  // d 'de' mmmm turns into d "de" mmmm.
  std::ranges::replace(long_date_format, '\'', '"');

  // The locale's own designators are no keywords of a format code; "AM/PM" is.
  const std::string marker = clock24 ? "" : " AM/PM";
  // With a leading zero, ":" as separator and a 12-hour clock, the results are "hh:mm AM/PM" and
  // "hh:mm:ss AM/PM".
  const std::string minutes = std::string(time_leading_zero ? "hh" : "h") + time_separator + "mm";
  short_time_format = minutes + marker;
  long_time_format = minutes + time_separator + "ss" + marker;
}

const PzEnvironment& PzEnvironment::Current() { return PzSystemResources::Get<PzEnvironment>(); }

}  // namespace pz
