/* What every part of the interface uses: the calling convention, the handle and the error codes. */
#ifndef PZCHART_BASE_H
#define PZCHART_BASE_H

#include <stdint.h>

#define PZCH_CALL __stdcall

#ifdef __cplusplus
#define PZCH_API extern "C"
#else
#define PZCH_API extern
#endif

/* Stops the compiler where it lays a record out otherwise than the library does. */
#define PZCH_RECORD_SIZE(record, bytes) \
  typedef char record##Size[sizeof(record) == (bytes) ? 1 : -1]

/* Names one chart. 0 is never a chart. */
typedef uint32_t PzChHandle;

/* A truth value. Any word but 0 is taken as true; a setting gives back the word that it was given.
 */
typedef int16_t PzChFlag;
enum { PZCH_FALSE = 0, PZCH_TRUE = -1 };

/* Windows' HWND, HDC, HMETAFILE and HGLOBAL, named here so that its header is not needed. */
typedef struct HWND__* PzChWindow;
typedef struct HDC__* PzChDc;
typedef struct HMETAFILE__* PzChMetafile;
typedef void* PzChGlobal;

/* PZCH_OK or one of the PZCH_E_ codes. A setter refuses a float or a double that is not finite,
 * whether an argument or in a record, with PZCH_E_INVALID_ARGUMENT and changes nothing; only the
 * data take one, as a missing point. So too a width, size or offset in points of a pen, frame,
 * marker or shadow whose twips, 20 to the point, would pass the largest float. */
typedef int32_t PzChResult;

enum {
  PZCH_OK = 0,
  PZCH_E_NOT_DONE = 1000,           /* Vetoed, an entry is missing, or a text is not a number. */
  PZCH_E_INCONSISTENT = 1003,       /* An internal container failed its own check. */
  PZCH_E_NOT_SUPPORTED = 1004,      /* The object has no such operation. */
  PZCH_E_OUT_OF_MEMORY = 1100,      /* Memory or a system resource cannot be had. */
  PZCH_E_INVALID_ARGUMENT = 1101,   /* Out of range, null, or a format code with a fault. */
  PZCH_E_NOT_PRESENT = 1102,        /* No such part, selection, link or picture. */
  PZCH_E_NO_ROOM = 1103,            /* A formatted number is too long for its buffer. */
  PZCH_E_NOT_ALLOWED = 1104,        /* Nothing to do, or not allowed now. */
  PZCH_E_FILE_IO = 1105,            /* Reading or writing a file failed. */
  PZCH_E_HOST_STREAM = 1106,        /* The host's byte-stream function failed. */
  PZCH_E_UNRECOGNISED_DATA = 1107,  /* Not a valid chart or picture. */
  PZCH_E_NEWER_SCHEMA = 1108,       /* Stored by a newer version of the library. */
  PZCH_E_WRONG_CLASS = 1109,        /* A stored object is of another class than expected. */
  PZCH_E_OBJECT_EXPECTED = 1110,    /* A stored object is missing where one must be. */
  PZCH_E_CANNOT_OPEN = 1111,        /* A file or a companion library cannot be opened. */
  PZCH_E_MISSING_STRING = 1112,     /* A string resource is missing. */
  PZCH_E_TEXT_CUT = 1113,           /* The text was cut to fit the buffer. */
  PZCH_E_COPY_FAILED = 1114,        /* An object could not be copied. */
  PZCH_E_DUPLICATE = 1115,          /* An ordered container holds an equal element already. */
  PZCH_E_DEVICE = 1500,             /* A window or a device context failed. */
  PZCH_E_CANNOT_MAKE_FONT = 1502,   /* A font cannot be made. */
  PZCH_E_CANNOT_MAKE_TOOL = 1503,   /* A pen or a brush cannot be made or selected. */
  PZCH_E_CANNOT_SELECT_FONT = 1504, /* A font cannot be selected. */
  PZCH_E_NO_CONTOUR_LEVELS = 2000,  /* The contour description has no levels. */
  PZCH_E_BAD_HANDLE = 2001,         /* The handle names no chart. */
  PZCH_E_NO_DATA_GRID = 2002,       /* The chart has no data grid. */
  PZCH_E_NO_SUCH_SERIES = 2003,     /* No series has that number. */
  PZCH_E_NO_SUCH_AXIS = 2004        /* No axis has that id, or the chart has no plot. */
};

#endif
