#include "geometry/Geometrie.h"

#include <cmath>

namespace geometrie {

double pente(float x1, float y1, float x2, float y2)
{
    return penteReference(x1, y1, x2, y2).enDouble();
}

PenteReference penteReference(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (dx == 0.0f)
        return {0, true};
    return {dy / dx, false};
}

Point normale(const PenteReference &m)
{
    const double a = std::atan(m.enDouble());
    return {-std::sin(a), std::cos(a)};
}

DroiteReference droiteReference(float x2, float y2, const PenteReference &m)
{
    DroiteReference d;
    d.m = m;
    if (m.verticale)
        d.bVerticale = y2 - x2 * penteVerticale;
    else
        d.b = y2 - x2 * m.valeur;
    return d;
}

Axe axeParcouru(float x1, float y1, float x2, float y2)
{
    const float montee = std::fabs(y2 - y1);
    const float course = std::fabs(x2 - x1);
    return montee >= course ? Axe::Y : Axe::X;
}

namespace {

// The foot's other coordinate in the precision of u and of the line: float for a float u on a
// sloping line, double otherwise.
template <class Reel>
Point pied(const DroiteReference &d, Axe axe, Reel u)
{
    if (d.m.verticale) {
        const double m = penteVerticale;
        return axe == Axe::Y ? Point{(u - d.bVerticale) / m, double(u)} : Point{double(u), u * m + d.bVerticale};
    }
    const float m = d.m.valeur;
    const float b = d.b;
    if (axe == Axe::Y)
        return {double((u - b) / m), double(u)};
    return {double(u), double(u * m + b)};
}

template <class Reel>
Segment incline(const DroiteReference &d, Axe axe, Reel u, double alpha)
{
    const Point f = pied(d, axe, u);
    return {f, extremiteInclinee(f, d.m, alpha)};
}

} // namespace

Point extremiteInclinee(const Point &pied, const PenteReference &m, double alpha)
{
    const double phi = std::atan(m.enDouble()) + alpha;
    return {pied.x - std::cos(phi) * longueurZoneInclinee, pied.y - std::sin(phi) * longueurZoneInclinee};
}

Segment segmentIncline(const DroiteReference &droite, Axe axe, float u, double alpha)
{
    return incline(droite, axe, u, alpha);
}

Segment segmentIncline(const DroiteReference &droite, Axe axe, double u, double alpha)
{
    return incline(droite, axe, u, alpha);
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
