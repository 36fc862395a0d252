/*
 * Draws the symbol of a data point and converts its settings for hosts and files. PzMarker::Draw
 * decides whether and where to draw, then hands a mapped centre to a short-lived ShapePainter,
 * which builds the shape from lines, ellipses and polygons. All sizes come from HalfSize, so a
 * shape keeps its proportions at any resolution. In a 3D scene, balls and pictures take a detour
 * through Draw3d, which projects the point and calls Draw again.
 */
#include "graphics/style/marker.h"

#include "foundation/geometry/point_list.h"
#include "foundation/locale/units.h"
#include "graphics/solid/surface3d_base.h"
#include "graphics/style/enum_code.h"

namespace pz {
namespace {

// Draws one marker around a centre in the units of a surface.
class ShapePainter {
 public:
  ShapePainter(const PzMarker& marker, PzDsTx& surface, PzIPoint center)
      : marker_(marker), surface_(surface), center_(ToFPoint(center)) {}

  bool Draw() {
    // A picture takes precedence over the style, even over kNone.
    if (const PzPict* picture = marker_.picture->GetPict()) {
      return surface_.DrawPicture(*picture, PicturePlacement::kBestFit, ToIRect(Square(1)));
    }
    switch (marker_.style) {
      case MarkerStyle::kDash: return DrawThrough({Half(1).x, 0});
      case MarkerStyle::kPlus: return DrawPlus();
      case MarkerStyle::kCross: return DrawCross();
      case MarkerStyle::kStar: {
        // The plus is drawn before the test, so that a failure in it does not keep the cross from
        // being tried.
        const bool plus = DrawPlus();
        return DrawCross() && plus;
      }
      case MarkerStyle::kCircle:
      case MarkerStyle::kFilledCircle:
        return surface_.Ellipse({center_, Half(1)}, Fill(), marker_.pen);
      case MarkerStyle::kSquare:
      case MarkerStyle::kFilledSquare:
        return surface_.Rectangle(Square(kSquareSize), Fill(), marker_.pen);
      case MarkerStyle::kDiamond:
      case MarkerStyle::kFilledDiamond: return DrawDiamond();
      case MarkerStyle::kUpTriangle:
      case MarkerStyle::kFilledUpTriangle: return DrawTriangle(Up());
      case MarkerStyle::kDownTriangle:
      case MarkerStyle::kFilledDownTriangle: return DrawTriangle(-Up());
      case MarkerStyle::kBall: return DrawBall();
      // kNone and numbers without a name draw nothing, which counts as success.
      default: return true;
    }
  }

 private:
  // Squares and crosses are smaller, so that all shapes look equally large.
  static constexpr double kSquareSize = 0.75;

  // Device y grows downwards, so up is negative there.
  float Up() const { return surface_.IsDevice() ? -1 : 1; }
  // Depends on the order of MarkerStyle: all from kFilledCircle on count as filled, kBall
  // included. A new outlined style must stand before it.
  bool IsFilled() const { return marker_.style >= MarkerStyle::kFilledCircle; }
  PzBrush Fill() const { return IsFilled() ? PzBrush(marker_.fill_color) : PzDefaultBrush; }

  // Each axis uses its own resolution, so that a marker stays as wide as it is high where the two
  // differ.
  PzFPoint Half(double factor) const {
    const PzIPoint resolution = surface_.GetResolution();
    return ToFPoint(
        {marker_.HalfSize(factor, resolution.x), marker_.HalfSize(factor, resolution.y)});
  }
  PzFRect Square(double factor) const { return PzFRect{center_, center_}.Inflated(Half(factor)); }

  bool DrawThrough(PzFPoint reach) {
    return surface_.Line(center_ - reach, center_ + reach, marker_.pen);
  }

  bool DrawPlus() {
    const bool dash = DrawThrough({Half(1).x, 0});
    return DrawThrough({0, Half(1).y}) && dash;
  }

  bool DrawCross() {
    const auto [x, y] = Half(kSquareSize);
    return DrawThrough({x, y}) && DrawThrough({x, -y});
  }

  bool DrawDiamond() {
    const auto [x, y] = Half(1);
    return DrawCorners({{-x, 0}, {0, -y}, {x, 0}, {0, y}});
  }

  // Equilateral, with its apex towards `sign` times y.
  bool DrawTriangle(float sign) {
    // The corners lie on a circle of radius Half(1), at 0.87 (about half the root of 3) to each
    // side and 0.5 behind the centre. With a half size of 100 the base is 174 long and the other
    // sides about 173.
    const float x = Half(0.87).x;
    const float base = -sign * Half(0.5).y;
    return DrawCorners({{0, sign * Half(1).y}, {-x, base}, {x, base}});
  }

  bool DrawCorners(std::initializer_list<PzFPoint> offsets) {
    PzPointList corners;
    corners.NewPart(offsets.size() + 1);
    for (const PzFPoint offset : offsets) corners.Add(center_ + offset);
    if (IsFilled()) return surface_.Polygon(corners, Fill(), marker_.pen);
    // A polyline does not close itself, so the first corner is repeated. This reads the first
    // offset, so the list must not be empty.
    corners.Add(center_ + *offsets.begin());
    return surface_.Polyline(corners, marker_.pen);
  }

  // Ever smaller and whiter discs towards a highlight at the upper left.
  bool DrawBall() {
    constexpr int kDiscs = 8;
    constexpr float kDiagonal = 0.707f;
    const PzFPoint radii = Half(1);
    bool drawn = surface_.Ellipse({center_, radii}, Fill(), PzDefaultPen);
    const PzFPoint center = surface_.IsDevice() ? center_ + PzFPoint{1, 1} : center_;
    for (int disc = 1; disc <= kDiscs && drawn; ++disc) {
      const auto whiten = [&](int channel) {
        // Multiplying before dividing keeps the precision: a channel of 55 becomes 55 + 4 * 200 /
        // 8 = 155 at disc 4, and reaches 255 at the last.
        return static_cast<uint8_t>(channel + disc * (UINT8_MAX - channel) / kDiscs);
      };
      const PzColor fill = marker_.fill_color;
      const PzBrush brush(PzColor{whiten(fill.red), whiten(fill.green), whiten(fill.blue)});
      const PzFPoint disc_radii = radii * (3.f / (disc + 3));
      // The centre moves by the difference of the radii, split over both axes, so each disc
      // touches the ball's rim from within. For a radius of 100, disc 1 has radius 75 and moves 25
      // along the diagonal, about 17.7 on each axis.
      const PzFPoint offset = (radii - disc_radii) * kDiagonal;
      drawn = surface_.Ellipse({center + PzFPoint{-offset.x, Up() * offset.y}, disc_radii}, brush,
                               PzDefaultPen);
    }
    return drawn;
  }

  const PzMarker& marker_;
  PzDsTx& surface_;
  const PzFPoint center_;
};

// Sets what both kinds of record share, and leaves the fill colour and the picture to the caller.
void SetShape(PzMarker& marker, const PzMarkerRec& record) {
  marker.shown = {record.shown};
  marker.style = EnumFromCode(record.style, MarkerStyle::kNone);
  marker.pen.SetRecord(record.pen);
  marker.size = static_cast<float>(PzUnitsToTwips(record.size, LengthUnit::kPoints));
}

}  // namespace

int32_t PzMarker::HalfSize(double factor, int32_t resolution) const {
  const int64_t scaled = TruncateToInt(double{size} * resolution * factor);
  // Halves and rounds in one division, as adding kTwipsPerInch adds half the divisor. A size of
  // 200 twips at 96 units per inch gives (19200 + 1440) / 2880 = 7.
  return static_cast<int32_t>((scaled + kTwipsPerInch) / (2 * kTwipsPerInch));
}

PzError PzMarker::Draw(PzDsTx& surface, PzFPoint point, bool force) const {
  if (!shown && !force) return PzError::kOk;
  // Other shapes lie in the surface's plane; these two look the same from everywhere.
  if (style == MarkerStyle::kBall || picture->GetPict()) {
    // Draw3d calls back into Draw, so this relies on PzScopedPlaneMode to make Is3dMode() false;
    // otherwise the two would call each other without end.
    if (auto* scene = dynamic_cast<PzDs3dBase*>(&surface); scene && scene->Is3dMode()) {
      return Draw3d(*scene, PzFPoint3::FromFPoint(point), force);
    }
  }
  return DeviceResult(
      ShapePainter(*this, surface.GetDrawSurface(), surface.MapPoint(ToIPoint(point))).Draw());
}

PzError PzMarker::Draw3d(PzDs3dBase& surface, const PzFPoint3& point, bool force) const {
  // Projected first, while the surface is still in its 3D mode; the plane mode then lasts until
  // Draw returns.
  const PzFPoint seen = surface.Is3dMode() ? surface.ProjectToPlane(point) : point.XY();
  const PzScopedPlaneMode plane(surface);
  return Draw(surface, seen, force);
}

PzMarkerRec PzMarker::GetRecord() const {
  return {shown.word, CodeOf(style), pen.GetRecord(),
          static_cast<float>(PzUnitsFromTwips(size, LengthUnit::kPoints))};
}

PzMarkerRecEx PzMarker::GetRecordEx() const {
  return {GetRecord(), fill_color.GetRecord(), picture->GetRecord()};
}

void PzMarker::SetRecord(const PzMarkerRec& record) {
  SetShape(*this, record);
  // Must follow SetShape, which has just set the pen's colour.
  fill_color = pen.color;
  picture->Set(nullptr, PzPicture::kLinked, nullptr);
}

PzError PzMarker::SetRecordEx(const PzMarkerRecEx& record) {
  SetShape(*this, record.marker);
  fill_color.SetRecord(record.fill_color);
  return picture->SetRecord(record.picture);
}

void PzMarker::Members(PzArchive& archive) {
  const int version = archive.Version(2);
  archive.Value(pen);
  archive.Float(size);
  archive.Value(shown);
  // Version 1 has neither fill colour nor picture. Reading it takes the colour from the pen, which
  // must therefore be read before this, and leaves the picture as it was.
  if (version >= 2) {
    archive.Value(fill_color);
    archive.Embedded(picture);
  } else if (archive.IsReading()) {
    fill_color = pen.color;
  }
  archive.Int16(style);
}

}  // namespace pz
