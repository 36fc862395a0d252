#include "chart/print_settings.h"

#include <algorithm>

#include "chart/window/device_units.h"

namespace pz {
namespace {

float MarginToHost(int32_t twips) {
  return static_cast<float>(PzUnitsFromTwips(static_cast<float>(twips), LengthUnit::kLocale));
}

// A margin that comes back as it went out stays: the way through centimetres may lose a twip.
void SetMargin(int32_t& twips, float length) {
  if (length == MarginToHost(twips)) return;
  twips = TruncateToInt(PzUnitsToTwips(length, LengthUnit::kLocale));
}

// No less than the border that cannot be printed on, and no more than the paper.
PzIPoint UsableMargin(PzIPoint margin, PzIPoint border, PzIPoint paper) {
  return {std::min(std::max(margin.x, border.x), paper.x),
          std::min(std::max(margin.y, border.y), paper.y)};
}

PzIPoint Scaled(PzIPoint point, double x_factor, double y_factor) {
  return {RoundToInt(point.x * x_factor), RoundToInt(point.y * y_factor)};
}

}  // namespace

PzChPrintInformationRec PzChPrintInformation::Get() const {
  return {.size_mode = static_cast<int16_t>(size_mode),
          .orientation = landscape ? int16_t{PZCH_LANDSCAPE} : int16_t{PZCH_PORTRAIT},
          .left_margin = MarginToHost(margins.min.x),
          .right_margin = MarginToHost(margins.max.x),
          .top_margin = MarginToHost(margins.min.y),
          .bottom_margin = MarginToHost(margins.max.y),
          .centre_horizontally = centre_horizontally.word,
          .centre_vertically = centre_vertically.word,
          .reserved = reserved,
          .lay_out_for_page = lay_out_for_page.word};
}

void PzChPrintInformation::Set(const PzChPrintInformationRec& record) {
  const bool is_mode = record.size_mode >= 0 && record.size_mode <= PZCH_PRINT_STRETCH;
  size_mode = is_mode ? static_cast<PrintSize>(record.size_mode) : PrintSize::kActual;
  landscape = record.orientation == PZCH_LANDSCAPE;
  SetMargin(margins.min.x, record.left_margin);
  SetMargin(margins.max.x, record.right_margin);
  SetMargin(margins.min.y, record.top_margin);
  SetMargin(margins.max.y, record.bottom_margin);
  centre_horizontally = {record.centre_horizontally};
  centre_vertically = {record.centre_vertically};
  reserved = record.reserved;
  lay_out_for_page = {record.lay_out_for_page};
}

std::optional<PzPagePlacement> PzChPrintInformation::Place(PzIPoint chart_size,
                                                           const PzPrinterPage& page) const {
  const PzIPoint paper = page.paper_size;
  const PzIPoint border = PzIRect{{}, paper - page.printable_size}.Center();
  const PzIRect area{UsableMargin(margins.min, border, paper),
                     paper - UsableMargin(margins.max, border, paper)};
  const PzIPoint size = lay_out_for_page ? area.Size() - PzIPoint{1, 1} : chart_size;
  if (!area.HasArea() || size.x <= 0 || size.y <= 0) return std::nullopt;

  double x_factor = 1, y_factor = 1;
  if (!lay_out_for_page && size_mode != PrintSize::kActual) {
    x_factor = 1.0 * area.Width() / size.x;
    y_factor = 1.0 * area.Height() / size.y;
    if (size_mode == PrintSize::kBestFit) x_factor = y_factor = std::min(x_factor, y_factor);
  }
  const PzIPoint drawn = Scaled(size, x_factor, y_factor);
  PzIPoint corner = area.min;
  if (centre_horizontally) corner.x += (area.Width() - drawn.x) / 2;
  if (centre_vertically) corner.y += (area.Height() - drawn.y) / 2;
  return PzPagePlacement{drawn, ToFPoint(ToUnits(corner - border, page.resolution)),
                         Scaled(page.resolution, x_factor, y_factor)};
}

}  // namespace pz
