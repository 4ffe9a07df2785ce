#include "construction/Segments.h"

#include "toolkit/LineShape.h"

geometrie::Segment segmentDe(const LineShape &ligne)
{
    return {{ligne.X1(), ligne.Y1()}, {ligne.X2(), ligne.Y2()}};
}

void poserSegment(LineShape &ligne, const geometrie::Segment &s)
{
    ligne.setX1(float(s.A.x));
    ligne.setY1(float(s.A.y));
    ligne.setX2(float(s.B.x));
    ligne.setY2(float(s.B.y));
}
