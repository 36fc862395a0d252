#pragma once

#include <optional>

#include "foundation/values/value.h"

namespace pz {

struct PzDateFields {
  int year = 1900;
  int month = 1;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const PzDateFields&) const = default;
};

// A date and time as a serial number: days from 1 January 1900, which is 1, with the time as the
// fraction. As in spreadsheets, 1900 is a leap year. The calendar ends with 2078, and anything
// outside it is kInvalidArgument.
class PzDateTime final : public PzStored<PzDateTime, PzValue> {
 public:
  static constexpr PzClassInfo kClass{"PzDateTime"};
  static constexpr int kFirstYear = 1900;
  static constexpr int kLastYear = 2078;
  static constexpr int kLastDay = 65380;
  static constexpr int kMonthsPerYear = 12;
  static constexpr int kDaysPerWeek = 7;

  explicit PzDateTime(double serial = 0);

  const PzDateFields& GetFields() const { return fields_; }
  // Months and days beyond their ranges carry over; a year below 100 is one of the 1900s.
  PzError SetFields(PzDateFields fields);
  // 1 for Sunday to 7 for Saturday; 0 on day 0.
  int Weekday() const;
  int Hour12() const;
  // The whole day, with half a second of grace.
  int DayNumber() const;
  int DaysInMonth() const { return DaysInMonth(fields_.year, fields_.month); }
  static int DaysInMonth(int year, int month);

  // Months and weekdays count from 1, and 8 to 14 are a second set of day names. Any other index
  // gives an empty text.
  static std::string_view LongMonthName(int month);
  static std::string_view ShortMonthName(int month);
  static std::string_view LongDayName(int day);
  static std::string_view ShortDayName(int day);
  static void LoadNameTables();

  bool IsDateTime() const override { return true; }
  double GetAsDouble() const override { return serial_; }
  // A serial outside the calendar is kept, beside the old fields.
  PzError SetFromDouble(double serial) override;
  // See ParseDateTime.
  PzError SetFromText(std::string_view text) override;
  std::string ToText() const override;
  std::span<std::byte> GetData() override { return {}; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  double serial_ = 0;
  PzDateFields fields_;
};

// Reads a date, a time or both from the start of a text: numbers in the locale's order or with a
// month's short name, then hours and minutes, perhaps with seconds and AM or PM. A missing date is
// the first of January of this year.
std::optional<PzDateFields> ParseDateTime(std::string_view text);

}  // namespace pz
