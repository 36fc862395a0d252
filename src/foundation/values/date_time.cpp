#include "foundation/values/date_time.h"

#include <vector>

#include "foundation/application/application.h"
#include "foundation/application/system_resources.h"
#include "foundation/geometry/rounding.h"
#include "foundation/locale/number_text.h"
#include "resources/foundation_ids.h"

namespace pz {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr double kHalfSecond = 0.5 / kSecondsPerDay;
constexpr int kDaysPerFourYears = 1461;

int DaysBeforeYear(int year) {
  const int years = year - PzDateTime::kFirstYear;
  return years * 365 + (years + 3) / 4;
}

PzDateFields ComputeFields(double serial) {
  const double rounded = serial + kHalfSecond;
  const int day_number = TruncateToInt(rounded);
  PzDateFields fields;
  fields.year = PzDateTime::kFirstYear + (day_number - 1) * 4 / kDaysPerFourYears;
  fields.day = day_number - DaysBeforeYear(fields.year);
  while (fields.day > PzDateTime::DaysInMonth(fields.year, fields.month)) {
    fields.day -= PzDateTime::DaysInMonth(fields.year, fields.month++);
  }
  const int seconds = TruncateToInt((rounded - day_number) * kSecondsPerDay);
  fields.hour = seconds / 3600;
  fields.minute = seconds / 60 % 60;
  fields.second = seconds % 60;
  return fields;
}

bool InRange(int64_t value, int low, int high) { return value >= low && value <= high; }

std::optional<double> ComputeSerial(const PzDateFields& fields) {
  constexpr int kMonths = PzDateTime::kMonthsPerYear;
  const int64_t months =
      (int64_t{fields.year} - PzDateTime::kFirstYear) * kMonths + fields.month - 1;
  if (!InRange(fields.year, PzDateTime::kFirstYear, PzDateTime::kLastYear) ||
      !InRange(months, 0, (PzDateTime::kLastYear + 1 - PzDateTime::kFirstYear) * kMonths - 1) ||
      !InRange(fields.hour, 0, 23) || !InRange(fields.minute, 0, 59) ||
      !InRange(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const int year = PzDateTime::kFirstYear + static_cast<int>(months / kMonths);
  double serial = DaysBeforeYear(year) + static_cast<double>(fields.day);
  for (int month = 1; month <= months % kMonths; ++month) {
    serial += PzDateTime::DaysInMonth(year, month);
  }
  serial += (fields.hour * 3600.0 + fields.minute * 60 + fields.second) / kSecondsPerDay;
  return serial >= 1 && serial <= PzDateTime::kLastDay ? std::optional(serial) : std::nullopt;
}

class PzDateNames final : public PzRecorded<PzDateNames, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzDateNames"};

  PzDateNames() {
    for (int id = IDS_LONG_MONTHS; id < IDS_SHORT_DAYS_2 + PzDateTime::kDaysPerWeek; ++id) {
      names_.push_back(PzApplication::String(id));
    }
  }

  static std::string_view Get(int first_id, int index, int count) {
    if (!InRange(index, 1, count)) return {};
    return PzSystemResources::Get<PzDateNames>().names_[first_id - IDS_LONG_MONTHS + index - 1];
  }

  static std::string_view GetDay(int first_id, int second_id, int day) {
    constexpr int kWeek = PzDateTime::kDaysPerWeek;
    return day <= kWeek ? Get(first_id, day, kWeek) : Get(second_id, day - kWeek, kWeek);
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace

PzDateTime::PzDateTime(double serial) { IgnoreError(SetFromDouble(serial)); }

PzError PzDateTime::SetFields(PzDateFields fields) {
  if (InRange(fields.year, 0, 99)) fields.year += kFirstYear;
  const std::optional<double> serial = ComputeSerial(fields);
  return serial ? SetFromDouble(*serial) : PzError::kInvalidArgument;
}

int PzDateTime::Weekday() const {
  return static_cast<int>((int64_t{DayNumber()} - 1) % kDaysPerWeek) + 1;
}

int PzDateTime::Hour12() const { return (fields_.hour + 11) % 12 + 1; }

int PzDateTime::DayNumber() const { return TruncateToInt(serial_ + kHalfSecond); }

int PzDateTime::DaysInMonth(int year, int month) {
  constexpr int kFebruary = 2;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[month - 1] + (month == kFebruary && year % 4 == 0);
}

std::string_view PzDateTime::LongMonthName(int month) {
  return PzDateNames::Get(IDS_LONG_MONTHS, month, kMonthsPerYear);
}

std::string_view PzDateTime::ShortMonthName(int month) {
  return PzDateNames::Get(IDS_SHORT_MONTHS, month, kMonthsPerYear);
}

std::string_view PzDateTime::LongDayName(int day) {
  return PzDateNames::GetDay(IDS_LONG_DAYS, IDS_LONG_DAYS_2, day);
}

std::string_view PzDateTime::ShortDayName(int day) {
  return PzDateNames::GetDay(IDS_SHORT_DAYS, IDS_SHORT_DAYS_2, day);
}

void PzDateTime::LoadNameTables() { PzSystemResources::Get<PzDateNames>(); }

PzError PzDateTime::SetFromDouble(double serial) {
  serial_ = serial;
  if (!(serial >= 0 && serial < kLastDay + 1)) return PzError::kInvalidArgument;
  fields_ = ComputeFields(serial);
  return PzError::kOk;
}

PzError PzDateTime::SetFromText(std::string_view text) {
  const std::optional<PzDateFields> fields = ParseDateTime(text);
  return fields ? SetFields(*fields) : PzError::kInvalidArgument;
}

std::string PzDateTime::ToText() const {
  std::string text = PaddedText(fields_.year, 4);
  for (const int field :
       {fields_.month, fields_.day, fields_.hour, fields_.minute, fields_.second}) {
    text += ' ' + PaddedText(field, 2);
  }
  return text;
}

void PzDateTime::Members(PzArchive& archive) {
  archive.Double(serial_);
  if (archive.IsReading()) archive.Fail(SetFromDouble(serial_));
}

int PzDateTime::CompareMembers(const PzObject& other) const {
  using F = PzDateFields;
  const F& theirs = static_cast<const PzDateTime&>(other).fields_;
  for (const auto field : {&F::year, &F::month, &F::day, &F::hour, &F::minute, &F::second}) {
    if (const int difference = fields_.*field - theirs.*field) return difference;
  }
  return 0;
}

}  // namespace pz
