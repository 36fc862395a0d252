/* A chart's data grid: rows by columns of cells, and levels of labels for each row and column, of
 * which level 1 lies next to the data. No count can pass 32767. */
#ifndef PZCHART_DATA_H
#define PZCHART_DATA_H

#include "base.h"

/* A cell is a number or empty. An empty one reads as 0, and so does a text that is no number. */
PZCH_API PzChResult PZCH_CALL PzChGetData(PzChHandle chart, int16_t row, int16_t column,
                                          double* value, PzChFlag* empty);
PZCH_API PzChResult PZCH_CALL PzChSetData(PzChHandle chart, int16_t row, int16_t column,
                                          double value, PzChFlag empty);
/* Moves a block of cells, bounds included, and empties those that it leaves. */
PZCH_API PzChResult PZCH_CALL PzChMoveData(PzChHandle chart, int16_t first_row,
                                           int16_t first_column, int16_t last_row,
                                           int16_t last_column, int16_t column_offset,
                                           int16_t row_offset);
/* Whole numbers from 0 to 99. */
PZCH_API PzChResult PZCH_CALL PzChRandomFill(PzChHandle chart);
PZCH_API PzChResult PZCH_CALL PzChRandomFillRows(PzChHandle chart, int16_t row, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChRandomFillColumns(PzChHandle chart, int16_t column,
                                                    int16_t count);

/* Whether each row is a series. At first each column is. */
PZCH_API PzChResult PZCH_CALL PzChGetDataSeriesInRows(PzChHandle chart, PzChFlag* in_rows);
PZCH_API PzChResult PZCH_CALL PzChSetDataSeriesInRows(PzChHandle chart, PzChFlag in_rows);

/* Setting a count adds or deletes at the far end. New rows and columns get default labels. No grid
 * may have 2^29 cells or more, labels included: such a size, here or in the insertions below, is
 * PZCH_E_INVALID_ARGUMENT. PZCH_E_OUT_OF_MEMORY means that a size allowed could not be had. */
PZCH_API PzChResult PZCH_CALL PzChSetSize(PzChHandle chart, int16_t row_label_levels,
                                          int16_t column_label_levels, int16_t rows,
                                          int16_t columns);
PZCH_API PzChResult PZCH_CALL PzChGetRowCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PzChSetRowCount(PzChHandle chart, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChGetColumnCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PzChSetColumnCount(PzChHandle chart, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChGetRowLabelCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PzChSetRowLabelCount(PzChHandle chart, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChGetColumnLabelCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PzChSetColumnLabelCount(PzChHandle chart, int16_t count);

/* Inserts before the one named; one past the last appends. A count of 0 always succeeds. */
PZCH_API PzChResult PZCH_CALL PzChInsertRows(PzChHandle chart, int16_t row, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChInsertColumns(PzChHandle chart, int16_t column, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChInsertRowLabels(PzChHandle chart, int16_t level, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChInsertColumnLabels(PzChHandle chart, int16_t level,
                                                     int16_t count);
PZCH_API PzChResult PZCH_CALL PzChDeleteRows(PzChHandle chart, int16_t row, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChDeleteColumns(PzChHandle chart, int16_t column, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChDeleteRowLabels(PzChHandle chart, int16_t level, int16_t count);
PZCH_API PzChResult PZCH_CALL PzChDeleteColumnLabels(PzChHandle chart, int16_t level,
                                                     int16_t count);

/* A null or empty text clears the label. */
PZCH_API PzChResult PZCH_CALL PzChSetRowLabel(PzChHandle chart, int16_t row, int16_t level,
                                              const char* text);
PZCH_API PzChResult PZCH_CALL PzChSetColumnLabel(PzChHandle chart, int16_t column, int16_t level,
                                                 const char* text);
/* `size` counts the NUL. A label that is empty, or outside the grid, reads as an empty text. */
PZCH_API PzChResult PZCH_CALL PzChGetRowLabel(PzChHandle chart, int16_t row, int16_t level,
                                              char* text, int16_t size);
PZCH_API PzChResult PZCH_CALL PzChGetColumnLabel(PzChHandle chart, int16_t column, int16_t level,
                                                 char* text, int16_t size);
/* All levels as one text, from the outermost in. */
PZCH_API PzChResult PZCH_CALL PzChGetCompositeRowLabel(PzChHandle chart, int16_t row, char* text,
                                                       int16_t size);
PZCH_API PzChResult PZCH_CALL PzChGetCompositeColumnLabel(PzChHandle chart, int16_t column,
                                                          char* text, int16_t size);
/* Writes the default labels, "R1", "R2", ... and "C1", "C2", ..., into level 1. */
PZCH_API PzChResult PZCH_CALL PzChInitializeLabels(PzChHandle chart);

#endif
