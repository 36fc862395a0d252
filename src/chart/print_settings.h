#pragma once

#include <optional>

#include "foundation/geometry/rect.h"
#include "foundation/values/host_flag.h"
#include "pzchart/printing.h"

namespace pz {

enum class PrintSize : int16_t { kActual, kBestFit, kStretch };

// A sheet of paper in a printer. Sizes are twips.
struct PzPrinterPage {
  PzIPoint resolution;
  PzIPoint printable_size;
  PzIPoint paper_size;
};

// Where on a page a chart goes.
struct PzPagePlacement {
  PzIPoint size;        // Twips on the paper.
  PzFPoint offset;      // Of its top left corner, in the printer's units.
  PzIPoint resolution;  // The printer's units for each inch of the chart.
};

// How a chart is to be printed.
struct PzChPrintInformation {
  static constexpr int32_t kDefaultMargin = 720;

  PzChPrintInformationRec Get() const;
  void Set(const PzChPrintInformationRec& record);

  // Nothing when the margins leave no room, or a chart that keeps its layout has no area.
  std::optional<PzPagePlacement> Place(PzIPoint chart_size, const PzPrinterPage& page) const;

  PrintSize size_mode = PrintSize::kActual;
  bool landscape = true;
  // Twips: left and top, then right and bottom.
  PzIRect margins{{kDefaultMargin, kDefaultMargin}, {kDefaultMargin, kDefaultMargin}};
  PzHostFlag centre_horizontally{PzHostFlag::kTrue};
  PzHostFlag centre_vertically{PzHostFlag::kTrue};
  int16_t reserved = 0;
  PzHostFlag lay_out_for_page;
};

}  // namespace pz
