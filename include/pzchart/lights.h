/* The lighting of 3D charts. A new chart has one light, from the viewer into the scene. */
#ifndef PZCHART_LIGHTS_H
#define PZCHART_LIGHTS_H

#include "base.h"

#pragma pack(push, 1)

typedef struct PzLightRec {
  float x, y, z;   /* Where the light travels: x to the right, y up, z away from the viewer. */
  float intensity; /* Held to -1..1; a negative light darkens. */
} PzLightRec;
PZCH_RECORD_SIZE(PzLightRec, 16);

#pragma pack(pop)

/* The light that reaches every face, held to -1..1. */
PZCH_API PzChResult PZCH_CALL PzChGetAmbientLight(PzChHandle chart, float* ambient);
PZCH_API PzChResult PZCH_CALL PzChSetAmbientLight(PzChHandle chart, float ambient);

/* Whether the edges of solids are drawn, and how brightly, held to 0..1. */
PZCH_API PzChResult PZCH_CALL PzChGetEdgeLight(PzChHandle chart, PzChFlag* edges, float* intensity);
PZCH_API PzChResult PZCH_CALL PzChSetEdgeLight(PzChHandle chart, PzChFlag edges, float intensity);

/* Both of these at once. */
PZCH_API PzChResult PZCH_CALL PzChGetLighting(PzChHandle chart, float* ambient, int32_t* edges,
                                              float* edge_intensity);

/* Appends a light. Neither its direction nor its intensity may be zero. */
PZCH_API PzChResult PZCH_CALL PzChAddLight(PzChHandle chart, const PzLightRec* light);

/* Once a chart has been saved and read, its lights have directions of length 1. */
PZCH_API PzChResult PZCH_CALL PzChGetLightCount(PzChHandle chart, int16_t* count);
PZCH_API PzChResult PZCH_CALL PzChGetLight(PzChHandle chart, uint16_t number, PzLightRec* light);

/* Removes the first light that equals the record, if any, and puts the last in its place. */
PZCH_API PzChResult PZCH_CALL PzChRemoveLight(PzChHandle chart, const PzLightRec* light);

/* Removes that light, if there is one, and keeps the order of the others. */
PZCH_API PzChResult PZCH_CALL PzChRemoveLightByIndex(PzChHandle chart, uint16_t number);

/* Replaces the first light that equals `light`, or answers PZCH_E_NOT_PRESENT, and writes the new
 * one to `light` as it is stored. The 32-bit DLL exports it as _PqChUpdateLight@12. */
PZCH_API PzChResult PZCH_CALL PqChUpdateLight(PzChHandle chart, PzLightRec* light,
                                              const PzLightRec* replacement);

#endif
