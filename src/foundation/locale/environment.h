#pragma once

#include "foundation/object/object.h"
#include "win/locale_settings.h"

namespace pz {

// The user's locale as it was at start-up, with the pieces that formats and parsers make of it.
class PzEnvironment final : public PzRecorded<PzEnvironment, PzObject>, public PzLocaleSettings {
 public:
  static constexpr PzClassInfo kClass{"PzEnvironment"};
  static constexpr char kPlusSign = '+';
  static constexpr char kMinusSign = '-';
  static constexpr char kExponentUpper = 'E';
  static constexpr char kExponentLower = 'e';

  explicit PzEnvironment(const PzLocaleSettings& settings = ReadUserLocale());
  static const PzEnvironment& Current();

  // An amount is: lead, prefix, after-prefix, digits, before-suffix, suffix, trail.
  std::string currency_prefix;
  std::string currency_suffix;
  std::string negative_lead;
  std::string negative_after_prefix;
  std::string negative_before_suffix;
  std::string negative_trail;

  // Format codes.
  std::string short_date_format;
  std::string long_date_format;
  std::string short_time_format;
  std::string long_time_format;
};

}  // namespace pz
