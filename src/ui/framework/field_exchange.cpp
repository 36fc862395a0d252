#include "ui/framework/field_exchange.h"

#include <algorithm>

#include "foundation/format/format_group.h"
#include "foundation/locale/char_cursor.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/number_text.h"
#include "foundation/values/date_time.h"
#include "resources/dialogs_ids.h"

namespace pz {
namespace {

constexpr size_t kLongestMeasure = 19;
constexpr size_t kLongestValue = 30;

std::string Format(float length, PzLengthFormat format) {
  return PzUnitsFormatLength(length, format.value_unit, format.display_unit, format.decimals);
}

std::string Format(float angle, PzAngleFormat format) {
  return PzUnitsFormatAngle(angle, format.value_unit, format.display_unit, format.decimals);
}

std::optional<float> Parse(std::string_view text, PzLengthFormat format) {
  return PzUnitsParseLength(text, format.display_unit, format.value_unit, format.decimals);
}

std::optional<float> Parse(std::string_view text, PzAngleFormat format) {
  return PzUnitsParseAngle(text, format.display_unit, format.value_unit);
}

void ExchangeMeasure(PzDlgExchange& form, int id, float& value, auto format) {
  if (const auto entry = form.Edit(id, Format(value, format))) {
    value = Parse(CutText(*entry, kLongestMeasure), format).value_or(value);
  }
}

void ValidateMeasure(PzDlgExchange& form, float value, PzDlgRange range, auto format,
                     bool typed_only = true) {
  PzDlgValidateMinMax(form, range.minimum, range.maximum);
  const bool checks = typed_only ? form.ChecksEntry() : form.IsSaving() && form.IsChecking();
  if (!checks || range.Contains(value)) return;
  const std::string shown = Format(value, format);
  const std::string minimum = Format(range.minimum, format);
  const std::string maximum = Format(range.maximum, format);
  if (shown != minimum && shown != maximum) {
    form.Fail(FillInString(IDS_VALID_RANGE, {minimum, maximum}));
  }
}

void ExchangeMeasure(PzDlgExchange& form, int id, float& value, auto format, PzDlgRange range) {
  float entry = value;
  ExchangeMeasure(form, id, entry, format);
  ValidateMeasure(form, entry, range, format);
  if (form.ChecksEntry() && entry != value) {
    value = std::clamp<float>(entry, range.minimum, range.maximum);
  }
}

std::string ShortDateText(const PzValue& value) {
  std::string_view code = PzEnvironment::Current().short_date_format;
  PzFormatter formatter;
  PzFormatted formatted;
  if (Failed(formatter.Compile(code)) || Failed(formatter.Render(value, formatted))) {
    return GeneralText(value.GetAsDouble());
  }
  return formatted.text;
}

}  // namespace

void PzDlgExchangeLength(PzDlgExchange& form, int id, float& length, PzLengthFormat format) {
  ExchangeMeasure(form, id, length, format);
}

void PzDlgExchangeAngle(PzDlgExchange& form, int id, float& angle, PzAngleFormat format) {
  ExchangeMeasure(form, id, angle, format);
}

void PzDlgExchangeLength(PzDlgExchange& form, int id, float& length, PzLengthFormat format,
                         PzDlgRange range) {
  ExchangeMeasure(form, id, length, format, range);
}

void PzDlgExchangeAngle(PzDlgExchange& form, int id, float& angle, PzAngleFormat format,
                        PzDlgRange range) {
  ExchangeMeasure(form, id, angle, format, range);
}

void PzDlgValidateLengthRange(PzDlgExchange& form, float length, PzLengthFormat format,
                              PzDlgRange range) {
  ValidateMeasure(form, length, range, format, /*typed_only=*/false);
}

void PzDlgValidateMinMax(PzDlgExchange& form, double minimum, double maximum) {
  if (form.IsChecking() && minimum >= maximum) form.Fail(FillInString(IDS_MAXIMUM_TOO_LOW));
}

void PzDlgValidateMinimum(PzDlgExchange& form, double value, double minimum) {
  if (form.ChecksEntry() && value < minimum) {
    form.Fail(FillInString(IDS_AT_LEAST, {FixedText(minimum, 0)}));
  }
}

void PzDlgValidateFormatCode(PzDlgExchange& form, std::string_view code) {
  if (!form.ChecksEntry()) return;
  int position = 0;
  if (Failed(PzFormatGroup().Parse(code, position))) {
    form.Fail(FillInString(IDS_INVALID_FORMAT_CODE, {code, std::to_string(position)}));
  }
}

void PzDlgExchangeValue(PzDlgExchange& form, int id, PzValue& value) {
  if (const auto entry = form.Edit(id, ShortDateText(value))) {
    IgnoreError(value.SetFromText(CutText(*entry, kLongestValue)));
  }
}

void PzDlgExchangeDate(PzDlgExchange& form, int id, double& serial) {
  PzDateTime date(serial);
  PzDlgExchangeValue(form, id, date);
  serial = date.GetAsDouble();
}

}  // namespace pz
