/*
 * Selects a part of a chart, starts editing the selection, and tells a host which part is selected
 * or lies at a point. A part travels as a kind and four indices, which PzChartPart translates with
 * FromHost and ToHost. The three queries end in AnswerPart and differ in where their selection
 * comes from.
 */
#include "pzchart/parts.h"

#include "chart/api/export_guards.h"

using namespace pz;

namespace {

// A null `selection` means that nothing is selected or hit. Null outputs are refused before that
// is considered, and either error leaves the outputs unwritten.
PzError AnswerPart(const PzSelection* selection, int16_t* kind,
                   const std::array<int16_t*, 4>& indices) {
  PZ_TRY(Require(kind, indices[0], indices[1], indices[2], indices[3]));
  if (!selection) return PzError::kNotPresent;
  // The cast is unchecked and relies on a selection that comes here being a PzChartItemSelection.
  const PzChartPart& part = static_cast<const PzChartItemSelection*>(selection)->GetPart();
  const PzChartPart::HostIndices numbers = part.ToHost();
  for (size_t i = 0; i < indices.size(); ++i) *indices[i] = numbers[i];
  return Answer(kind, part.kind);
}

}  // namespace

PzChResult PZCH_CALL PzChSelectPart(PzChHandle handle, int16_t kind, int16_t index1, int16_t index2,
                                    int16_t index3, int16_t index4) {
  return WithChart(handle, [&](PzChart& chart) {
    // Has to precede the cast to PartKind below.
    if (kind < 0 || kind >= kPartKindCount) return PzError::kInvalidArgument;
    const auto selection = PzCreatePartSelection(
        chart, PzChartPart::FromHost(PartKind{kind}, {index1, index2, index3, index4}));
    // A missing target is the error that hosts learn of; the answer of Select is dropped.
    PZ_TRY(selection->CheckTarget());
    IgnoreError(selection->Select());
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChActivateSelection(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) {
    return chart.GetSelection() ? chart.GetSelection()->BeginEdit() : PzError::kNotAllowed;
  });
}

PzChResult PZCH_CALL PzChGetSelectedPart(PzChHandle handle, int16_t* kind, int16_t* index1,
                                         int16_t* index2, int16_t* index3, int16_t* index4) {
  return WithChart(handle, [&](PzChart& chart) {
    return AnswerPart(chart.GetSelection(), kind, {index1, index2, index3, index4});
  });
}

PzChResult PZCH_CALL PzChPointToChartPart(PzChHandle handle, const PzIPointRec* point,
                                          int16_t* kind, int16_t* index1, int16_t* index2,
                                          int16_t* index3, int16_t* index4) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(point));
    // The temporary that HitTest returns lives until AnswerPart is done, so the bare pointer stays
    // good.
    return AnswerPart(chart.HitTest({point->x, point->y}).Get(), kind,
                      {index1, index2, index3, index4});
  });
}

PzChResult PZCH_CALL PzChTwipsToChartPart(PzChHandle handle, int32_t x, int32_t y, int16_t* kind,
                                          int16_t* index1, int16_t* index2, int16_t* index3,
                                          int16_t* index4) {
  return WithChart(handle, [&](PzChart& chart) {
    const PzFPoint from_top = ToFPoint({x, y});
    // The host's y runs down from the top edge: in a frame whose top is 6000, a y of 1000 becomes
    // 5000.
    const PzIPoint point = chart.TwipsToDevice({from_top.x, chart.GetFrame().max.y - from_top.y});
    return AnswerPart(chart.HitTest(point).Get(), kind, {index1, index2, index3, index4});
  });
}
