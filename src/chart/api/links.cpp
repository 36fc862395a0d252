/*
 * Connects a chart to a data source, described by two texts or reached through a host's cell
 * function, and reads, updates or drops that link. Both setters test the kind before they look up
 * the handle, then wrap the source and pass it to SetLink. Reading works without a link too: it
 * gives empty texts, kInactive and not connected.
 */
#include "pzchart/links.h"

#include "chart/api/export_guards.h"

using namespace pz;

namespace {

// Must come before each LinkKind{kind}, so that no number outside this range becomes a link kind.
bool IsLinkKind(int16_t kind) { return kind >= PZCH_LINK_INACTIVE && kind <= PZCH_LINK_RESHAPE; }

// A null text becomes an empty one, so a source is made with two real strings.
PzRef<PzString> LinkText(const char* text) { return MakeRef<PzString>(text ? text : ""); }

}  // namespace

PzChResult PZCH_CALL PzChSetSsLinkProperties(PzChHandle handle, const char* first_text,
                                             const char* second_text, int16_t kind) {
  if (!IsLinkKind(kind)) return PZCH_E_INVALID_ARGUMENT;
  return WithChart(handle, [&](PzChart& chart) {
    const auto source = MakeRef<PzDataSourceSsLink>(LinkText(first_text), LinkText(second_text));
    return chart.SetLink(source, LinkKind{kind});
  });
}

PzChResult PZCH_CALL PzChGetSsLinkProperties(PzChHandle handle, char* first_text,
                                             int16_t first_size, char* second_text,
                                             int16_t second_size, int16_t* kind,
                                             PzChFlag* connected) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(kind, connected));
    const PzDataSource* source = chart.GetLink() ? chart.GetLink()->GetSource() : nullptr;
    // Serves as both texts when there is no source, and has to live until they are formatted
    // below.
    const PzString empty;
    const PzString* first = source ? source->GetFirstText() : &empty;
    const PzString* second = source ? source->GetSecondText() : &empty;
    // This is a source without texts, not a missing source; it is answered before an output is
    // written.
    if (!first || !second) return PzError::kNotDone;

    *kind = static_cast<int16_t>(source ? chart.GetLink()->GetKind() : LinkKind::kInactive);
    *connected = HostTruth(source && source->IsInitialized());
    // The kind and the connection are already written if a text fails here.
    return FirstError(first->FormatToBuffer(HostBuffer(first_text, first_size)),
                      second->FormatToBuffer(HostBuffer(second_text, second_size)));
  });
}

PzChResult PZCH_CALL PzChNewLink(PzChHandle handle, PzChCellProc cells, intptr_t reserved,
                                 int16_t kind, PzChLinkId user_data) {
  if (!cells || reserved != 0 || !IsLinkKind(kind)) return PZCH_E_INVALID_ARGUMENT;
  return WithChart(handle, [&](PzChart& chart) {
    return chart.SetLink(MakeRef<PzDataSourceCallBack>(cells, user_data), LinkKind{kind});
  });
}

PzChResult PZCH_CALL PzChDeleteLink(PzChHandle handle) {
  return WithChart(handle, [](PzChart& chart) { chart.DeleteLink(); });
}

PzChResult PZCH_CALL PzChUpdateLink(PzChHandle handle, int32_t update_kind,
                                    const PzChLinkUpdateRec* update) {
  return WithChart(handle, [&](PzChart& chart) { return chart.UpdateLink(update_kind, update); });
}
