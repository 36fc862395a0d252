#pragma once

#include <array>
#include <string>

#include "model/chart_type.h"
#include "pzchart/axes.h"

namespace pz {

// An axis as the exported functions name it.
struct PzAxisAddress {
  static constexpr int16_t kIndex = 0;

  bool IsValueAxis() const { return id == PZCH_AXIS_Y || id == PZCH_AXIS_Y2; }
  bool IsRound() const {
    return chart_type == ChartType::kPolar || chart_type == ChartType::kRadar;
  }

  PzChHandle chart;
  ChartType chart_type;
  int16_t id;
};

// The working copy of the axis sheet, which its pages edit in place.
struct PzAxisCopy {
  struct DateStep {
    int16_t unit = PZCH_DATE_NONE;
    int16_t count = 1;
  };
  struct Crossing {
    double value = 0;
    bool is_percent = false;  // Of the axis on which it is measured.
  };

  void Load();
  void Store() const;
  // As the chart has it now, whatever has been edited.
  int16_t GetStoredType(int16_t axis_id) const;

  const PzAxisAddress axis;

  alignas(float) PzPenRec pen{};
  alignas(float) PzPenRec major_grid{};
  alignas(float) PzPenRec minor_grid{};
  float tick_length = 0;
  int16_t tick_style = PZCH_TICKS_NONE;

  bool shown = true;
  int16_t type = PZCH_SCALE_LINEAR;
  int16_t log_base = 10;
  int16_t percent_basis = 0;
  PzChFlag uniform_axes = 0;

  PzChFlag automatic = 1;
  double minimum = 0;
  double maximum = 1;
  int16_t major_divisions = 1;
  int16_t minor_divisions = 1;
  int16_t label_spacing = 1;
  int16_t tick_spacing = 1;
  PzChFlag on_ticks = 0;
  DateStep major_dates;
  DateStep minor_dates;
  PzChFlag skip_weekends = 0;
  std::array<std::string, 3> date_formats;  // By label level; empty for none.

  PzChFlag automatic_crossing = 1;
  PzChFlag crossing_only = 0;
  std::array<Crossing, 3> crossing;  // The other two only in an XYZ chart.

 private:
  void LoadCrossing();
};

}  // namespace pz
