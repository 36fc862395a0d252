/*
 * Edits a backdrop record in place, with one exchange step each for the shadow, the fill, the
 * picture and the frame, run for loading and saving alike. A length goes into the record only if
 * it differs from the one shown, and the fill colours only if the brush or the style has changed,
 * so values that the page cannot show in full survive an untouched page. UpdateControls then reads
 * the record, not the controls, to decide what is enabled.
 */
#include "ui/sheets/backdrop_page.h"

#include <algorithm>
#include <cstring>

#include "pzchart/parts.h"
#include "resources/sheets_ids.h"
#include "ui/framework/field_exchange.h"

namespace pz {
namespace {

constexpr PzLengthFormat kFinePoints{LengthUnit::kPoints, 2, LengthUnit::kPoints};
constexpr float kLongestShown = 1440;
constexpr PzDlgRange kFrameWidths{0, 72};
constexpr PzDlgRange kShadowOffsets{-72, 72};

// A picture cannot be drawn on a label that stands in space.
bool AllowsPictures(const PzChTabDlgMgr& sheet) {
  // Only the kind matters here, so the one variable receives all four indices.
  int16_t kind = PZCH_PART_CHART, index;
  PzChGetSelectedPart(sheet.GetChart(), &kind, &index, &index, &index, &index);
  const bool is_round =
      sheet.GetChartType() == ChartType::kPie3d || sheet.GetChartType() == ChartType::kDoughnut3d;
  // A point label of a 3D pie or doughnut does not count as standing in space and may have a
  // picture; the same label on 3D bars may not.
  const bool in_space = kind == PZCH_PART_AXIS_LABEL || kind == PZCH_PART_AXIS_TITLE ||
                        (kind == PZCH_PART_POINT_LABEL && !is_round);
  return !(sheet.Is3d() && in_space);
}

// What the user has made of a length that is in use.
std::optional<float> EditedLength(PzDlgExchange& form, int id, float shown, bool in_use,
                                  PzDlgRange range) {
  // On saving, a length that is not in use is not read at all, so whatever stands in its edit
  // cannot hold the page up. The result is empty when the edit gives back the length shown, which
  // tells the caller to keep its own value.
  float length = shown;
  if (form.IsLoading() || in_use) PzDlgExchangeLength(form, id, length, kFinePoints, range);
  return length != shown ? std::optional(length) : std::nullopt;
}

}  // namespace

// The page keeps references into the copy, which must outlive it. Whether pictures are allowed is
// settled once, from the part that is selected at this moment.
PzChBackdropTabDlg::PzChBackdropTabDlg(PzChTabDlgMgr& sheet, PzBackdropCopy& backdrop)
    : PzPictureTabDlg(sheet, IDD_BACKDROP_PAGE, backdrop.Get()->fill.picture),
      backdrop_(*backdrop.Get()),
      allows_pictures_(AllowsPictures(sheet)),
      fill_(*this, {IDC_FILL_COLOR, IDC_FILL_PATTERN, IDC_FILL_SECOND_COLOR}),
      frame_color_(*this, IDC_FRAME_COLOR) {
  WatchControls({IDC_NO_FILL, IDC_FILL_WITH_BRUSH, IDC_FILL_WITH_GRADIENT, IDC_FILL_PATTERN,
                 IDC_FILL_COLOR, IDC_FILL_SECOND_COLOR, IDC_FRAME_STYLE});
  WatchSwitch(IDC_SHADOW, IDC_SHADOW_OFFSET);
}

// What cannot be refused comes first, so that the controls follow it even when a length is.
void PzChBackdropTabDlg::DoDataExchange(PzDlgExchange& form) {
  bool shadow = backdrop_.shadow.style != PZCH_SHADOW_NONE;
  form.Check(IDC_SHADOW, shadow);
  backdrop_.shadow.style = shadow ? PZCH_SHADOW_DROP : PZCH_SHADOW_NONE;
  ExchangeFill(form);
  ExchangePicture(form);
  form.CheckRadio({IDC_PICTURE_ACTUAL_SIZE, IDC_PICTURE_BEST_FIT, IDC_PICTURE_STRETCH,
                   IDC_PICTURE_TILE, IDC_PICTURE_CROP},
                  backdrop_.fill.picture.placement);
  ExchangeFrame(form);
  ExchangeShadow(form);
}

void PzChBackdropTabDlg::ExchangeFrame(PzDlgExchange& form) {
  PzFrameRec& frame = backdrop_.frame;
  form.Choice(IDC_FRAME_STYLE, frame.style, IDS_FRAME_STYLES);
  frame_color_.ExchangeColor(form, frame.color);
  const float shown = std::clamp(frame.width, 0.f, kLongestShown);
  const bool in_use = frame.style != PZCH_FRAME_NONE;
  // A width of 2000 is shown as 1440; while the edit still gives 1440, the record keeps 2000.
  frame.width =
      EditedLength(form, IDC_FRAME_WIDTH, shown, in_use, kFrameWidths).value_or(frame.width);
}

void PzChBackdropTabDlg::ExchangeShadow(PzDlgExchange& form) {
  PzShadowRec& shadow = backdrop_.shadow;
  // One edit stands for two offsets. With 3 and 5 it shows 5, and the pair stays as it is until
  // another length is entered, which then goes into both.
  const float shown =
      std::clamp(std::max(shadow.offset_x, shadow.offset_y), -kLongestShown, kLongestShown);
  const bool in_use = shadow.style != PZCH_SHADOW_NONE;
  if (const auto offset = EditedLength(form, IDC_SHADOW_OFFSET, shown, in_use, kShadowOffsets)) {
    shadow.offset_x = shadow.offset_y = *offset;
  }
}

void PzChBackdropTabDlg::ExchangeFill(PzDlgExchange& form) {
  PzFillRec& fill = backdrop_.fill;
  if (form.IsLoading()) {
    shown_brush_ = fill.brush;
    // For a gradient the pickers show its two colours, but the pattern is still the brush's.
    if (fill.style == PZCH_FILL_GRADIENT) {
      shown_brush_.foreground = fill.gradient.from;
      shown_brush_.background = fill.gradient.to;
    }
    fill_.SetBrush(shown_brush_);
  }
  // This must be read before the radio buttons are exchanged, since they write the style.
  const int16_t old_style = fill.style;
  form.CheckRadio({IDC_NO_FILL, IDC_FILL_WITH_BRUSH, IDC_FILL_WITH_GRADIENT}, fill.style);
  form.Choice(IDC_GRADIENT_STYLE, fill.gradient.style, IDS_GRADIENT_STYLES);
  fill_.Exchange(form);

  // Starting from what was shown leaves any member that the binder does not set equal in the
  // comparison. When nothing has changed, the brush and the gradient keep their separate colours;
  // otherwise both take the pair shown, so that a switch between the two styles carries the
  // colours over.
  PzBrushRec brush = shown_brush_;
  fill_.GetBrush(brush);
  if (fill.style == old_style && std::memcmp(&brush, &shown_brush_, sizeof brush) == 0) return;
  fill.brush = shown_brush_ = brush;
  fill.gradient.from = brush.foreground;
  fill.gradient.to = brush.background;
}

void PzChBackdropTabDlg::UpdateControls() {
  const PzFillRec& fill = backdrop_.fill;
  UpdatePictureControls(allows_pictures_, {IDC_PICTURE_ACTUAL_SIZE, IDC_PICTURE_BEST_FIT,
                                           IDC_PICTURE_STRETCH, IDC_PICTURE_CROP});
  // Tiling is missing from the list above because it has a further condition: a metafile is not
  // tiled.
  EnableDlgItems(fill.picture.kind != PZCH_PICTURE_METAFILE, IDC_PICTURE_CLEAR, {IDC_PICTURE_TILE});

  const bool gradient = fill.style == PZCH_FILL_GRADIENT;
  EnableDlgItem(IDC_FILL_PATTERN, fill.style == PZCH_FILL_BRUSH);
  EnableDlgItem(IDC_GRADIENT_STYLE, gradient);
  // The binder would disable the colours for a moment, and so move the focus on.
  if (!gradient) fill_.UpdateDependents();
  if (gradient) EnableDlgItems(true, IDC_GRADIENT_STYLE, {IDC_FILL_COLOR, IDC_FILL_SECOND_COLOR});

  EnableDlgItems(backdrop_.frame.style != PZCH_FRAME_NONE, IDC_FRAME_STYLE,
                 {IDC_FRAME_WIDTH, IDC_FRAME_COLOR});
  EnableDlgItem(IDC_SHADOW_OFFSET, backdrop_.shadow.style != PZCH_SHADOW_NONE);
}

}  // namespace pz
