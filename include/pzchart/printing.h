/* Printing a chart on one page. */
#ifndef PZCHART_PRINTING_H
#define PZCHART_PRINTING_H

#include "base.h"

enum {
  PZCH_PRINT_ACTUAL_SIZE,
  PZCH_PRINT_BEST_FIT, /* As large as the margins allow, in its own proportions. */
  PZCH_PRINT_STRETCH
};

enum { PZCH_PORTRAIT, PZCH_LANDSCAPE };

#pragma pack(push, 1)

/* A chart's page settings. They are neither saved nor copied with it. */
typedef struct PzChPrintInformationRec {
  int16_t size_mode;   /* PZCH_PRINT_ */
  int16_t orientation; /* PZCH_PORTRAIT or PZCH_LANDSCAPE */
  float left_margin;   /* All four in PZCH_UNIT_LOCALE. */
  float right_margin;
  float top_margin;
  float bottom_margin;
  PzChFlag centre_horizontally;
  PzChFlag centre_vertically;
  int16_t reserved;
  PzChFlag lay_out_for_page; /* Lays the chart out anew within the margins, whatever the mode. */
} PzChPrintInformationRec;
PZCH_RECORD_SIZE(PzChPrintInformationRec, 28);

#pragma pack(pop)

/* An unknown size mode or orientation is stored as 0. */
PZCH_API PzChResult PZCH_CALL PzChGetPrintInformation(PzChHandle chart,
                                                      PzChPrintInformationRec* settings);
PZCH_API PzChResult PZCH_CALL PzChSetPrintInformation(PzChHandle chart,
                                                      const PzChPrintInformationRec* settings);

/* Prints on the default printer, or the one last chosen in the print sheet. PZCH_E_DEVICE without
 * a printer; PZCH_E_INVALID_ARGUMENT when the margins leave no room or the chart has no size. */
PZCH_API PzChResult PZCH_CALL PzChPrint(PzChHandle chart);
PZCH_API PzChResult PZCH_CALL PzChPrintCopies(PzChHandle chart, int16_t copies);
/* Runs the print sheet, and prints when the user asks for that. */
PZCH_API PzChResult PZCH_CALL PzChPrintSetup(PzChHandle chart);

#endif
