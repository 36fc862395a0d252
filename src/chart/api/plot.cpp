/*
 * Reads and changes how a chart's plot is placed, viewed, proportioned and drawn, including its
 * walls and its pie, doughnut and bubble settings. Getters hand values out through Answer and
 * AnswerAll; most setters check their numbers, hold them to a range and store them with Change.
 * Since Change runs the host's handler, a setter of several values checks them all before it
 * stores the first. Angles are kept in degrees and slab thicknesses in twips, while hosts use the
 * plot's angle unit and points.
 */
#include "pzchart/plot.h"

#include <cmath>

#include "chart/api/export_values.h"
#include "chart/api/section_location.h"
#include "foundation/geometry/angles.h"

using namespace pz;

namespace {

// Hosts' numbers are held to these limits, except that an eye nearer than kNearestEye is refused.
constexpr float kSmallestRatio = 0.05f;
constexpr float kLargestRatio = 20;
constexpr float kWidestGap = 100;
// Ten inches in twips, the unit that slabs are kept in; for a host that is 720 points.
constexpr float kThickestSlab = 10 * kTwipsPerInch;
constexpr float kNearestEye = 0.5;
constexpr float kSmallestBubble = 0.02f;
constexpr float kLargestBubble = 0.5;
constexpr PzStoredRange kDoughnutSides{1, 360};

// Reads the unit in force at the time of the call, so the same number can mean another angle after
// PzChSetAngleUnits.
float ToDegrees(const PzChartPlot& plot, float angle) {
  return static_cast<float>(PzUnitsToDegrees(angle, plot.Settings().angle_unit));
}

// Stays a double; Answer narrows it to the host's float.
double FromDegrees(const PzChartPlot& plot, float degrees) {
  return PzUnitsFromDegrees(degrees, plot.Settings().angle_unit);
}

// `setting` must belong to `plot`, which announces the change. The range is applied after the
// conversion, because it is in degrees. Angles are held and not wrapped: 400 degrees is stored as
// 360, not 40.
PzError ChangeAngle(PzChartPlot& plot, float& setting, float angle, PlotChange change) {
  PZ_TRY(RequireFinite(angle));
  Change(plot, setting, Held(ToDegrees(plot, angle), -kFullTurn, kFullTurn), change);
  return PzError::kOk;
}

PzError AnswerSlab(const PzPlotSlab& slab, float* thickness, PzBrushRec* brush, PzPenRec* pen) {
  // AnswerAll tests the outputs on the way in and writes them on the way back, so one null among
  // the three leaves the other two untouched.
  return AnswerAll(thickness, TwipsToPoints(slab.thickness), brush, slab.brush.GetRecord(), pen,
                   slab.pen.GetRecord());
}

// Stores the three settings of a slab one by one. A handler that runs for the thickness still sees
// the old brush and pen, and one that runs for the brush still sees the old pen.
PzError ChangeSlab(PzChartPlot& plot, PzPlotSlab& slab, float thickness, const PzBrushRec* brush,
                   const PzPenRec* pen) {
  PZ_TRY(Require(brush, pen));
  // A null pen counts as finite, which is why Require comes first. The brush is left out because
  // its record has no number to test.
  PZ_TRY(RequireFinite(thickness, pen));
  PzPen outline = FromRecord<PzPen>(*pen);
  // A slab's outline is either absent or solid, so other styles are stored as solid.
  if (outline.style != PenStyle::kNone) outline.style = PenStyle::kSolid;
  // Converted before it is held, as the limit is in twips: 36 points become 720, while 1000 points
  // make 20000 and are held to 14400.
  Change(plot, slab.thickness, Held(PointsToTwips(thickness), 0, kThickestSlab),
         PlotChange::kWalls);
  Change(plot, slab.brush, FromRecord<PzBrush>(*brush), PlotChange::kWalls);
  Change(plot, slab.pen, outline, PlotChange::kWalls);
  return PzError::kOk;
}

}  // namespace

PzChResult PZCH_CALL PzChGet3dChart(PzChHandle handle, PzChFlag* is_3d) {
  // Answer does not compile for a bare bool, so HostTruth gives the host its own word for it.
  return WithPlot(handle, [&](PzChartPlot& plot) { return Answer(is_3d, HostTruth(plot.Is3d())); });
}

PzChResult PZCH_CALL PzChGetDefaultPercentBasis(PzChHandle handle, int16_t* basis) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzPlotPainter* painter = plot.GetPainter();
    // A plot without a painter answers kSumOfPoint and not an error.
    return Answer(basis, painter ? painter->DefaultPercentBasis() : PercentBasis::kSumOfPoint);
  });
}

PzChResult PZCH_CALL PzChGetPlotLocation(PzChHandle handle, PzChFlag* custom, PzFRectRec* rect) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    const PzSectionLocation location = plot.GetLocation(chart);
    // Hosts get 1 for a custom place here, by OneIf, where other flags go through HostTruth.
    return AnswerAll(custom, OneIf(location.type == Location::kCustom), rect, RecordOf(location));
  });
}

PzChResult PZCH_CALL PzChSetPlotLocation(PzChHandle handle, PzChFlag custom,
                                         const PzFRectRec* rect) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    // kTop stands for a place that is not custom; the getter above tells just kCustom apart.
    return SetSectionLocation(plot, chart, PZCH_TRUE, custom ? Location::kCustom : Location::kTop,
                              rect);
  });
}

PzChResult PZCH_CALL PzChGetPlotBackdrop(PzChHandle handle, PzBackdropRec* backdrop) {
  return WithPlot(
      handle, [&](PzChartPlot& plot) { return Answer(backdrop, plot.GetBackdrop().GetRecord()); });
}

PzChResult PZCH_CALL PzChSetPlotBackdrop(PzChHandle handle, const PzBackdropRec* backdrop) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // A picture that cannot be found is reported, but the new backdrop is in place by then.
    return UseBackdrop(backdrop, [&](PzRef<PzBackdrop> made) { plot.SetBackdrop(*made); });
  });
}

PzChResult PZCH_CALL PzChGetAngleUnits(PzChHandle handle, int16_t* unit) {
  return WithPlot(handle,
                  [&](PzChartPlot& plot) { return Answer(unit, plot.Settings().angle_unit); });
}

PzChResult PZCH_CALL PzChSetAngleUnits(PzChHandle handle, int16_t unit) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // A unit outside the range moves to its nearer end and is not refused. Stored angles need no
    // conversion, as they stay in degrees whatever the unit.
    const auto held = Held(unit, kAngleUnitRange);
    Change(plot, plot.Settings().angle_unit, AngleUnit(held), PlotChange::kAngleUnit);
  });
}

PzChResult PZCH_CALL PzChGetUniformAxes(PzChHandle handle, PzChFlag* uniform) {
  return WithPlot(handle,
                  [&](PzChartPlot& plot) { return Answer(uniform, plot.Settings().uniform_axes); });
}

PzChResult PZCH_CALL PzChSetUniformAxes(PzChHandle handle, PzChFlag uniform) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // It is a change of scale, which only an axis can announce.
    const PzRef<PzAxis> axis = &plot.GetAxis(AxisId::kX);
    // The guard keeps the plot and the chart alive but not this axis, which therefore has a
    // reference of its own while the handler runs.
    Change(*axis, plot.Settings().uniform_axes, {uniform}, AxisChange::kScale);
  });
}

PzChResult PZCH_CALL PzChGetProjection(PzChHandle handle, int16_t* projection) {
  return WithChart(handle,
                   [&](PzChart& chart) { return Answer(projection, chart.GetProjection()); });
}

PzChResult PZCH_CALL PzChSetProjection(PzChHandle handle, int16_t projection) {
  // The projection belongs to the chart, so this pair goes through WithChart and leaves the plot
  // aside.
  return WithChart(handle, [&](PzChart& chart) { chart.SetProjection(Projection{projection}); });
}

PzChResult PZCH_CALL PzChGet3DView(PzChHandle handle, float* rotation, float* elevation) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    return AnswerAll(rotation, FromDegrees(plot, chart.GetRotation()), elevation,
                     FromDegrees(plot, chart.GetElevation()));
  });
}

PzChResult PZCH_CALL PzChSet3DView(PzChHandle handle, float rotation, float elevation) {
  return WithPlot(handle, [&](PzChartPlot& plot, PzChart& chart) {
    // Both angles are converted and tested before either is stored, so a bad elevation leaves the
    // rotation as it was. The test follows the conversion because a huge finite number can become
    // infinite in degrees.
    const float turn = ToDegrees(plot, rotation);
    const float tilt = ToDegrees(plot, elevation);
    if (!std::isfinite(turn) || !std::isfinite(tilt)) return PzError::kInvalidArgument;
    chart.SetRotation(turn);
    chart.SetElevation(tilt);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPerspective(PzChHandle handle, PzFPoint3Rec* eye) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const auto [x, y, z] = plot.View().eye;
    return Answer(eye, PzFPoint3Rec{x, y, z});
  });
}

PzChResult PZCH_CALL PzChSetPerspective(PzChHandle handle, const PzFPoint3Rec* eye) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    PZ_TRY(Require(eye));
    const PzFPoint3 point{eye->x, eye->y, eye->z};
    // An eye outside the limits is refused, not moved: x and y have to lie in the unit square and
    // z has to be 0.5 or more. A z of 0.4 leaves the view unchanged.
    const bool across = PzFRect{{0, 0}, {1, 1}}.Contains(point.XY());
    if (!across || !std::isfinite(point.z) || point.z < kNearestEye)
      return PzError::kInvalidArgument;
    Change(plot, plot.View().eye, point, PlotChange::kView);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPlotRatios(PzChHandle handle, float* width_ratio, float* depth_ratio) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return AnswerAll(width_ratio, plot.Settings().width_ratio, depth_ratio,
                     plot.Settings().depth_ratio);
  });
}

PzChResult PZCH_CALL PzChSetPlotRatios(PzChHandle handle, float width_ratio, float depth_ratio) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    PZ_TRY(RequireFinite(width_ratio, depth_ratio));
    // This reference outlasts the handlers that Change runs, since the guard holds the plot.
    PzPlotSettings& settings = plot.Settings();
    // A ratio of 0.01 is stored as 0.05 and one of 50 as 20. The width is announced while the
    // depth is still the old one.
    Change(plot, settings.width_ratio, Held(width_ratio, kSmallestRatio, kLargestRatio),
           PlotChange::kView);
    Change(plot, settings.depth_ratio, Held(depth_ratio, kSmallestRatio, kLargestRatio),
           PlotChange::kView);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetPlotGaps(PzChHandle handle, float* bar_gap, float* x_gap,
                                     float* z_gap) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzPlotSettings& settings = plot.Settings();
    return AnswerAll(bar_gap, settings.bar_gap, x_gap, settings.x_gap, z_gap, settings.z_gap);
  });
}

PzChResult PZCH_CALL PzChSetPlotGaps(PzChHandle handle, float bar_gap, float x_gap, float z_gap) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    PZ_TRY(RequireFinite(bar_gap, x_gap, z_gap));
    PzPlotSettings& settings = plot.Settings();
    // Only a flat chart takes a negative bar gap: -0.5 is stored as it is there, but as 0 in a 3D
    // chart. The limit follows what the plot is at this moment, so the order of calls matters to a
    // host that also changes the chart's type.
    Change(plot, settings.bar_gap, Held(bar_gap, plot.Is3d() ? 0 : -1, kWidestGap),
           PlotChange::kBarGap);
    Change(plot, settings.x_gap, Held(x_gap, 0, kWidestGap), PlotChange::kXGap);
    Change(plot, settings.z_gap, Held(z_gap, 0, kWidestGap), PlotChange::kZGap);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetBaseAttributes(PzChHandle handle, float* thickness, PzBrushRec* brush,
                                           PzPenRec* pen) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return AnswerSlab(plot.Settings().base, thickness, brush, pen);
  });
}

PzChResult PZCH_CALL PzChSetBaseAttributes(PzChHandle handle, float thickness,
                                           const PzBrushRec* brush, const PzPenRec* pen) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // The base is announced as PlotChange::kWalls, like the wall, so the kind alone does not tell
    // a handler which slab changed.
    return ChangeSlab(plot, plot.Settings().base, thickness, brush, pen);
  });
}

PzChResult PZCH_CALL PzChGetWallAttributes(PzChHandle handle, float* thickness, PzBrushRec* brush,
                                           PzPenRec* pen) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return AnswerSlab(plot.Settings().wall, thickness, brush, pen);
  });
}

PzChResult PZCH_CALL PzChSetWallAttributes(PzChHandle handle, float thickness,
                                           const PzBrushRec* brush, const PzPenRec* pen) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return ChangeSlab(plot, plot.Settings().wall, thickness, brush, pen);
  });
}

PzChResult PZCH_CALL PzChGetPlotClockwise(PzChHandle handle, PzChFlag* clockwise) {
  return WithPlot(handle,
                  [&](PzChartPlot& plot) { return Answer(clockwise, plot.Settings().clockwise); });
}

PzChResult PZCH_CALL PzChSetPlotClockwise(PzChHandle handle, PzChFlag clockwise) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    Change(plot, plot.Settings().clockwise, {clockwise}, PlotChange::kClockwise);
  });
}

PzChResult PZCH_CALL PzChGetStartingAngle(PzChHandle handle, float* angle) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // Follows the present unit, not the one in which the angle was set.
    return Answer(angle, FromDegrees(plot, plot.Settings().starting_angle));
  });
}

PzChResult PZCH_CALL PzChSetStartingAngle(PzChHandle handle, float angle) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // One full turn in either direction is the limit, as for the scale angle below.
    return ChangeAngle(plot, plot.Settings().starting_angle, angle, PlotChange::kStartingAngle);
  });
}

PzChResult PZCH_CALL PzChGetScaleAngle(PzChHandle handle, float* angle) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return Answer(angle, FromDegrees(plot, plot.Settings().scale_angle));
  });
}

PzChResult PZCH_CALL PzChSetScaleAngle(PzChHandle handle, float angle) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return ChangeAngle(plot, plot.Settings().scale_angle, angle, PlotChange::kScaleAngle);
  });
}

PzChResult PZCH_CALL PzChGetPieAttributes(PzChHandle handle, float* thickness_ratio,
                                          float* top_ratio) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzPlotSettings& settings = plot.Settings();
    return AnswerAll(thickness_ratio, settings.pie_thickness_ratio, top_ratio,
                     settings.pie_top_ratio);
  });
}

PzChResult PZCH_CALL PzChSetPieAttributes(PzChHandle handle, float thickness_ratio,
                                          float top_ratio) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // Both ratios are tested up front, so a NaN for the second does not leave the first one
    // stored.
    PZ_TRY(RequireFinite(thickness_ratio, top_ratio));
    Change(plot, plot.Settings().pie_thickness_ratio, Held(thickness_ratio, 0, 1),
           PlotChange::kPie);
    // A second announcement of the same kind; one call runs the handler for each ratio.
    Change(plot, plot.Settings().pie_top_ratio, Held(top_ratio, 0, 1), PlotChange::kPie);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetDoughnutAttributes(PzChHandle handle, float* hole_ratio,
                                               int16_t* sides) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return AnswerAll(hole_ratio, plot.Settings().doughnut_ratio, sides,
                     plot.Settings().doughnut_sides);
  });
}

PzChResult PZCH_CALL PzChSetDoughnutAttributes(PzChHandle handle, float hole_ratio, int16_t sides) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    PZ_TRY(RequireFinite(hole_ratio));
    Change(plot, plot.Settings().doughnut_ratio, Held(hole_ratio, 0, 1), PlotChange::kPie);
    // A whole number needs no finite test and takes the int form of Held: 0 sides become 1, and
    // 400 become 360.
    Change(plot, plot.Settings().doughnut_sides, Held(sides, kDoughnutSides), PlotChange::kPie);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetSubPlotLabelPosition(PzChHandle handle, int16_t* position) {
  return WithPlot(
      handle, [&](PzChartPlot& plot) { return Answer(position, plot.Settings().sub_plot_labels); });
}

PzChResult PZCH_CALL PzChSetSubPlotLabelPosition(PzChHandle handle, int16_t position) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    Change(plot, plot.Settings().sub_plot_labels, SubPlotLabels{position}, PlotChange::kPie);
  });
}

PzChResult PZCH_CALL PzChGetPlotSort(PzChHandle handle, int16_t* sort) {
  return WithPlot(handle, [&](PzChartPlot& plot) { return Answer(sort, plot.Settings().sort); });
}

PzChResult PZCH_CALL PzChSetPlotSort(PzChHandle handle, int16_t sort) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    Change(plot, plot.Settings().sort, SliceSort{sort}, PlotChange::kPie);
  });
}

PzChResult PZCH_CALL PzChGetPlotWeighting(PzChHandle handle, int16_t* basis, int16_t* style) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // A null for either output leaves both unwritten.
    return AnswerAll(basis, plot.Settings().weight_basis, style, plot.Settings().weight_style);
  });
}

PzChResult PZCH_CALL PzChSetPlotWeighting(PzChHandle handle, int16_t basis, int16_t style) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // The handler runs for the basis while the old style is still in place.
    Change(plot, plot.Settings().weight_basis, PieWeightBasis{basis}, PlotChange::kPie);
    Change(plot, plot.Settings().weight_style, PieWeightStyle{style}, PlotChange::kPie);
  });
}

PzChResult PZCH_CALL PzChGetBubbleAttributes(PzChHandle handle, float* size_ratio) {
  return WithPlot(
      handle, [&](PzChartPlot& plot) { return Answer(size_ratio, plot.Settings().bubble_ratio); });
}

PzChResult PZCH_CALL PzChSetBubbleAttributes(PzChHandle handle, float size_ratio) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    PZ_TRY(RequireFinite(size_ratio));
    // A ratio of 0 is stored as 0.02 and one of 2 as 0.5, so the getter may answer another number
    // than was set.
    Change(plot, plot.Settings().bubble_ratio, Held(size_ratio, kSmallestBubble, kLargestBubble),
           PlotChange::kBubble);
    return PzError::kOk;
  });
}
