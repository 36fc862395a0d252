#include "ui/sheets/plot/plot_page.h"

#include "ui/framework/field_exchange.h"
#include "ui/sheets/type_tables.h"

namespace pz {

void PzPlotPage::EnableControls(const PzEnablings& rules) {
  for (const auto& [id, enabled] : rules) EnableDlgItem(id, enabled);
}

void PzPlotPage::ExchangeAngle(PzDlgExchange& form, int id, float& angle,
                               PzDlgRange degrees) const {
  using enum AngleUnit;
  // An unknown unit would leave no range, and so no way out of the page.
  const AngleUnit unit =
      IsAnyOf(plot_.angle_unit, {kRadians, kGrads}) ? plot_.angle_unit : kDegrees;
  PzDlgExchangeAngle(
      form, id, angle, {unit, kUsualDecimals, unit},
      {PzUnitsFromDegrees(degrees.minimum, unit), PzUnitsFromDegrees(degrees.maximum, unit)});
}

}  // namespace pz
