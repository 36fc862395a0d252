#pragma once

#include "ui/controls/menu_picker.h"

namespace pz {

// Offers 63 colours, the system's dialog for any other, and perhaps "automatic".
class CColorPicker final : public PzMenuPicker {
 public:
  // The flag of a colour that the chart is to choose.
  static constexpr uint8_t kAutomaticFlag = 255;

  static constexpr int kColumns = 7;
  static constexpr int kRows = 9;
  // The menu's commands: one in each column for the two rows of text, then the cells row by row.
  static constexpr int kFirstAutomatic = 1001;
  static constexpr int kFirstCustom = kFirstAutomatic + kColumns;
  static constexpr int kFirstCell = kFirstCustom + kColumns;

  explicit CColorPicker(bool automatic_row = false) : automatic_row_(automatic_row) {}

  const PzColorRec& GetColor() const { return color_; }
  // Both work without a window. The second also tells the dialog, as the user's choice does.
  void ShowColor(const PzColorRec& color);
  void SetColor(const PzColorRec& color);

 private:
  void OnAttached() override;
  std::vector<std::vector<int>> MenuColumns() const override;
  SIZE MeasureMenuItem(int command, bool last_column) const override;
  int MenuHeight() const override;
  void DrawMenuItem(const MenuItem& item) const override;
  void DrawFace(HDC dc, const RECT& rect) const override;
  void OnPicked(int command) override;

  void DrawTextRow(const MenuItem& item) const;

  bool automatic_row_;
  PzColorRec color_{};
};

}  // namespace pz
