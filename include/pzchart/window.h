/* A chart's window, how it is painted, and what the user may do in it. */
#ifndef PZCHART_WINDOW_H
#define PZCHART_WINDOW_H

#include "base.h"
#include "geometry.h"

/* A host's window procedure for the messages that the chart does not take. */
typedef intptr_t(PZCH_CALL* PzChWindowProc)(PzChHandle chart, PzChWindow window, uint32_t message,
                                            uintptr_t wparam, intptr_t lparam, intptr_t extra);

/* The window procedure of a chart in a host's window, whose class should have CS_DBLCLKS,
 * CS_HREDRAW and CS_VREDRAW. Answers the message's result, and 0 for a bad handle or a chart
 * without a window. `extra` is only handed on to the default procedure. */
PZCH_API intptr_t PZCH_CALL PzChWinProc(PzChHandle chart, PzChWindow window, uint32_t message,
                                        uintptr_t wparam, intptr_t lparam, intptr_t extra);
/* Null stands for DefWindowProcA. */
PZCH_API PzChResult PZCH_CALL PzChSetDefWndProc(PzChHandle chart, PzChWindowProc procedure);

/* Null for a bad handle too. */
PZCH_API PzChWindow PZCH_CALL PzChGetHWND(PzChHandle chart);
/* Moves the chart into another window, or none. It takes its size from the next WM_SIZE. */
PZCH_API PzChResult PZCH_CALL PzChSetHWND(PzChHandle chart, PzChWindow window);
/* Moves and sizes the chart's window, in pixels. */
PZCH_API PzChResult PZCH_CALL PzChMove(PzChHandle chart, int16_t x, int16_t y, int16_t width,
                                       int16_t height);

/* Without repainting the window is only filled white. On at first. */
PZCH_API PzChResult PZCH_CALL PzChGetRepaint(PzChHandle chart, PzChFlag* repaint);
PZCH_API PzChResult PZCH_CALL PzChSetRepaint(PzChHandle chart, PzChFlag repaint);

enum {
  PZCH_DRAW_DIRECT = 0,
  PZCH_DRAW_BUFFERED = 1 /* Through a bitmap that is drawn again only after a change. */
};
PZCH_API PzChResult PZCH_CALL PzChGetDrawMode(PzChHandle chart, int16_t* mode);
PZCH_API PzChResult PZCH_CALL PzChSetDrawMode(PzChHandle chart, int16_t mode);

/* On a display with a palette: dither colours instead of matching them. Off at first. */
PZCH_API PzChResult PZCH_CALL PzChGetAllowDithering(PzChHandle chart, PzChFlag* allow);
PZCH_API PzChResult PZCH_CALL PzChSetAllowDithering(PzChHandle chart, PzChFlag allow);

/* Whether the library sets the mouse cursor. One setting for all charts; on at first. */
PZCH_API PzChResult PZCH_CALL PzChGetDoSetCursor(PzChHandle chart, PzChFlag* set_cursor);
PZCH_API PzChResult PZCH_CALL PzChSetDoSetCursor(PzChHandle chart, PzChFlag set_cursor);

/* What the user may do; all four are allowed at first. */

/* Turn a 3D plot by dragging it with Ctrl held. */
PZCH_API PzChResult PZCH_CALL PzChGetAllowDynamicRotation(PzChHandle chart, PzChFlag* allow);
PZCH_API PzChResult PZCH_CALL PzChSetAllowDynamicRotation(PzChHandle chart, PzChFlag allow);
/* Select parts with the mouse. */
PZCH_API PzChResult PZCH_CALL PzChGetAllowSelections(PzChHandle chart, PzChFlag* allow);
PZCH_API PzChResult PZCH_CALL PzChSetAllowSelections(PzChHandle chart, PzChFlag allow);
/* Select a whole series; otherwise the first click selects a point. */
PZCH_API PzChResult PZCH_CALL PzChGetAllowSeriesSelection(PzChHandle chart, PzChFlag* allow);
PZCH_API PzChResult PZCH_CALL PzChSetAllowSeriesSelection(PzChHandle chart, PzChFlag allow);
/* Move and resize parts, and open the menu and the property sheets. */
PZCH_API PzChResult PZCH_CALL PzChGetAllowUserChanges(PzChHandle chart, PzChFlag* allow);
PZCH_API PzChResult PZCH_CALL PzChSetAllowUserChanges(PzChHandle chart, PzChFlag allow);

/* Shows the format menu at a point of the window; with a coordinate of -1, at its centre. */
PZCH_API PzChResult PZCH_CALL PzChActivateFormatMenu(PzChHandle chart, const PzIPointRec* point);
/* Runs the data sheet. */
PZCH_API PzChResult PZCH_CALL PzChEditChartData(PzChHandle chart);
/* Runs the wizard of ZEZODA32.DLL and answers its result; PZCH_E_CANNOT_OPEN without it. */
PZCH_API PzChResult PZCH_CALL PzChUseWizard(PzChHandle chart);
/* Does nothing for a chart without a window. */
PZCH_API PzChResult PZCH_CALL PzChShowAboutBox(PzChHandle chart);

#endif
