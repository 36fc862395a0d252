#pragma once

#include "ui/controls/menu_picker.h"

namespace pz {

// Offers every style and pattern of a brush, as one index.
class CPatternPicker final : public PzMenuPicker {
 public:
  static constexpr int kNone = 0;
  static constexpr int kSolid = 1;
  static constexpr int kFirstPattern = 2;
  static constexpr int kFirstHatch = 20;
  // The menu's command for index 0.
  static constexpr int kFirstCommand = 2000;

  // A pattern beyond its range is reduced as drawing reduces it.
  static int IndexOf(const PzBrushRec& brush);

  int GetPattern() const { return index_; }
  // Tells the dialog, as the user's choice does.
  void SetPattern(int index);

  // Takes the style and the pattern, without telling the dialog.
  void SetBrush(const PzBrushRec& brush);
  // Writes the style, and the pattern if that style has one. A brush that is shown stays as it is.
  void GetBrush(PzBrushRec& brush) const;
  // Those of the swatches.
  void SetColors(const PzColorRec& foreground, const PzColorRec& background);

 private:
  std::vector<std::vector<int>> MenuColumns() const override;
  SIZE MeasureMenuItem(int, bool) const override { return {6, 20}; }
  int MenuHeight() const override { return 60; }
  void DrawMenuItem(const MenuItem& item) const override;
  void DrawFace(HDC dc, const RECT& rect) const override { DrawSwatch(dc, rect, index_); }
  void OnPicked(int command) override { SetPattern(command - kFirstCommand); }

  PzOwnedBrush MakeBrush(int index) const;
  void DrawSwatch(HDC dc, const RECT& rect, int index) const;

  int index_ = kNone;
  COLORREF foreground_ = RGB(255, 255, 255);
  COLORREF background_ = RGB(0, 0, 0);
};

}  // namespace pz
