#include "win/locale_settings.h"

#include <cstdlib>
#include <optional>

#include "win/win32.h"

namespace pz {
namespace {

std::optional<std::string> ReadItem(LCTYPE item) {
  char text[32];
  if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, sizeof text)) return std::nullopt;
  return text;
}

void ReadCharacter(LCTYPE item, char& character) {
  if (const auto text = ReadItem(item); text && text->size() == 1) character = text->front();
}

void ReadUnlessEmpty(LCTYPE item, std::string& setting) {
  if (const auto text = ReadItem(item); text && !text->empty()) setting = *text;
}

int ReadNumber(LCTYPE item, int fallback) {
  const auto text = ReadItem(item);
  return text ? std::atoi(text->c_str()) : fallback;
}

}  // namespace

PzLocaleSettings ReadUserLocale() {
  constexpr int kUsMeasures = 1;
  PzLocaleSettings locale;
  ReadCharacter(LOCALE_STHOUSAND, locale.thousands_separator);
  ReadCharacter(LOCALE_SDECIMAL, locale.decimal_separator);
  ReadCharacter(LOCALE_SLIST, locale.list_separator);
  ReadCharacter(LOCALE_SDATE, locale.date_separator);
  ReadCharacter(LOCALE_STIME, locale.time_separator);
  locale.metric = ReadNumber(LOCALE_IMEASURE, kUsMeasures) != kUsMeasures;
  ReadUnlessEmpty(LOCALE_SCURRENCY, locale.currency_symbol);
  locale.currency_digits = ReadNumber(LOCALE_ICURRDIGITS, locale.currency_digits);
  locale.positive_currency_form = ReadNumber(LOCALE_ICURRENCY, 0);
  locale.negative_currency_form = ReadNumber(LOCALE_INEGCURR, 0);
  ReadUnlessEmpty(LOCALE_SSHORTDATE, locale.short_date);
  ReadUnlessEmpty(LOCALE_SLONGDATE, locale.long_date);
  locale.date_order = static_cast<DateOrder>(ReadNumber(LOCALE_IDATE, 0));
  locale.clock24 = ReadNumber(LOCALE_ITIME, 0) != 0;
  locale.time_leading_zero = ReadNumber(LOCALE_ITLZERO, 0) != 0;
  locale.am_designator = ReadItem(LOCALE_S1159).value_or(locale.am_designator);
  locale.pm_designator = ReadItem(LOCALE_S2359).value_or(locale.pm_designator);
  return locale;
}

}  // namespace pz
