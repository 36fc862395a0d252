/*
 * Reads and changes the ambient light, the edge light and the list of directed lights of a chart's
 * plot. Numbers from the host must be finite before they reach the lights, and ambient and edge
 * levels are then held to a range. Each change is announced as PlotChange::kLights once it is
 * stored. A directed light is named by its number, from 1, or by its direction and intensity.
 */
#include "pzchart/lights.h"

#include <cmath>

#include "chart/api/export_values.h"

using namespace pz;

namespace {

PzVector3 DirectionOf(const PzLightRec& light) { return {light.x, light.y, light.z}; }

PzLightRec RecordOf(const PzInfLight3& light) {
  const PzVector3& direction = light.GetDirection();
  return {direction.x, direction.y, direction.z, light.GetIntensity()};
}

PzError CheckLight(const PzLightRec* light) {
  PZ_TRY(Require(light));
  // Finite components can still have an infinite length: the square of 1e30 is beyond a float. A
  // direction of zero length passes this test.
  const bool usable = IsFinite(*light) && std::isfinite(DirectionOf(*light).Length());
  return usable ? PzError::kOk : PzError::kInvalidArgument;
}

// `edit` answers a PzError, and has then changed nothing.
template <class Edit>
PzChResult EditLights(PzChHandle handle, const Edit& edit) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // An error leaves here before the announcement, so handlers do not hear of an edit that
    // failed.
    PZ_TRY(edit(plot.Lights()));
    plot.Changed(PlotChange::kLights);
    return PzError::kOk;
  });
}

}  // namespace

PzChResult PZCH_CALL PzChGetAmbientLight(PzChHandle handle, float* ambient) {
  return WithPlot(handle,
                  [&](PzChartPlot& plot) { return Answer(ambient, plot.Lights().GetAmbient()); });
}

PzChResult PZCH_CALL PzChSetAmbientLight(PzChHandle handle, float ambient) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // Held alone would store a NaN as -1, because NaN > -1 is false.
    PZ_TRY(RequireFinite(ambient));
    plot.Lights().SetAmbient(Held(ambient, -1, 1));
    plot.Changed(PlotChange::kLights);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetEdgeLight(PzChHandle handle, PzChFlag* edges, float* intensity) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    return AnswerAll(edges, plot.Lights().GetEdgeFlag(), intensity,
                     plot.Lights().GetEdgeIntensity());
  });
}

PzChResult PZCH_CALL PzChSetEdgeLight(PzChHandle handle, PzChFlag edges, float intensity) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // Checked ahead of the flag, so that a refused call changes neither setting.
    PZ_TRY(RequireFinite(intensity));
    plot.Lights().SetEdgeFlag(edges);
    plot.Lights().SetEdgeIntensity(Held(intensity, 0, 1));
    plot.Changed(PlotChange::kLights);
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChGetLighting(PzChHandle handle, float* ambient, int32_t* edges,
                                     float* edge_intensity) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    const PzLight3& lights = plot.Lights();
    return AnswerAll(ambient, lights.GetAmbient(), edges, lights.GetEdgeFlag(), edge_intensity,
                     lights.GetEdgeIntensity());
  });
}

PzChResult PZCH_CALL PzChAddLight(PzChHandle handle, const PzLightRec* light) {
  return EditLights(handle, [&](PzLight3& lights) {
    PZ_TRY(CheckLight(light));
    if (lights.GetLightCount() == INT16_MAX) return PzError::kOutOfMemory;  // Counts are 16 bits.
    return lights.AddLight(DirectionOf(*light), light->intensity);
  });
}

PzChResult PZCH_CALL PzChGetLightCount(PzChHandle handle, int16_t* count) {
  return WithPlot(handle,
                  [&](PzChartPlot& plot) { return Answer(count, plot.Lights().GetLightCount()); });
}

PzChResult PZCH_CALL PzChGetLight(PzChHandle handle, uint16_t number, PzLightRec* light) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // The number widens to int before the subtraction, so 0 asks for index -1 and not 65535.
    const PzInfLight3* found = plot.Lights().GetLight(number - 1);
    return found ? Answer(light, RecordOf(*found)) : PzError::kInvalidArgument;
  });
}

PzChResult PZCH_CALL PzChRemoveLight(PzChHandle handle, const PzLightRec* light) {
  return EditLights(handle, [&](PzLight3& lights) {
    PZ_TRY(Require(light));
    PZ_TRY(RequireFinite(*light));
    // The answer is dropped, so the host gets kOk and the change is announced even when no light
    // matched.
    IgnoreError(lights.RemoveLight(DirectionOf(*light), light->intensity));
    return PzError::kOk;
  });
}

PzChResult PZCH_CALL PzChRemoveLightByIndex(PzChHandle handle, uint16_t number) {
  return WithPlot(handle, [&](PzChartPlot& plot) {
    // As with removal by record, a failure is neither reported nor kept from being announced.
    IgnoreError(plot.Lights().RemoveLightByIndex(number - 1));
    plot.Changed(PlotChange::kLights);
  });
}

// `light` names the light to replace and, on success, receives the new one.
PzChResult PZCH_CALL PqChUpdateLight(PzChHandle handle, PzLightRec* light,
                                     const PzLightRec* replacement) {
  return EditLights(handle, [&](PzLight3& lights) {
    PZ_TRY(FirstError(Require(light), CheckLight(replacement)));
    PZ_TRY(RequireFinite(*light));
    // Built first so that the list and the host get the same numbers, as PzInfLight3 holds them.
    // The host can then pass its record on to name the light again.
    const PzInfLight3 stored(DirectionOf(*replacement), replacement->intensity);
    PZ_TRY(lights.UpdateLight(DirectionOf(*light), light->intensity, stored.GetDirection(),
                              stored.GetIntensity()));
    return Answer(light, RecordOf(stored));
  });
}
