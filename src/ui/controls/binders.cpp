/*
 * Moves colours, pens and brushes between records and the controls of a page. A binder keeps its
 * own copy of the values: a loading exchange sends the copy to the controls, and a saving one
 * reads it back. The in-place variants set the copy before that exchange and write the record
 * after it. UpdateDependents goes by what the controls show now, not by the saved copy.
 */
#include "ui/controls/binders.h"

#include "resources/dialogs_ids.h"

namespace pz {

void PzColorBinder::Exchange(PzDlgExchange& form) {
  if (form.IsLoading()) {
    // The call is virtual, so loading a pen or a brush attaches its other controls here too,
    // before the derived Exchange fills them.
    CreateControls();
    picker_.ShowColor(color_);
  }
  if (form.IsSaving()) color_ = picker_.GetColor();
}

void PzColorBinder::SetColor(const PzColorRec& color) {
  color_ = color;
  picker_.ShowColor(color);
}

void PzColorBinder::ExchangeColor(PzDlgExchange& form, PzColorRec& color) {
  if (form.IsLoading()) SetColor(color);
  Exchange(form);
  if (form.IsSaving()) color = GetColor();
}

// The picker shows the new colour at once; the style, join, cap and width reach their controls at
// the next loading exchange.
void PzLineBinder::SetPen(const PzPenRec& pen) {
  SetColor(pen.color);
  style_ = pen.style;
  join_ = pen.join;
  cap_ = pen.cap;
  width_ = pen.width;
}

void PzLineBinder::GetPen(PzPenRec& pen) const {
  if (ids_.color) pen.color = GetColor();
  if (ids_.style) pen.style = style_;
  if (ids_.join) pen.join = join_;
  if (ids_.cap) pen.cap = cap_;
  if (ids_.width) pen.width = width_;
}

void PzLineBinder::ExchangePen(PzDlgExchange& form, PzPenRec& pen) {
  if (form.IsLoading()) SetPen(pen);
  Exchange(form);
  if (form.IsSaving()) GetPen(pen);
}

void PzLineBinder::CreateControls() {
  PzColorBinder::CreateControls();
  width_combo_.Attach(page_.Item(ids_.width));
  style_combo_.Attach(page_.Item(ids_.style));
}

void PzLineBinder::Exchange(PzDlgExchange& form) {
  PzColorBinder::Exchange(form);
  // The width goes through its combo and not through Choice, because a row's index is not always
  // its width and the combo can hold a width that is not listed.
  if (form.IsLoading()) width_combo_.SetWidth(width_);
  if (form.IsSaving()) width_ = width_combo_.GetWidth();
  form.Choice(ids_.style, style_);
  form.Choice(ids_.join, join_, IDS_PEN_JOINS);
  form.Choice(ids_.cap, cap_, IDS_PEN_CAPS);
}

void PzLineBinder::UpdateDependents() {
  page_.EnableDlgItems(!IsNone(), ids_.style, {ids_.color, ids_.width, ids_.join, ids_.cap});
  width_combo_.SetLineColor(GetShownColor());
  style_combo_.SetLineColor(GetShownColor());
}

bool PzLineBinder::IsNone() const {
  // Before the style combo is attached, the stored style answers. Afterwards the selected row
  // does, since its index is the pen style.
  return (style_combo_ ? PzItemList(style_combo_).Selection() : style_) == PZCH_PEN_NONE;
}

// The colours go to the two colour binders, and GetBrush reads them from there; from brush_ it
// takes the style and the pattern.
void PzFillBinder::SetBrush(const PzBrushRec& brush) {
  brush_ = brush;
  SetColor(brush.foreground);
  background_.SetColor(brush.background);
  pattern_picker_.SetBrush(brush);
}

void PzFillBinder::GetBrush(PzBrushRec& brush) const {
  if (ids_.foreground) brush.foreground = GetColor();
  if (ids_.background) brush.background = background_.GetColor();
  if (ids_.pattern) {
    brush.style = brush_.style;
    brush.pattern = brush_.pattern;
  }
}

void PzFillBinder::ExchangeBrush(PzDlgExchange& form, PzBrushRec& brush) {
  if (form.IsLoading()) SetBrush(brush);
  Exchange(form);
  if (form.IsSaving()) GetBrush(brush);
}

void PzFillBinder::CreateControls() {
  PzColorBinder::CreateControls();
  background_.CreateControls();
  pattern_picker_.Attach(page_.Item(ids_.pattern));
}

void PzFillBinder::Exchange(PzDlgExchange& form) {
  PzColorBinder::Exchange(form);
  background_.Exchange(form);
  if (form.IsLoading()) pattern_picker_.SetBrush(brush_);
  if (form.IsSaving()) pattern_picker_.GetBrush(brush_);
}

void PzFillBinder::UpdateDependents() {
  page_.EnableDlgItems(!IsNone(), ids_.pattern, {ids_.foreground, ids_.background});
  // The swatches follow the colours on show, so a new choice appears in them before it is saved.
  pattern_picker_.SetColors(GetShownColor(), background_.GetShownColor());
}

}  // namespace pz
