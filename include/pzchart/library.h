/* The library as a whole. */
#ifndef PZCHART_LIBRARY_H
#define PZCHART_LIBRARY_H

#include "base.h"

/* The library's version, 2 and 0. Needs no chart. */
PZCH_API PzChResult PZCH_CALL PzChGetDLLVersion(int16_t* major, int16_t* minor);

#endif
