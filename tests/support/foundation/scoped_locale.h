#pragma once

#include "foundation/application/system_resources.h"
#include "foundation/locale/environment.h"

namespace pz::test {

// Runs a test in a locale of its own choice; by default that of the United States.
class ScopedLocale {
 public:
  explicit ScopedLocale(const PzLocaleSettings& settings = {}) {
    PzSystemResources::AddInstance(MakeRef<PzEnvironment>(settings));
  }
  ~ScopedLocale() { PzSystemResources::AddInstance(previous_); }

 private:
  PzRef<PzEnvironment> previous_ = MakeRef<PzEnvironment>(PzEnvironment::Current());
};

inline PzLocaleSettings GermanLocale() {
  return {.thousands_separator = '.',
          .decimal_separator = ',',
          .list_separator = ';',
          .date_separator = '.',
          .metric = true,
          .currency_symbol = "EUR",
          .positive_currency_form = 3,
          .negative_currency_form = 8,
          .date_order = DateOrder::kDayMonthYear,
          .clock24 = true,
          .time_leading_zero = true};
}

}  // namespace pz::test
