/* Feeding a chart's data from a range of cells. A chart has one link at most; a new one replaces
 * it. */
#ifndef PZCHART_LINKS_H
#define PZCHART_LINKS_H

#include "link_records.h"

/* Links to the range of the spreadsheet component, GRDX32.OCX, that the two texts name to it.
 * `kind` is one of PZCH_LINK_. PZCH_E_NOT_DONE, and no link, when the component is missing or
 * refuses. */
PZCH_API PzChResult PZCH_CALL PzChSetSsLinkProperties(PzChHandle chart, const char* first_text,
                                                      const char* second_text, int16_t kind);
/* Empty texts and zeros without a link; PZCH_E_NOT_DONE for a link to the host's callback. */
PZCH_API PzChResult PZCH_CALL PzChGetSsLinkProperties(PzChHandle chart, char* first_text,
                                                      int16_t first_size, char* second_text,
                                                      int16_t second_size, int16_t* kind,
                                                      PzChFlag* connected);
/* Links to cells that the host hands out. `user_data` is the link's id, and `reserved` is 0. */
PZCH_API PzChResult PZCH_CALL PzChNewLink(PzChHandle chart, PzChCellProc cells, intptr_t reserved,
                                          int16_t kind, PzChLinkId user_data);
PZCH_API PzChResult PZCH_CALL PzChDeleteLink(PzChHandle chart);
/* Reads the range again for an `update_kind` of 0, 1 or 2, and raises PZCH_EVENT_CHANGES_APPLIED.
 * PZCH_E_NOT_DONE without a link. */
PZCH_API PzChResult PZCH_CALL PzChUpdateLink(PzChHandle chart, int32_t update_kind,
                                             const PzChLinkUpdateRec* update);

#endif
