// The pages that only the series sheet has. They edit its working copy in place.
#pragma once

#include <array>
#include <deque>

#include "pzchart/series.h"
#include "ui/controls/binders.h"
#include "ui/sheets/series/series_type_info.h"

namespace pz {

struct PzSeriesOptions {
  static constexpr int16_t kLeastSmoothingFactor = 2;
  static constexpr int16_t kMostSmoothingFactor = 50;

  PzChFlag hidden = 0;
  PzChFlag excluded = 0;
  PzChFlag secondary_axis = 0;
  int16_t bar_sides = 4;
  float bar_top_ratio = 1;
  int16_t smoothing = PZCH_SMOOTHING_NONE;
  int16_t smoothing_factor = kLeastSmoothingFactor;
  PzColorRec gain_color{};
  PzColorRec loss_color{};
};

// A line that may be switched off.
struct PzSwitchedLine {
  alignas(float) PzPenRec pen{};
  PzChFlag shown = 0;
};

struct PzStatLineSettings {
  static constexpr int16_t BitOf(size_t line) { return static_cast<int16_t>(1 << line); }

  int16_t shown = 0;                // PZCH_STAT_ bits,
  std::array<int16_t, 5> styles{};  // and a pen style for each.
  alignas(float) PzPenRec pen{};    // Only its colour and its width.
};

class PzChSeriesOptionsTabDlg final : public CTabDlg {
 public:
  PzChSeriesOptionsTabDlg(PzTabSheet& sheet, const PzChSeriesTypeInfo& info,
                          PzSeriesOptions& options);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  const PzChSeriesTypeInfo& info_;
  PzSeriesOptions& options_;
  PzColorBinder gain_;
  PzColorBinder loss_;
};

// A check box, and the pen that it enables.
class PzChSwitchedLineTabDlg : public CTabDlg {
 protected:
  // Where the line cannot be switched off, the check box is hidden.
  PzChSwitchedLineTabDlg(PzTabSheet& sheet, int template_id, int switch_id, int join_id,
                         bool is_optional, PzSwitchedLine& line);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  const int switch_id_;
  const bool is_optional_;
  PzSwitchedLine& line_;
  PzLineBinder pen_;
};

class PzChLineTabDlg final : public PzChSwitchedLineTabDlg {
 public:
  PzChLineTabDlg(PzTabSheet& sheet, const PzChSeriesTypeInfo& info, PzSwitchedLine& line);
};

class PzChGuideLinesTabDlg final : public PzChSwitchedLineTabDlg {
 public:
  PzChGuideLinesTabDlg(PzTabSheet& sheet, PzSwitchedLine& line);
};

class PzChStatLinesTabDlg final : public CTabDlg {
 public:
  PzChStatLinesTabDlg(PzTabSheet& sheet, PzStatLineSettings& lines);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  PzStatLineSettings& lines_;
  PzLineBinder pen_;
  std::deque<PzLineBinder> styles_;
};

}  // namespace pz
