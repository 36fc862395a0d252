/*
 * Numbers three IDS resources, so that code and resources agree.
 */
#pragma once

#define IDS_SERIES_NAME 21179
#define IDS_POINT_NAME 21180
#define IDS_NO_CHART 21198
