/* Saving and loading a chart with its data, in the library's own format (*.pzc).
 *
 * A load keeps the handle, the window, the event handlers, the print settings and a link to the
 * host's callback. One that fails leaves the chart as it was. */
#ifndef PZCHART_FILES_H
#define PZCHART_FILES_H

#include "base.h"

/* A chart that cannot be stored leaves an existing file untouched. */
PZCH_API PzChResult PZCH_CALL PzChWriteToFile(PzChHandle chart, const char* path);
PZCH_API PzChResult PZCH_CALL PzChReadFromFile(PzChHandle chart, const char* path);

/* A global block with a 32-bit count and then that many bytes. The caller frees it with GlobalFree.
 */
PZCH_API PzChResult PZCH_CALL PzChWriteToBlob(PzChHandle chart, PzChGlobal* block);
PZCH_API PzChResult PZCH_CALL PzChReadFromBlob(PzChHandle chart, PzChGlobal block);

/* Stores the next `length` bytes, or fills the buffer with them, and answers 0. */
typedef int32_t(PZCH_CALL* PzChByteStreamFunction)(intptr_t user_data, void* buffer,
                                                   uint16_t length);

/* Any other answer of the function ends the transfer with PZCH_E_HOST_STREAM. */
PZCH_API PzChResult PZCH_CALL PzChWriteByUserFunction(PzChHandle chart, intptr_t user_data,
                                                      PzChByteStreamFunction function,
                                                      int32_t* last_answer);
PZCH_API PzChResult PZCH_CALL PzChReadByUserFunction(PzChHandle chart, intptr_t user_data,
                                                     PzChByteStreamFunction function,
                                                     int32_t* last_answer);

#endif
