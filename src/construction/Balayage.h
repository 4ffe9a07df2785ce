#pragma once
#include <functional>
#include <initializer_list>

class EventPump;
class LineShape;

// The segment a band sweeps about. Each coordinate is read afresh at every write, so a band
// follows a reference that another handler moves in the middle of the sweep.
struct ReferenceBalayage
{
    std::function<double()> x1, y1, x2, y2;

    // The current ends of a line.
    static ReferenceBalayage ligne(const LineShape &line);
    // Stored coordinates, read where they live.
    static ReferenceBalayage points(const float &x1, const float &y1, const float &x2, const float &y2);
    // A segment computed once.
    static ReferenceBalayage fixe(double x1, double y1, double x2, double y2);
};

struct BandeBalayage
{
    LineShape &bande;
    ReferenceBalayage reference;
};

// The freedom of a form-tolerance zone: each band tilts about one end, then the other, then
// slides across its reference along the normal (-sin a, cos a), 125 twips each way, by steps of
// 0.001 twip with one pump per step, and ends on its reference.
void balayageForme(EventPump &pump, double a, std::initializer_list<BandeBalayage> bandes);

// The parallel zone slides along the datum's normal out to one side, back across the datum and
// 3000 twips beyond, by steps of 0.1 twip with one pump per step. The normal is taken once; the
// datum's ends are read afresh at every write, so the zone follows a datum moved meanwhile.
void balayageParallele(EventPump &pump, const LineShape &reference, LineShape &zone);

// The inclined zone at alpha radians from the datum: shown, then its foot slides along the datum's
// line from end 2 to end 1 and back, 0.1 twip and one pump per step. Slope, line and stepped axis
// are taken once; the datum's ends bound each run afresh at every test.
void balayageIncline(EventPump &pump, const LineShape &reference, LineShape &zone, double alpha);
