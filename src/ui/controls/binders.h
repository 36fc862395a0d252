// A binder attaches our own controls to a page's combo boxes, and exchanges a whole colour, pen or
// brush with them. It is a member of its page, which calls `Exchange` from `DoDataExchange` and
// `UpdateDependents` from `UpdateControls`. An id of 0 leaves a control out.
#pragma once

#include "ui/controls/color_picker.h"
#include "ui/controls/line_combos.h"
#include "ui/controls/pattern_picker.h"
#include "ui/framework/tab_dialog.h"

namespace pz {

class PzColorBinder {
 public:
  PzColorBinder(CTabDlg& page, int color_id, bool automatic_row = false)
      : page_(page), color_id_(color_id), picker_(automatic_row) {}
  virtual ~PzColorBinder() = default;

  // The first exchange does this too.
  virtual void CreateControls() { picker_.Attach(page_.Item(color_id_)); }
  virtual void Exchange(PzDlgExchange& form);
  // This, `ExchangePen` and `ExchangeBrush` do that for a record that is edited in place.
  void ExchangeColor(PzDlgExchange& form, PzColorRec& color);

  // As of the last exchange.
  const PzColorRec& GetColor() const { return color_; }
  // The picker shows it at once.
  void SetColor(const PzColorRec& color);
  // What the picker shows, saved or not.
  const PzColorRec& GetShownColor() const { return picker_.GetColor(); }

 protected:
  CTabDlg& page_;

 private:
  const int color_id_;
  PzColorRec color_{};
  CColorPicker picker_;
};

class PzLineBinder final : public PzColorBinder {
 public:
  struct Ids {
    int color = 0;
    int width = 0;
    int style = 0;
    int join = 0;  // These two are plain combo boxes, which the binder fills.
    int cap = 0;
  };

  PzLineBinder(CTabDlg& page, Ids ids, bool automatic_row = false,
               PzLineStyleCombo::Styles styles = PzLineStyleCombo::Styles::kAll)
      : PzColorBinder(page, ids.color, automatic_row), ids_(ids), style_combo_(styles) {}

  void SetPen(const PzPenRec& pen);
  // Writes only the fields that have a control.
  void GetPen(PzPenRec& pen) const;
  void ExchangePen(PzDlgExchange& form, PzPenRec& pen);

  void CreateControls() override;
  void Exchange(PzDlgExchange& form) override;
  // The other controls are enabled while the style's is, and is not "none". The samples take the
  // colour.
  void UpdateDependents();
  bool IsNone() const;

 private:
  const Ids ids_;
  int16_t style_ = 0;
  int16_t join_ = 0;
  int16_t cap_ = 0;
  float width_ = 0;
  PzLineWidthCombo width_combo_;
  PzLineStyleCombo style_combo_;
};

class PzFillBinder final : public PzColorBinder {
 public:
  struct Ids {
    int foreground = 0;
    int pattern = 0;
    int background = 0;
  };

  // Only the foreground can be automatic.
  PzFillBinder(CTabDlg& page, Ids ids, bool automatic_row = false)
      : PzColorBinder(page, ids.foreground, automatic_row),
        ids_(ids),
        background_(page, ids.background) {}

  void SetBrush(const PzBrushRec& brush);
  // Writes only the fields that have a control.
  void GetBrush(PzBrushRec& brush) const;
  void ExchangeBrush(PzDlgExchange& form, PzBrushRec& brush);

  void CreateControls() override;
  void Exchange(PzDlgExchange& form) override;
  // The colours are enabled while the pattern is, and is not "none". The swatches take them.
  void UpdateDependents();
  bool IsNone() const { return pattern_picker_.GetPattern() == CPatternPicker::kNone; }

 private:
  const Ids ids_;
  PzBrushRec brush_{};  // Its colours are not used.
  PzColorBinder background_;
  CPatternPicker pattern_picker_;
};

}  // namespace pz
