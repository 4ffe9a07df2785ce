#pragma once
#include "geometry/Geometrie.h"

#include <optional>

namespace geometrie {

// A line's ends as the drawing holds them, end 1 then end 2.
struct Trait
{
    float X1, Y1, X2, Y2;
};

// The coaxial zone: the toleranced axis orthogonally projected onto the infinite line of the
// datum axis. A of the result is the projection of the axis's left end C, B that of its right
// end D, D being end 2 only when its X is strictly the larger (end 1 when they tie). Nothing when
// the datum's two ends coincide, since there is then no line to project onto.
std::optional<Segment> projectionAxe(const Trait &reference, const Trait &axe);

} // namespace geometrie
