/* What passes between a chart and the range of cells that feeds its data grid. The range belongs to
 * the spreadsheet component, or to the host, which then hands out its cells through a callback. */
#ifndef PZCHART_LINK_RECORDS_H
#define PZCHART_LINK_RECORDS_H

#include "base.h"

/* Names a link: the host's user data, or the number that the component has chosen. */
typedef uintptr_t PzChLinkId;

/* What a link does when its range has changed. */
enum {
  PZCH_LINK_INACTIVE = 0,
  PZCH_LINK_KEEP_SHAPE = 1, /* Fills the grid's labels and cells, from the top left corner on. */
  PZCH_LINK_RESHAPE = 2     /* First finds the labels in the range, and sizes the grid to it. */
};

/* The cell that is asked for. Rows and columns count from 1 within the range. */
typedef struct PzChCellRequest {
  int32_t range; /* Always 1. */
  int32_t row;
  int32_t column;
} PzChCellRequest;
PZCH_RECORD_SIZE(PzChCellRequest, 12);

enum {
  PZCH_CELL_EMPTY = 0,
  PZCH_CELL_NUMBER = 1,
  PZCH_CELL_TEXT = 2,
  PZCH_CELL_NO_VALUE = 3, /* Taken as empty. */
  PZCH_CELL_TRUTH = 4     /* Taken as the number -1 or 0. */
};

typedef struct PzChCellRec {
  int32_t type; /* PZCH_CELL_ */
  int32_t unused;
  union {
    double number;
    char text[256];
    int32_t truth;
  } value;
} PzChCellRec;
PZCH_RECORD_SIZE(PzChCellRec, 264);

/* Fills `cell`, which arrives zeroed, and answers 0. Any other answer ends the update and empties
 * the grid. */
typedef int32_t(PZCH_CALL* PzChCellProc)(PzChLinkId user_data, const PzChCellRequest* request,
                                         PzChCellRec* cell);

typedef struct PzChLinkRange {
  int32_t unused[2];
  int32_t row_count;
  int32_t column_count;
} PzChLinkRange;
PZCH_RECORD_SIZE(PzChLinkRange, 16);

/* Only the first range is used. */
typedef struct PzChLinkRangeList {
  int32_t count;
  const PzChLinkRange* ranges;
} PzChLinkRangeList;

/* Says that the range of a link has changed, and how large it is now. */
typedef struct PzChLinkUpdateRec {
  PzChLinkId link_id;
  const PzChLinkRangeList* range_list;
} PzChLinkUpdateRec;

#endif
