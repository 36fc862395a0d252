#pragma once

#include <cstdint>

#include "foundation/archive/embedded.h"
#include "foundation/geometry/point3.h"
#include "foundation/values/host_flag.h"
#include "graphics/picture/picture.h"
#include "graphics/style/color.h"
#include "graphics/style/pen.h"
#include "pzchart/styles.h"

namespace pz {

class PzArchive;
class PzDs3dBase;
class PzDsTx;

// A file may hold any number; those not named draw nothing.
enum class MarkerStyle : int16_t {
  kDash,
  kPlus,
  kCross,
  kStar,
  kCircle,
  kSquare,
  kDiamond,
  kUpTriangle,
  kDownTriangle,
  kFilledCircle,
  kFilledSquare,
  kFilledDiamond,
  kFilledUpTriangle,
  kFilledDownTriangle,
  kBall,
  kNone,
};

// The symbol at a data point: a shape, or a picture in its place.
struct PzMarker {
  // Half of `factor` times the size, in units of which an inch has `resolution`.
  int32_t HalfSize(double factor, int32_t resolution) const;

  // Draws around a point of the surface's plane, if shown or `force`d. Answers kDevice when the
  // surface fails.
  PzError Draw(PzDsTx& surface, PzFPoint point, bool force = false) const;
  // Draws upright and unshaded where `point` is seen.
  PzError Draw3d(PzDs3dBase& surface, const PzFPoint3& point, bool force = false) const;

  PzMarkerRec GetRecord() const;
  // Also takes the pen's colour as the fill colour, and drops the picture.
  void SetRecord(const PzMarkerRec& record);
  PzMarkerRecEx GetRecordEx() const;
  // Answers the picture's error after setting all the rest.
  PzError SetRecordEx(const PzMarkerRecEx& record);

  void Members(PzArchive& archive);

  MarkerStyle style = MarkerStyle::kCross;
  PzPen pen{PenStyle::kSolid, kBlack, 20};
  float size = 200;  // Width and height in twips.
  PzHostFlag shown;
  PzColor fill_color;
  PzEmbedded<PzPicture> picture;
};

}  // namespace pz
