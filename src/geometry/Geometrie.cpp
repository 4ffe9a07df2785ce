#include "geometry/Geometrie.h"

#include <cmath>

namespace geometrie {

double pente(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (dx == 0.0f)
        return penteVerticale;
    const float p = dy / dx;
    return p;
}

Segment generatriceOpposee(float xDebut, float yDebut, float xFin, float yFin, float X, float Y)
{
    const double a1 = std::atan(pente(xDebut, yDebut, xFin, yFin));
    // The signed distance of C from the outline, positive towards (sin a1, -cos a1); unlike the
    // angle of P1->C it needs no division, so a press straight above or below P1 is fine.
    const double h = (X - xDebut) * std::sin(a1) - (Y - yDebut) * std::cos(a1);
    Segment s;
    s.A.x = 2 * h * std::sin(a1) + xDebut;
    s.A.y = yDebut - 2 * h * std::cos(a1);
    s.B.x = s.A.x + (xFin - xDebut);
    s.B.y = s.A.y + (yFin - yDebut);
    return s;
}

} // namespace geometrie
