#pragma once

#include <array>

#include "chart/selection/chart_part.h"
#include "pzchart/printing.h"

namespace pz {

class PzChart;

// A dialog reads and changes its chart through the exported functions.
struct PzDialogOwner {
  PzChWindow window = nullptr;  // The chart's, which may be null.
  PzChHandle chart = 0;
};

// What a dialog is about. Numbers count from 1; 0 is none.
struct PzDialogTarget {
  int series = 0;
  int point = 0;
  int axis = -1;  // An AxisId, or -1.
  int level = 0;
  int label = 0;
};

struct PzPrintSheetResult {
  bool confirmed = false;
  bool print_requested = false;
  int copies = 1;
};

// How the chart reaches the user interface, which lies above it. The library fills the table when
// it starts. All dialogs are modal, and an operation whose entry is empty answers kNotDone.
struct ChartUiDLL {
  using Sheet = void (*)(const PzDialogOwner&, const PzDialogTarget&, StartPage);
  // Presets its lists from the target, and stores the choice there. False when there was none.
  using Chooser = bool (*)(const PzDialogOwner&, PzDialogTarget&);

  static ChartUiDLL& Table();

  Sheet& SheetOf(PartKind kind) { return sheets[static_cast<size_t>(kind)]; }

  std::array<Sheet, kPartKindCount> sheets{};
  Chooser select_axis = nullptr;
  Chooser select_axis_label = nullptr;
  Chooser select_series = nullptr;
  Chooser select_data_point = nullptr;
  PzPrintSheetResult (*print_sheet)(const PzDialogOwner&, PzChPrintInformationRec&) = nullptr;

  // The point is in client pixels; with a coordinate of -1, the window's centre.
  void (*format_menu)(PzChart&, PzIPoint) = nullptr;
  void (*about_box)(const PzDialogOwner&) = nullptr;
  // False when the dialog ended with neither OK nor Cancel.
  bool (*data_sheet)(PzChart&) = nullptr;
};

inline ChartUiDLL& ChartUiDLL::Table() {
  static constinit ChartUiDLL table;
  return table;
}

}  // namespace pz
