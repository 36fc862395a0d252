/*
 * Turns drawing calls into Drawn records and appends them to drawn, for tests to look through
 * afterwards. The drawing methods meet in Record, which adds the font and owner of the moment and
 * answers from fail. All and Texts then filter copies of that list, in the order of drawing.
 */
#include "support/graphics/recording_surface.h"

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/rounding.h"

namespace pz::test {
namespace {

std::vector<PzFPoint> Box(const PzEllipse& ellipse) {
  return {ellipse.center - ellipse.radii, ellipse.center + ellipse.radii};
}

}  // namespace

PzFRect Drawn::Bounds() const {
  // Needs at least one point: at(0) throws for a call without any, such as kUnclip.
  PzFRect bounds{points.at(0), points.at(0)};
  for (const PzFPoint point : points) bounds.Include(point);
  return bounds;
}

// The base is constructed before text_driver, so it may keep the reference but not use it yet.
RecordingSurface::RecordingSurface(int resolution, bool is_device)
    : PzDsInteractive(text_driver), resolution_(resolution), is_device_(is_device) {}

std::vector<Drawn> RecordingSurface::All(Shape shape) const {
  std::vector<Drawn> calls = drawn;
  std::erase_if(calls, [&](const Drawn& call) { return call.shape != shape; });
  return calls;
}

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> texts;
  for (const Drawn& call : All(Shape::kText)) texts.push_back(call.text);
  return texts;
}

bool RecordingSurface::Record(Drawn call) {
  call.font = GetFont();
  call.owner = owner_;
  drawn.push_back(std::move(call));
  // The call is kept even when it is to fail, so a test can see what was tried.
  return !fail;
}

PzError RecordingSurface::PushClip(const PzFRect& rect) {
  return DeviceResult(Record({Shape::kClip, {rect.min, rect.max}}));
}

void RecordingSurface::PopClip() { Record({Shape::kUnclip}); }

bool RecordingSurface::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  return Record({Shape::kLine, {from, to}, PzDefaultBrush, pen});
}

bool RecordingSurface::Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) {
  return Record({Shape::kRectangle, {rect.min, rect.max}, brush, pen});
}

bool RecordingSurface::Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) {
  return Record({Shape::kEllipse, Box(ellipse), brush, pen});
}

bool RecordingSurface::Arc(const PzArc& arc, ArcKind, const PzBrush& brush, const PzPen& pen) {
  // The box of the whole ellipse, not of the part the sweep covers; the ArcKind is not kept.
  return Record({.shape = Shape::kArc,
                 .points = Box(arc),
                 .brush = brush,
                 .pen = pen,
                 .angle = arc.start,
                 .sweep = arc.sweep});
}

bool RecordingSurface::Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                            bool closed) {
  std::vector<PzFPoint> all;
  // The parts run together into one list: parts of 3 and 4 points become 7, and where one ends is
  // no longer known.
  for (const auto& part : points) all.insert(all.end(), part.begin(), part.end());
  return Record({closed ? Shape::kPolygon : Shape::kPolyline, all, brush, pen});
}

bool RecordingSurface::TextOut(std::string_view text, PzFPoint point, PzTextAlign align,
                               float angle) {
  return Record({.shape = Shape::kText,
                 .points = {point},
                 .text = std::string(text),
                 .align = align,
                 .angle = angle});
}

bool RecordingSurface::DrawPicture(const PzPict&, PicturePlacement, const PzIRect& rect) {
  return Record({Shape::kPicture, {ToFPoint(rect.min), ToFPoint(rect.max)}});
}

bool RecordingSurface::SetDrawMode(RasterMode mode) {
  // Not recorded, and true even with fail set.
  draw_mode_ = mode;
  return true;
}

bool RecordingSurface::DrawFocusRect(const PzIRect& rect) {
  // Kept as a kRectangle, to be told from others by its dotted pen.
  return Rectangle(rect, PzDefaultBrush, PzPen(PenStyle::kDot, kBlack, 0));
}

}  // namespace pz::test
