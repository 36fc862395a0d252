// Text on the 3D surface: the target's own where it stands upright, else filled glyph outlines.
#include <array>
#include <span>

#include "foundation/locale/char_cursor.h"
#include "foundation/locale/units.h"
#include "graphics/solid/surface3d.h"
#include "graphics/style/font.h"

namespace pz {
namespace {

// The weights of a curve's start, control point and end at each point that it is drawn through.
struct CurveWeights {
  float start, control, end;
};
constexpr int kCurveSegments = 3;
constexpr std::array<CurveWeights, kCurveSegments> kCurveWeights = [] {
  std::array<CurveWeights, kCurveSegments> weights{};
  for (int i = 1; i <= kCurveSegments; ++i) {
    const float t = static_cast<float>(i) / kCurveSegments;
    weights[i - 1] = {(1 - t) * (1 - t), 2 * t * (1 - t), t * t};
  }
  return weights;
}();

// Writes the curve's points after `start` from `out` on, and answers the last.
PzFPoint AddQuadraticCurve(PzFPoint*& out, PzFPoint start, PzFPoint control, PzFPoint end) {
  PzFPoint point = start;
  for (const auto& [at_start, at_control, at_end] : kCurveWeights) {
    point = start * at_start + control * at_control + end * at_end;
    *out++ = point;
  }
  return point;
}

// The points that DrawGlyphOutline makes of a contour with curves: its start, each point of its
// lines and kCurveSegments for each curve of its splines.
size_t FlattenedSize(const PzGlyphPolygon& contour) {
  size_t size = 1;
  for (const auto& [type, points] : contour.curves) {
    if (type == GlyphCurveType::kLines) {
      size += points.size();
    } else if (!points.empty()) {
      size += kCurveSegments * (points.size() - 1);
    }
  }
  return size;
}

// Maps a glyph's points, `along` from its pen position, to the device as
// PzMatrix4::TransformPoint3 does. Where the matrix has no perspective it weighs every point 1, and
// then the weight is left out.
class GlyphMap {
 public:
  GlyphMap(const PzMatrix4& to_device, float along)
      : to_device_(to_device),
        along_(along),
        flat_(to_device.At(3, 0) == 0 && to_device.At(3, 1) == 0 && to_device.At(3, 2) == 0 &&
              to_device.At(3, 3) == 1),
        x_(Row(to_device, 0)),
        y_(Row(to_device, 1)) {}

  void Map(std::span<const PzFPoint> points, PzFPoint* out) const {
    if (!flat_) {
      for (const PzFPoint point : points) {
        *out++ = to_device_.TransformPoint3({along_ + point.x, point.y, 0}).XY();
      }
      return;
    }
    // Copies that no point written can change.
    const Coefficients x = x_, y = y_;
    const float along = along_;
    for (const PzFPoint point : points) {
      const float from_pen = along + point.x;
      *out++ = {x.Apply(from_pen, point.y), y.Apply(from_pen, point.y)};
    }
  }

 private:
  // Of one row, with the term of z, which is 0, in the order in which TransformPoint3 adds them.
  struct Coefficients {
    float Apply(float px, float py) const { return x * px + y * py + z_term + w; }
    float x, y, z_term, w;
  };
  static Coefficients Row(const PzMatrix4& matrix, int row) {
    return {matrix.At(row, 0), matrix.At(row, 1), matrix.At(row, 2) * 0.0f, matrix.At(row, 3)};
  }

  const PzMatrix4& to_device_;
  float along_;
  bool flat_;
  Coefficients x_, y_;
};

// For as long as this lives, placements lie in the chart plane and not in the 3D scene.
class ScopedPlaneView {
 public:
  explicit ScopedPlaneView(PzView3dXform& view) : view_(view), saved_(view) {
    view.orientation.SetIdentity();
    view.perspective.SetIdentity();
    view.eye_to_device = view.plane_to_device;
  }
  ScopedPlaneView(const ScopedPlaneView&) = delete;
  ~ScopedPlaneView() { view_ = saved_; }

 private:
  PzView3dXform& view_;
  const PzView3dXform saved_;
};

}  // namespace

void PzDs3d::SetTextMode(TextMode mode) {
  const PzIPoint resolution = target_.GetTargetResolution();
  requested_text_mode_ = mode;
  text_mode_ = resolution.x == resolution.y ? mode : TextMode::kOutline;
}

PzError PzDs3d::SetFont(const PzFont& font) {
  const PzError error = PzDsTx::SetFont(font);
  if (!Failed(error)) return target_.SetFont(font);
  SetError(error);
  if (error != PzError::kCannotMakeFont) return error;
  PzFont substitute;
  substitute.CopyWithDefaultFace(font);
  return target_.SetFont(substitute);
}

int32_t PzDs3d::TextWidth(std::string_view text, TextLengthType type) {
  if (type == TextLengthType::kDesign || text_mode_ == TextMode::kOutline || target_.IsMetafile()) {
    return PzDsTx::TextWidth(text);
  }
  const double width = target_.TextWidth(text, TextLengthType::kDevice);
  return TruncateToInt(width * kTwipsPerInch / target_.GetResolution().y);
}

bool PzDs3d::TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float angle) {
  if (IsHeadOn() && angle == 0 && text_mode_ == TextMode::kDevice) {
    return target_.TextOut(text, ToIPoint(MapPlanePoint(point)), align, 0);
  }
  if (GetAspect() == Aspect::kTurnedAway) return true;
  std::optional<ScopedPlaneView> plane_view;
  if (!Is3dMode()) plane_view.emplace(GetViewXform());
  return DrawPlacedText(text, point, align, angle);
}

bool PzDs3d::DrawPlacedText(std::string_view text, PzFPoint point, PzTextAlign align, float angle) {
  const PzTx& driver = GetTextDriver();
  const float scale = driver.GetScale();
  const float width = TextWidth(text);
  const PzFPoint offset = align.BaselineOffset(width, GetFontMetrics());
  const PzScopedTransform placement(
      *this, Translation(PzFPoint3::FromFPoint(point)) * RotationZ(-angle) *
                 Translation(PzFPoint3::FromFPoint(offset)) * Scaling({scale, scale, scale}));

  const bool upright = GetPlacement()->flat && text_mode_ == TextMode::kDevice;
  if (!(upright ? target_.TextOut(text, ToIPoint(ProjectPoint({})), {}, 0) : Text3(text))) {
    return false;
  }

  const PzFont& font = GetFont();
  const auto draw_bar = [&](PzIPoint metrics) {
    const auto [level, half_thickness] = ToFPoint(metrics);
    const PzFRect bar{{0, level - half_thickness}, {width / scale, level + half_thickness}};
    return !(scale > 0) || DrawShadedRectangle(bar, PzBrush(font.color), PzDefaultPen, kFullShade);
  };
  return (!font.IsStruckOut() || draw_bar(driver.GetStrikeoutMetrics())) &&
         (!font.IsUnderlined() || draw_bar(driver.GetUnderlineMetrics()));
}

// Whether the glyph lies wholly beyond a side of `shown`. Its outline keeps within its box, which
// maps to the four corners' hull wherever they lie before the eye.
bool PzDs3d::GlyphLiesBeyond(const PzGlyphOutline& glyph, float pen_x, const PzFRect& shown) const {
  if (!glyph.box) return false;
  const PzFRect& box = *glyph.box;
  const PzMatrix4& to_device = GetViewXform().model_to_device;
  std::array<PzFPoint, 4> corners;
  const PzFPoint3 in_space[] = {{pen_x + box.min.x, box.min.y, 0},
                                {pen_x + box.max.x, box.min.y, 0},
                                {pen_x + box.min.x, box.max.y, 0},
                                {pen_x + box.max.x, box.max.y, 0}};
  for (size_t i = 0; i < corners.size(); ++i) {
    if (!(to_device.WeightOf(in_space[i]) > 0)) return false;
    corners[i] = to_device.TransformPoint3(in_space[i]).XY();
  }
  const auto all = [&](auto beyond) { return std::ranges::all_of(corners, beyond); };
  return all([&](PzFPoint p) { return p.x < shown.min.x; }) ||
         all([&](PzFPoint p) { return p.x > shown.max.x; }) ||
         all([&](PzFPoint p) { return p.y < shown.min.y; }) ||
         all([&](PzFPoint p) { return p.y > shown.max.y; });
}

// Glyphs that the clip leaves out, as most of a long label on every point, are not drawn.
bool PzDs3d::Text3(std::string_view text) {
  PzTx& driver = GetTextDriver();
  const std::optional<PzFRect> shown = target_.ShownBox();
  int32_t pen_x = 0;
  for (PzCharCursor cursor(text); cursor.Current() != 0;) {
    const unsigned code = cursor.Current();
    const PzGlyphOutline* glyph = driver.GetGlyphOutline(code);
    if (!glyph) return false;
    if (!(shown && GlyphLiesBeyond(*glyph, static_cast<float>(pen_x), *shown)) &&
        !DrawGlyphOutline(*glyph, pen_x)) {
      return false;
    }
    pen_x += glyph->Advance();
    pen_x += driver.GetKerning(code, cursor.Next());
  }
  return true;
}

// Curves are flattened after their points are projected. Each point is projected once, all of a
// run together, straight into its part: a label on every point brings many glyphs.
bool PzDs3d::DrawGlyphOutline(const PzGlyphOutline& glyph, float pen_x) {
  const GlyphMap to_device(GetViewXform().model_to_device, pen_x);
  device_points_.Clear();
  for (const PzGlyphPolygon& contour : glyph.polygons) {
    if (contour.curves.empty()) continue;
    std::vector<PzFPoint>& part = device_points_.NewPart();
    part.resize(FlattenedSize(contour));
    PzFPoint* out = part.data();
    to_device.Map({&contour.start, 1}, out++);
    for (const auto& [type, points] : contour.curves) {
      if (type == GlyphCurveType::kLines) {
        to_device.Map(points, out);
        out += points.size();
        continue;
      }
      if (glyph_points_.size() < points.size()) glyph_points_.resize(points.size());
      const std::span<const PzFPoint> projected(glyph_points_.data(), points.size());
      to_device.Map(points, glyph_points_.data());
      // Between two control points the spline passes through their middle.
      PzFPoint start = out[-1];
      for (size_t i = 0; i + 1 < projected.size(); ++i) {
        const PzFPoint control = projected[i];
        const PzFPoint next = projected[i + 1];
        start = AddQuadraticCurve(out, start, control,
                                  i + 2 < projected.size() ? (control + next) * 0.5 : next);
      }
    }
  }
  return device_points_.IsEmpty() ||
         target_.Polygon(device_points_, PzBrush(GetFont().color), PzDefaultPen);
}

}  // namespace pz
