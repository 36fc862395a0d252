#pragma once

#include "foundation/geometry/point3.h"

namespace pz {

class PzDs3d;

// Outlines a box that the user is turning, with three arrows at the corner that `quadrant_base`
// degrees have brought its origin to. Drawing it again removes it.
void DrawRotationFrame(PzDs3d& surface, const PzFBox3& box, float quadrant_base);

}  // namespace pz
