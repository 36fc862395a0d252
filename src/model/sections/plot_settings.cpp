/*
 * Archives a slab as thickness, brush, pen, and gives new plots a thick white base and walls
 * without thickness.
 */
#include "model/sections/plot_settings.h"

namespace pz {
namespace {

constexpr float kBaseHeight = 360;

}  // namespace

void PzPlotSlab::Members(PzArchive& archive) {
  archive.Float(thickness);
  archive.Value(brush, pen);
}

PzPlotSettings::PzPlotSettings()
    : base{kBaseHeight, PzBrush(kWhite), PzPen(kBlack)}, wall{0, PzDefaultBrush, PzPen(kBlack)} {}

}  // namespace pz
