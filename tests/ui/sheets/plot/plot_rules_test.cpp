/*
 * Checks the tables and rules behind the plot sheet without opening a window: which chart types
 * enable an option or a tab, and whether the chart model accepts each series type the tables
 * offer.
 */
#include "ui/sheets/plot/plot_rules.h"

#include <gtest/gtest.h>

#include "pzchart.h"
#include "resources/plot_sheet_ids.h"
#include "ui/sheets/type_tables.h"

namespace pz::test {
namespace {

using Codes = std::vector<int>;

// The codes of the chart types for which the rules enable `id`.
Codes TypesEnabling(int id, const std::function<PzEnablings(ChartType)>& rules) {
  // Codes are tried in rising order, so the result can be compared directly with a sorted list.
  Codes codes;
  for (int16_t code = 0; code < kChartTypeCount; ++code) {
    for (const PzEnabling& rule : rules(ChartType{code})) {
      if (rule.id == id && rule.enabled) codes.push_back(code);
    }
  }
  return codes;
}

TEST(PlotRules, OfferAnOptionToTheTypesThatUseIt) {
  const std::pair<int, Codes> kCases[] = {
      {IDC_OPTIONS_BAR_GAP, {1, 9, 10, 11, 12, 20, 21, 22}},
      {IDC_OPTIONS_X_GAP, {0, 1, 8, 9, 10, 11, 12, 20, 21, 22}},
      {IDC_OPTIONS_Z_GAP, {0, 2, 4, 6, 8, 23}},
      {IDC_OPTIONS_STARTING_ANGLE, {13, 14, 15, 17, 18}},
      {IDC_OPTIONS_SCALE_ANGLE, {17, 18}},
      {IDC_OPTIONS_PIE_THICKNESS, {13, 15}},
      {IDC_OPTIONS_BY_AREA, {19}},
  };
  for (const auto& [id, codes] : kCases) {
    // The option rules also take a weighting; the lambda fixes it to none so that both rule sets
    // fit the same signature.
    const auto rules = [](ChartType type) { return OptionsPageRules(type, PZCH_WEIGHT_NONE); };
    EXPECT_EQ(TypesEnabling(id, rules), codes) << id;
  }
  EXPECT_EQ(TypesEnabling(IDS_TAB_3D_LIGHTS, PlotTabRules),
            (Codes{0, 2, 4, 6, 8, 10, 12, 13, 15, 22, 23, 25}));
}

TEST(TypeTables, OfferWhatTheModelAccepts) {
  for (const PzChartTypeRow& chart : PzChartTypeTable()) {
    EXPECT_TRUE(PzSeriesTypeFindRow(chart.type, DefaultSeriesType(chart.type))) << chart.name;
    for (const PzSeriesTypeRow& row : PzSeriesTypeTable(chart.type)) {
      // An accepted type comes back unchanged, so any other result means that the table offers a
      // type the model turns down.
      EXPECT_EQ(ValidateSeriesType(chart.type, row.type, SeriesType::kDefault), row.type)
          << row.name;
      EXPECT_EQ(row.values_per_point, GetSeriesTraits(row.type).values_per_point) << row.name;
    }
  }
  // A bar chart offers no bubble series, so the pair yields 0 values per point and not the
  // bubble's own count.
  EXPECT_EQ(PzSeriesTypeValuesPerPoint(ChartType::kBar2d, SeriesType::kBubble), 0);
  EXPECT_FALSE(PzChartTypeHasValueAxis(ChartType{27}, PZCH_AXIS_Y));
}

}  // namespace
}  // namespace pz::test
