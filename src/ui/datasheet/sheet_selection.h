#pragma once

#include "ui/datasheet/sheet_view.h"

namespace pz {

class PzDgvCellEdit;

// The data sheet's current item, with its editor while one is open. Whatever ends an edit stores
// it, except `CancelEdit`.
class PzDgvSelection : public PzRecorded<PzDgvSelection, PzSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzDgvSelection"};

  // A cell selection or a label selection, as the place says.
  static PzRef<PzDgvSelection> Make(PzDgView& view, PzSheetPlace place);
  PzDgvSelection(PzDgView* view = nullptr, PzSheetPlace place = {});
  ~PzDgvSelection() override;

  PzSheetPlace Place() const { return place_; }
  bool HasFrame() const;

  // Scrolls the item into view. Selecting it again while it is edited ends the edit.
  PzError Select() override;
  // The view's paint draws the frame; these only ask for one.
  void Show() override;
  void Hide() override { Show(); }
  void OnKeyDown(int key) override;

  PzError BeginEdit() override;
  // Replaces the value by a printable character, or adds it to what is being typed.
  void BeginEditWithChar(const std::string& character);
  PzError FinishEdit() override;
  void CancelEdit();
  // Makes the editor follow its item.
  void PlaceEditor();
  // The editor has lost the focus. It stays open, out of sight, until the view gets the focus back.
  void ParkEditor();

  // One item's text, or the editor's own commands while it is open.
  PzError Cut() override;
  PzError Copy() override;
  PzError Clear() override;
  PzError Paste() override;

 protected:
  PzDgView& View() const { return static_cast<PzDgView&>(*GetWindow()); }

 private:
  // The class of what is typed or pasted here.
  virtual const PzClassRecord& ValueClass() const = 0;
  // Where a key other than an arrow or Tab leads.
  virtual std::optional<PzSheetPlace> JumpFor(int key) const = 0;
  // Whether a step against the edge of the sheet ends an edit.
  virtual bool StopsAtEdge(PzIPoint step) const = 0;

  std::optional<PzIPoint> StepFor(int key) const;
  bool CreateEditor();
  void ReloadEditor();
  void FocusEditor();
  void StoreEditorValue();
  bool PassToEditor(UINT message);

  PzSheetPlace place_;
  PzRef<PzDgvCellEdit> editor_;
};

class PzDgvCellSelection final : public PzRecorded<PzDgvCellSelection, PzDgvSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzDgvCellSelection"};
  using PzRecorded::PzRecorded;

 private:
  const PzClassRecord& ValueClass() const override;
  std::optional<PzSheetPlace> JumpFor(int key) const override;
  bool StopsAtEdge(PzIPoint step) const override { return step.x + step.y > 0; }
};

class PzDgvLabelSelection final : public PzRecorded<PzDgvLabelSelection, PzDgvSelection> {
 public:
  static constexpr PzClassInfo kClass{"PzDgvLabelSelection"};
  using PzRecorded::PzRecorded;

  HBRUSH CtlColor(HDC dc, HWND control) override;

 private:
  const PzClassRecord& ValueClass() const override;
  std::optional<PzSheetPlace> JumpFor(int key) const override;
  bool StopsAtEdge(PzIPoint) const override { return true; }
};

}  // namespace pz
