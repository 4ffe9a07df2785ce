#pragma once

// Plain arithmetic on the segments of the drawing, in twips. Coordinates and their differences
// are single precision; angles and what is computed from them are double precision.
namespace geometrie {

// The slope taken for a segment that runs straight up or down, whose run rounds to zero.
inline constexpr double penteVerticale = 1e70;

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

// The outline opposite to P1-P2 on a cylinder whose axis passes through C: P1-P2 carried
// perpendicularly towards C, to twice C's distance from the line P1-P2. A matches P1, B matches P2.
Segment generatriceOpposee(float xDebut, float yDebut, float xFin, float yFin, float X, float Y);

} // namespace geometrie
