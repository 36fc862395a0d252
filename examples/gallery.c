/* A host in plain C: draws each chart type into a BMP file in the current folder. */

#include <math.h>
#include <pzchart.h>
#include <stdio.h>
#include <stdlib.h>

/* Walks the kSamples table and, for each entry, has Draw create a chart, give it a type, run the
   entry's fill function, save the picture and delete the chart. The fill functions size the grid
   with Label and then write values through Set, often by way of FILL; some build on another, as
   StackedSales does on Sales, and then adjust the result. Library calls go through CHECK, so the
   first failure ends the program. */
#define COUNT(array) ((int16_t)(sizeof(array) / sizeof(array)[0]))

/* #call keeps the source text of the call for the error message, while the call itself runs once. */
#define CHECK(call) Check(call, #call)

static void Check(PzChResult result, const char* call) {
  if (result == PZCH_OK) return;
  fprintf(stderr, "%s answered %d\n", call, (int)result);
  exit(EXIT_FAILURE);
}

/* Gives the grid its size, with one level of labels each way, before any label or value is
   written. A null array leaves that side unlabelled, but its count still sets the size. */
static void Label(PzChHandle chart, const char* const* rows, int16_t row_count,
                  const char* const* columns, int16_t column_count) {
  CHECK(PzChSetSize(chart, 1, 1, row_count, column_count));
  for (int16_t i = 0; rows && i < row_count; ++i) CHECK(PzChSetRowLabel(chart, i + 1, 1, rows[i]));
  for (int16_t i = 0; columns && i < column_count; ++i) {
    CHECK(PzChSetColumnLabel(chart, i + 1, 1, columns[i]));
  }
}

/* Callers count rows and columns from 0 and the library from 1, so row 0, column 2 becomes 1 and
   3. */
static void Set(PzChHandle chart, int row, int column, double value) {
  CHECK(PzChSetData(chart, (int16_t)(row + 1), (int16_t)(column + 1), value, 0));
}

/* Fills the grid from three arrays: the row labels, the column labels and the values. */
#define FILL(chart, rows, columns, values)                    \
  do {                                                        \
    Label(chart, rows, COUNT(rows), columns, COUNT(columns)); \
    for (int i = 0; i < COUNT(rows) * COUNT(columns); ++i) {  \
      Set(chart, i / COUNT(columns), i % COUNT(columns),      \
          values[i / COUNT(columns)][i % COUNT(columns)]);    \
    }                                                         \
  } while (0)

static void Sales(PzChHandle chart) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  static const char* const regions[] = {"North", "South", "East"};
  static const double sales[][3] = {{18, 41, 62}, {24, 45, 58}, {22, 43, 71},
                                    {31, 52, 84}, {38, 60, 79}, {44, 57, 93}};
  /* FILL takes its counts from sizeof, so it needs arrays, not pointers. With 3 columns, i = 7
     gives row 7 / 3 = 2 and column 7 % 3 = 1: the 43 for March in the South. */
  FILL(chart, months, regions, sales);
}

static void StackedSales(PzChHandle chart) {
  Sales(chart);
  CHECK(PzChSetStacking(chart, 1));
}

/* The parameters run opposite to the series: series 1 takes line, 2 takes bar and 3 takes area.
   All are int16_t, so the compiler accepts a swapped pair. */
static void Mix(PzChHandle chart, int16_t area, int16_t bar, int16_t line) {
  Sales(chart);
  CHECK(PzChSetSeriesType(chart, 1, line));
  CHECK(PzChSetSeriesType(chart, 2, bar));
  CHECK(PzChSetSeriesType(chart, 3, area));
}

static void MixedSales2d(PzChHandle chart) {
  Mix(chart, PZCH_SERIES_AREA_2D, PZCH_SERIES_BAR_2D, PZCH_SERIES_LINE_2D);
}

static void MixedSales3d(PzChHandle chart) {
  Mix(chart, PZCH_SERIES_AREA_3D, PZCH_SERIES_BAR_3D, PZCH_SERIES_LINE_3D);
}

/* Quadratic arcs for the first series, the cubic B-spline for the others. */
static void Smooth(PzChHandle chart, int16_t series_count) {
  /* series_count has to match what the caller filled: 3 regions for Sales, 2 models for Ratings. */
  for (int16_t series = 1; series <= series_count; ++series) {
    const int16_t kind = series == 1 ? PZCH_SMOOTHING_QUADRATIC : PZCH_SMOOTHING_CUBIC;
    CHECK(PzChSetSeriesSmoothing(chart, series, kind, 12));
  }
}

static void SmoothSales(PzChHandle chart) {
  Sales(chart);
  Smooth(chart, 3);
}

static void Budget(PzChHandle chart) {
  static const char* const years[] = {"2026"};
  static const char* const items[] = {"Staff", "Rent", "Research", "Travel", "Other"};
  static const double shares[][5] = {{42, 18, 21, 11, 8}};
  FILL(chart, years, items, shares);
}

static void Oscillations(PzChHandle chart) {
  static const char* const names[] = {"Light", "", "Heavy", ""};
  enum { kPoints = 41 };
  Label(chart, NULL, kPoints, names, COUNT(names));
  for (int i = 0; i < kPoints; ++i) {
    /* Quarter steps take the 41 points from 0 to 10, both ends included. */
    const double time = i / 4.0;
    for (int series = 0; series < 2; ++series) {
      /* Each series takes two columns, time and then value, so series 1 fills columns 2 and 3. Its
         decay rate is 0.15 + 0.35 = 0.5 against 0.15 for series 0: at time 2 the envelopes are
         about 3.7 and 7.4. */
      Set(chart, i, 2 * series, time);
      Set(chart, i, 2 * series + 1, 10 * exp(-time * (0.15 + 0.35 * series)) * cos(1.5 * time));
    }
  }
  CHECK(PzChSetUniformAxes(chart, PZCH_FALSE));
}

static void Antenna(PzChHandle chart) {
  static const char* const names[] = {"Gain", ""};
  enum { kPoints = 73 };
  Label(chart, NULL, kPoints, names, COUNT(names));
  for (int i = 0; i < kPoints; ++i) {
    /* atan(1) is a quarter of pi, so dividing by 45 turns degrees into radians. The last point, 5
       * 72 = 360 degrees, repeats the first direction and closes the curve. */
    const double degrees = 5.0 * i, radians = degrees * atan(1) / 45;
    Set(chart, i, 1, 6 + 3 * cos(3 * radians));
    Set(chart, i, 0, degrees);
  }
}

static void Ratings(PzChHandle chart) {
  static const char* const traits[] = {"Speed", "Range", "Comfort", "Safety", "Price"};
  static const char* const models[] = {"City", "Tourer"};
  static const double marks[][2] = {{5, 8}, {4, 9}, {6, 7}, {8, 7}, {9, 4}};
  FILL(chart, traits, models, marks);
}

static void SmoothRatings(PzChHandle chart) {
  Ratings(chart);
  Smooth(chart, 2);
}

static void Markets(PzChHandle chart) {
  static const char* const products[] = {"A", "B", "C", "D"};
  static const char* const columns[] = {"Home", "", "", "Export", "", ""};
  /* Each row holds two triples, Home and then Export: 12, 20, 6 and 18, 48, 5 for product A. */
  static const double places[][6] = {{12, 20, 6, 18, 48, 5},
                                     {28, 34, 10, 36, 62, 8},
                                     {47, 26, 7, 58, 55, 12},
                                     {66, 38, 9, 78, 70, 6}};
  FILL(chart, products, columns, places);
}

static void Quotes(PzChHandle chart) {
  static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
  static const char* const columns[] = {"Price", "", "", ""};
  /* Open, high, low and close. */
  static const double quotes[][4] = {
      {42, 47, 41, 46}, {46, 51, 44, 49}, {49, 50, 45, 47}, {48, 56, 47, 55}, {57, 58, 52, 54}};
  FILL(chart, days, columns, quotes);
  CHECK(PzChSetSeriesType(chart, 1, PZCH_SERIES_OPEN_HI_LO_CLOSE_BAR));
}

/* Each row is a start day and a length. Design runs 4 days from 46027 to 46031, so it overlaps
   Build, which starts on 46030. */
static void Schedule(PzChHandle chart) {
  static const char* const tasks[] = {"Design", "Build", "Test", "Launch"};
  static const char* const columns[] = {"Plan", ""};
  /* Days count from 1900, so these start on 5 January 2026. */
  static const double days[][2] = {{46027, 4}, {46030, 7}, {46035, 5}, {46040, 2}};
  FILL(chart, tasks, columns, days);
}

static void Terrain(PzChHandle chart) {
  enum { kSide = 13 };
  Label(chart, NULL, kSide, NULL, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    const int row = i / kSide, column = i % kSide;
    /* Heights stay within 50 plus or minus 45, and row 0 is flat at 50 because sin(0) is 0. */
    Set(chart, row, column, 50 + 45 * sin(row / 2.4) * cos(column / 3.1));
  }
}

static void Helix(PzChHandle chart) {
  static const char* const names[] = {"Track", "", ""};
  enum { kPoints = 30 };
  Label(chart, NULL, kPoints, names, COUNT(names));
  for (int i = 0; i < kPoints; ++i) {
    /* Columns 0 and 2 trace a circle of radius 4 around 5 while column 1 climbs from 1 to about
       9.3, which makes not quite two turns. */
    Set(chart, i, 0, 5 + 4 * cos(i / 2.5));
    Set(chart, i, 1, 1 + i / 3.5);
    Set(chart, i, 2, 5 + 4 * sin(i / 2.5));
  }
  CHECK(PzChSetSeriesMarkersAndLines(chart, 1, PZCH_TRUE, PZCH_TRUE, PZCH_FALSE));
}

/* One picture to draw. Several entries share a type, as bar and bar-stacked do, so the name must
   differ to keep their files apart; it also becomes the chart's title. */
static const struct Sample {
  int16_t type;
  const char* name;
  void (*fill)(PzChHandle);
} kSamples[] = {
    {PZCH_TYPE_BAR_3D, "bar-3d", Sales},
    {PZCH_TYPE_BAR_2D, "bar", Sales},
    {PZCH_TYPE_BAR_2D, "bar-stacked", StackedSales},
    {PZCH_TYPE_LINE_3D, "line-3d", Sales},
    {PZCH_TYPE_LINE_2D, "line", Sales},
    {PZCH_TYPE_LINE_2D, "line-smoothed", SmoothSales},
    {PZCH_TYPE_AREA_3D, "area-3d", Sales},
    {PZCH_TYPE_AREA_2D, "area", StackedSales},
    {PZCH_TYPE_STEP_3D, "step-3d", Sales},
    {PZCH_TYPE_STEP_2D, "step", StackedSales},
    {PZCH_TYPE_COMBINATION_3D, "combination-3d", MixedSales3d},
    {PZCH_TYPE_COMBINATION_2D, "combination", MixedSales2d},
    {PZCH_TYPE_HORIZONTAL_BAR_3D, "horizontal-bar-3d", Sales},
    {PZCH_TYPE_HORIZONTAL_BAR_2D, "horizontal-bar", Sales},
    {PZCH_TYPE_CLUSTERED_BAR_3D, "clustered-bar-3d", Sales},
    {PZCH_TYPE_PIE_3D, "pie-3d", Budget},
    {PZCH_TYPE_PIE_2D, "pie", Budget},
    {PZCH_TYPE_DOUGHNUT_3D, "doughnut-3d", Budget},
    {PZCH_TYPE_XY, "xy", Oscillations},
    {PZCH_TYPE_POLAR, "polar", Antenna},
    {PZCH_TYPE_RADAR, "radar", Ratings},
    {PZCH_TYPE_RADAR, "radar-smoothed", SmoothRatings},
    {PZCH_TYPE_BUBBLE, "bubble", Markets},
    {PZCH_TYPE_HI_LO, "hi-lo", Quotes},
    {PZCH_TYPE_GANTT_2D, "gantt", Schedule},
    {PZCH_TYPE_GANTT_3D, "gantt-3d", Schedule},
    {PZCH_TYPE_SURFACE, "surface", Terrain},
    {PZCH_TYPE_CONTOUR, "contour", Terrain},
    {PZCH_TYPE_SCATTER_3D, "scatter-3d", Helix},
    {PZCH_TYPE_XYZ, "xyz", Helix},
};

static void Draw(const struct Sample* sample) {
  PzChHandle chart;
  /* With a two-digit type, the dash, the extension and the final null leave room for a name of 56
     characters. */
  char path[64];
  /* A picture has the size of the chart's window, which need not be shown. */
  CHECK(PzChCreateWindow(&chart, NULL));
  CHECK(PzChMove(chart, 0, 0, 640, 480));
  CHECK(PzChSetChartType(chart, sample->type));
  CHECK(PzChSetTextLengthType(chart, PZCH_MEASURE_FOR_SCREEN));
  /* Runs after the type is set, since some fill functions go on to change the types of single
     series. */
  sample->fill(chart);
  CHECK(PzChSetTitle(chart, sample->name));
  CHECK(PzChSetTitleLocation(chart, 1, PZCH_LOCATION_TOP, NULL));
  CHECK(PzChSetLegendLocation(chart, 1, PZCH_LOCATION_RIGHT, NULL));
  sprintf(path, "%02d-%s.bmp", sample->type, sample->name);
  CHECK(PzChWritePictureToFile(chart, path, PZCH_MAKE_BITMAP, 0));
  /* Deleting here means that only one chart exists at a time. */
  CHECK(PzChDelete(chart));
}

int main(void) {
  int16_t major, minor;
  CHECK(PzChGetDLLVersion(&major, &minor));
  for (int i = 0; i < COUNT(kSamples); ++i) Draw(&kSamples[i]);
  printf("PzChart %d.%d, %d-bit, drew %d charts\n", major, minor, (int)sizeof(void*) * 8,
         COUNT(kSamples));
  return EXIT_SUCCESS;
}
