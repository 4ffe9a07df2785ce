#pragma once

// Plain arithmetic on the segments of the drawing, in twips. Coordinates and their differences
// are single precision; angles and what is computed from them are double precision.
namespace geometrie {

// The slope taken for a segment that runs straight up or down, whose run rounds to zero.
inline constexpr double penteVerticale = 1e70;
// The value of pi the angle field is converted with.
inline constexpr double piApproche = 3.1415;
// The length of the inclined zone.
inline constexpr int longueurZoneInclinee = 6000;

// (y2 - y1) / (x2 - x1) in single precision, or penteVerticale when the run is 0.
double pente(float x1, float y1, float x2, float y2);

struct Point
{
    double x, y;
};

struct Segment
{
    Point A, B;
};

// The datum's slope, keeping its precision: single, or penteVerticale in double.
struct PenteReference
{
    float valeur = 0;
    bool verticale = false;

    double enDouble() const { return verticale ? penteVerticale : double(valeur); }
};
PenteReference penteReference(float x1, float y1, float x2, float y2);

// The datum's normal (-sin a, cos a), a the arctangent of its slope.
Point normale(const PenteReference &m);

// Degrees as typed, in radians: the product with piApproche first.
inline double angleInclinaison(double degres) { return degres * piApproche / 180; }

// The datum's line y = m x + b through its end 2; b is double precision with penteVerticale.
struct DroiteReference
{
    PenteReference m;
    float b = 0;
    double bVerticale = 0;
};
DroiteReference droiteReference(float x2, float y2, const PenteReference &m);

// The axis along which a foot moves on the datum's line.
enum class Axe { X, Y };
// Y when the datum's rise is at least its run (a tie and a zero-length datum included).
Axe axeParcouru(float x1, float y1, float x2, float y2);

// The far end of the inclined zone from its foot: longueurZoneInclinee back along the direction
// arctan(m) + alpha.
Point extremiteInclinee(const Point &pied, const PenteReference &m, double alpha);

// The inclined zone whose foot has the coordinate u on the stepped axis: A is the foot, brought
// onto the datum's line, B lies longueurZoneInclinee away at arctan(m) + alpha. The foot's other
// coordinate is single precision when u and the line are; hence the two overloads.
Segment segmentIncline(const DroiteReference &droite, Axe axe, float u, double alpha);
Segment segmentIncline(const DroiteReference &droite, Axe axe, double u, double alpha);

// The outline opposite to P1-P2 on a cylinder whose axis passes through C: P1-P2 carried
// perpendicularly towards C, to twice C's distance from the line P1-P2. A matches P1, B matches P2.
Segment generatriceOpposee(float xDebut, float yDebut, float xFin, float yFin, float X, float Y);

} // namespace geometrie
