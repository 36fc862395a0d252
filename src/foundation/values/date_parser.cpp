#include <algorithm>
#include <ctime>
#include <span>

#include "foundation/locale/environment.h"
#include "foundation/locale/number_text.h"
#include "foundation/values/date_time.h"

namespace pz {
namespace {

// A pattern is a row of these.
enum Token : char {
  kYear = 'y',
  kMonth = 'm',
  kMonthName = 'n',
  kDay = 'd',
  kHour = 'H',
  kMinute = 'M',
  kSecond = 'S',
  kMarker = 'P',
  kDateSeparator = '/',
  kTimeSeparator = ':',
  kComma = ',',
};

int PzCurrentYear() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  return PzDateTime::kFirstYear + (local ? local->tm_year : 0);
}

bool ReadNumber(std::string_view& text, int& field, int low, int high) {
  field = PzParseUnsigned(text).value_or(-1);
  return field >= low && field <= high;
}

bool ReadYear(std::string_view& text, int& year) {
  constexpr int kFirstOfLastCentury = 20;
  if (!ReadNumber(text, year, 0, INT32_MAX)) return false;
  if (year < 100) year += year < kFirstOfLastCentury ? 2000 : 1900;
  return true;
}

bool ReadMonthName(std::string_view& text, int& month) {
  for (month = 1; month <= PzDateTime::kMonthsPerYear; ++month) {
    if (PzMatchPrefix(text, PzDateTime::ShortMonthName(month))) return true;
  }
  return false;
}

bool ReadMarker(std::string_view& text, int& hour) {
  const bool afternoon = PzMatchPrefix(text, "p");
  if (!(afternoon || PzMatchPrefix(text, "a")) || hour < 1 || hour > 12) return false;
  PzMatchPrefix(text, "m");
  hour = hour % 12 + (afternoon ? 12 : 0);
  return true;
}

bool ReadToken(std::string_view& text, char token, PzDateFields& fields) {
  const PzEnvironment& locale = PzEnvironment::Current();
  PzSkipBlanks(text);
  switch (token) {
    case kYear: return ReadYear(text, fields.year);
    case kMonth: return ReadNumber(text, fields.month, 1, PzDateTime::kMonthsPerYear);
    case kMonthName: return ReadMonthName(text, fields.month);
    case kDay: return ReadNumber(text, fields.day, 1, 31);
    case kHour: return ReadNumber(text, fields.hour, 0, 23);
    case kMinute: return ReadNumber(text, fields.minute, 0, 59);
    case kSecond: return ReadNumber(text, fields.second, 0, 59);
    case kMarker: return ReadMarker(text, fields.hour);
    case kDateSeparator:
      return PzMatchChar(text, '-') || PzMatchChar(text, '/') ||
             PzMatchChar(text, locale.date_separator);
    case kTimeSeparator: return PzMatchChar(text, ':') || PzMatchChar(text, locale.time_separator);
    default: return PzMatchChar(text, kComma);
  }
}

// Changes `text` and `fields` only when one of the patterns fits.
bool ReadFirstFitting(std::string_view& text, std::initializer_list<std::string_view> patterns,
                      PzDateFields& fields) {
  for (const std::string_view pattern : patterns) {
    std::string_view rest = text;
    PzDateFields read = fields;
    if (std::ranges::all_of(pattern, [&](char token) { return ReadToken(rest, token, read); }) &&
        read.day <= PzDateTime::DaysInMonth(read.year, read.month)) {
      text = rest;
      fields = read;
      return true;
    }
  }
  return false;
}

std::string_view NumericDatePattern() {
  switch (PzEnvironment::Current().date_order) {
    case DateOrder::kDayMonthYear: return "d/m/y";
    case DateOrder::kYearMonthDay: return "y/m/d";
    default: return "m/d/y";
  }
}

}  // namespace

std::optional<PzDateFields> ParseDateTime(std::string_view text) {
  PzDateFields fields{.year = PzCurrentYear(), .month = 1, .day = 1};
  const bool has_date =
      ReadFirstFitting(text, {NumericDatePattern(), "d/n/y", "d/n", "n/y", "nd,y"}, fields);
  const bool has_time = ReadFirstFitting(text, {"H:M:SP", "H:M:S", "H:MP", "H:M"}, fields);
  return has_date || has_time ? std::optional(fields) : std::nullopt;
}

}  // namespace pz
