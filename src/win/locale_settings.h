#pragma once

#include <string>

namespace pz {

enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

// A locale as the system describes it. The defaults stand for items that cannot be read.
struct PzLocaleSettings {
  char thousands_separator = ',';
  char decimal_separator = '.';
  char list_separator = ',';
  char date_separator = '/';
  char time_separator = ':';
  bool metric = false;
  std::string currency_symbol = "$";
  int currency_digits = 2;
  int positive_currency_form = 0;  // LOCALE_ICURRENCY
  int negative_currency_form = 0;  // LOCALE_INEGCURR
  std::string short_date = "mm/dd/yyyy";
  std::string long_date = "dddd, mmmm d, yyyy";
  DateOrder date_order = DateOrder::kMonthDayYear;
  bool clock24 = false;
  bool time_leading_zero = false;
  std::string am_designator = "AM";
  std::string pm_designator = "PM";
};

PzLocaleSettings ReadUserLocale();

}  // namespace pz
