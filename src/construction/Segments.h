#pragma once
#include "geometry/Geometrie.h"

class LineShape;

// A line's ends as a segment: A is end 1, B end 2.
geometrie::Segment segmentDe(const LineShape &ligne);

// Writes a segment into a line, end 1 from A, each coordinate rounded to single precision as the
// line stores it; a single-precision value passes unchanged.
void poserSegment(LineShape &ligne, const geometrie::Segment &s);
