#pragma once

#include <memory>

#include "foundation/collections/list.h"
#include "model/data/data_link.h"
#include "model/sections/legend.h"
#include "model/sections/plot.h"
#include "model/sections/text_section.h"
#include "model/series/series.h"

namespace pz {

// Hosts and files may hold any number; those not named paint directly.
enum class DrawMode : int16_t { kDirect, kBuffered };

// The settings of a chart that need no more than storing.
struct PzChartOptions {
  PzHostFlag allow_dynamic_rotation{PzHostFlag::kTrue};
  PzHostFlag allow_selections{PzHostFlag::kTrue};
  PzHostFlag allow_series_selection{PzHostFlag::kTrue};
  PzHostFlag allow_user_changes{PzHostFlag::kTrue};
  PzHostFlag repaint{PzHostFlag::kTrue};
  TextLengthType text_length_type = TextLengthType::kDesign;
  DrawMode draw_mode = DrawMode::kDirect;
};

// The hold on a link that the charts which share their data have in common. When the last one lets
// go, an update that is running stops.
struct PzLinkLease final : PzCounted {
  explicit PzLinkLease(PzRef<PzChSsLink> leased) : link(std::move(leased)) {}
  ~PzLinkLease() override { link->Unlink(); }

  const PzRef<PzChSsLink> link;
};

// All that a chart file holds. A load or a copy builds a new one aside, so that the chart stays as
// it was when that fails.
struct PzChartContents {
  // With sections and series of its own; null when something cannot be copied. Without `share_data`
  // it has its own grid too, and its own link, not yet connected, if that is one to store.
  std::unique_ptr<PzChartContents> Duplicate(bool share_data) const;
  void Members(PzArchive& archive);

  PzChSsLink* GetLink() const { return lease ? lease->link.Get() : nullptr; }
  PzChSsLink* GetStoredLink() const;
  void SetLink(PzRef<PzChSsLink> link);
  // In the order of the layout.
  std::array<PzChartSection*, 4> Sections() const {
    return {title.Get(), footnote.Get(), legend.Get(), plot.Get()};
  }

  ChartType type = ChartType::kBar2d;
  PzRef<PzDataGrid> grid;
  bool series_in_rows = false;
  PzRef<PzLinkLease> lease;
  PzArrayOf<PzSeries> series;  // By data column.

  PzFRect frame;
  PzEmbedded<PzBackdrop> backdrop;
  PzRef<PzChartTitle> title;
  PzRef<PzChartFootnote> footnote;
  PzRef<PzChartLegend> legend;
  PzRef<PzChartPlot> plot;
  float rotation_base = 0;  // Degrees; what the plot's view lacks of the rotation.
  PzChartOptions options;

  // Only files have a use for these two.
  PzRef<PzList> spare_list = MakeRef<PzList>(PzValue::ClassRecord());
  int16_t reserved = 1;
};

}  // namespace pz
