/* PzChart: the interface of PZCHDL32.dll, for C and C++.
 *
 * Every function uses the standard Windows calling convention and answers PZCH_OK or an error code.
 * Results come back through pointers, and records cross by address; a null pointer where one is
 * needed is PZCH_E_INVALID_ARGUMENT. Texts are in the process's code page. Rows, columns, series,
 * points, contours, lights and label levels are numbered from 1.
 *
 * The library starts no thread and locks nothing: call it from the thread that owns the charts.
 */
#ifndef PZCHART_H
#define PZCHART_H

#include "pzchart/axes.h"
#include "pzchart/base.h"
#include "pzchart/chart.h"
#include "pzchart/contours.h"
#include "pzchart/data.h"
#include "pzchart/drawing.h"
#include "pzchart/events.h"
#include "pzchart/files.h"
#include "pzchart/geometry.h"
#include "pzchart/library.h"
#include "pzchart/lights.h"
#include "pzchart/link_records.h"
#include "pzchart/links.h"
#include "pzchart/parts.h"
#include "pzchart/plot.h"
#include "pzchart/points.h"
#include "pzchart/printing.h"
#include "pzchart/sections.h"
#include "pzchart/series.h"
#include "pzchart/services.h"
#include "pzchart/styles.h"
#include "pzchart/window.h"

#endif
