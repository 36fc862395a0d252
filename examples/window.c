/* A host in plain C: a chart that fills a resizable window. Click its parts, or right-click it. */

#include <pzchart.h>
#include <windows.h>

/* Hosts one chart as a child of the frame window and pumps messages until the frame is destroyed.
   FrameProc stores the handle here during CreateWindowA, so main can use it once that call
   succeeds. */
static PzChHandle chart;

static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    /* Answering -1 makes CreateWindowA return null, and main then returns 1. */
    case WM_CREATE: return PzChCreateWindow(&chart, frame) == PZCH_OK ? 0 : -1;
    case WM_SIZE: PzChMove(chart, 0, 0, LOWORD(lparam), HIWORD(lparam)); return 0;
    case WM_SETFOCUS: SetFocus(PzChGetHWND(chart)); return 0;
    case WM_DESTROY:
      PzChDelete(chart);
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProcA(frame, message, wparam, lparam);
  }
}

int main(void) {
  const WNDCLASSA frame_class = {.lpfnWndProc = FrameProc,
                                 .hCursor = LoadCursorA(NULL, IDC_ARROW),
                                 .lpszClassName = "ChartFrame"};
  MSG message;
  RegisterClassA(&frame_class);
  if (!CreateWindowA(frame_class.lpszClassName, "PzChart",
                     WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40, 40, 720, 540, NULL,
                     NULL, NULL, NULL)) {
    return 1;
  }
  PzChSetDrawMode(chart, PZCH_DRAW_BUFFERED);
  ShowWindow(PzChGetHWND(chart), SW_SHOW);
  /* GetMessageA gives 0 for the WM_QUIT that PostQuitMessage causes and -1 for an error; either
     ends the loop. */
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
