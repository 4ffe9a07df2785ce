#include "geometry/Projection.h"

namespace geometrie {

namespace {

// The ends of a line, left one first; the right one is end 2 only when strictly to the right.
void gaucheDroite(const Trait &t, Point &gauche, Point &droite)
{
    if (t.X2 > t.X1) {
        gauche = {t.X1, t.Y1};
        droite = {t.X2, t.Y2};
    } else {
        gauche = {t.X2, t.Y2};
        droite = {t.X1, t.Y1};
    }
}

} // namespace

std::optional<Segment> projectionAxe(const Trait &reference, const Trait &axe)
{
    Point A, B, C, D;
    gaucheDroite(reference, A, B);
    gaucheDroite(axe, C, D);

    // By vectors, so that vertical lines need no slope.
    const double ux = B.x - A.x;
    const double uy = B.y - A.y;
    const double u2 = ux * ux + uy * uy;
    if (u2 == 0)
        return std::nullopt;

    auto projete = [&](const Point &P) {
        const double t = ((P.x - A.x) * ux + (P.y - A.y) * uy) / u2;
        return Point{A.x + t * ux, A.y + t * uy};
    };
    return Segment{projete(C), projete(D)};
}

} // namespace geometrie
