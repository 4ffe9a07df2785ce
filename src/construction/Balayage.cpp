/*
 * Animates tolerance bands by moving their ends in small steps around a reference segment. A
 * ReferenceBalayage wraps four coordinates as functions, and balayageForme calls them at each
 * step, adds the offset of the current phase and pumps events.
 */
#include "construction/Balayage.h"

#include "toolkit/LineShape.h"
#include "toolkit/Services.h"

#include <cmath>

// Captures the line by reference: it must outlive the sweep.
ReferenceBalayage ReferenceBalayage::ligne(const LineShape &line)
{
    return {[&line] { return double(line.X1()); }, [&line] { return double(line.Y1()); },
            [&line] { return double(line.X2()); }, [&line] { return double(line.Y2()); }};
}

ReferenceBalayage ReferenceBalayage::points(const float &x1, const float &y1, const float &x2, const float &y2)
{
    return {[&x1] { return double(x1); }, [&y1] { return double(y1); },
            [&x2] { return double(x2); }, [&y2] { return double(y2); }};
}

ReferenceBalayage ReferenceBalayage::fixe(double x1, double y1, double x2, double y2)
{
    return {[x1] { return x1; }, [y1] { return y1; }, [x2] { return x2; }, [y2] { return y2; }};
}

namespace {

// Bit flags: LesDeux is 1 | 2, so it passes both tests in the sweep.
enum Extremites { Extremite1 = 1, Extremite2 = 2, LesDeux = 3 };

struct Phase
{
    int pas;
    Extremites extremites;
    double (*decalage)(double t);
};

// Each phase starts where the one before left its ends. End 1 goes 0, 125, -125, then end 2 does
// the same; both then slide from -125 to 125 and return to 0.
const Phase phases[] = {
    {125000, Extremite1, [](double t) { return t; }},
    {250000, Extremite1, [](double t) { return 125.0 - t; }},
    {125000, Extremite2, [](double t) { return t; }},
    {250000, Extremite2, [](double t) { return 125.0 - t; }},
    {250000, LesDeux, [](double t) { return t - 125.0; }},
    {125000, LesDeux, [](double t) { return 125.0 - t; }},
};

} // namespace

void balayageForme(EventPump &pump, double a, std::initializer_list<BandeBalayage> bandes)
{
    for (const Phase &phase : phases) {
        for (int i = 1; i <= phase.pas; ++i) {
            // Computed from i, not summed, so no rounding builds up: step 125000 gives exactly 125
            // and the last offset is 0.
            const double t = i / 1000.0;
            const double d = phase.decalage(t);
            for (const BandeBalayage &b : bandes) {
                const ReferenceBalayage &r = b.reference;
                if (phase.extremites & Extremite1) {
                    b.bande.setX1(float(r.x1() - std::sin(a) * d));
                    b.bande.setY1(float(r.y1() + std::cos(a) * d));
                }
                if (phase.extremites & Extremite2) {
                    b.bande.setX2(float(r.x2() - std::sin(a) * d));
                    b.bande.setY2(float(r.y2() + std::cos(a) * d));
                }
            }
            // Pumped after all the bands have moved, so handlers see them at the same offset.
            pump.pump();
        }
    }
}
