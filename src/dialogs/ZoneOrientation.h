#pragma once

struct Context;
class EventPump;
class LineShape;

// The zone that a datum dialog's "Valider" builds, by the specification under study: the
// inclined zone at 90 degrees, the parallel zone, or the angle dialog for any other.
void construireZoneOrientation(Context &context);

// The parallel zone slides along the datum's normal out to one side, back across the datum and
// 3000 twips beyond, by steps of 0.1 twip with one pump per step. The normal is taken once; the
// datum's ends are read afresh at every write, so the zone follows a datum moved meanwhile.
void balayageParallele(EventPump &pump, const LineShape &reference, LineShape &zone);

// The inclined zone at alpha radians from the datum: shown, then its foot slides along the datum's
// line from end 2 to end 1 and back, 0.1 twip and one pump per step. Slope, line and stepped axis
// are taken once; the datum's ends bound each run afresh at every test.
void balayageIncline(EventPump &pump, const LineShape &reference, LineShape &zone, double alpha);
