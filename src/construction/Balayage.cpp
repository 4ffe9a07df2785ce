#include "construction/Balayage.h"

#include "construction/Segments.h"
#include "geometry/Geometrie.h"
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

using namespace geometrie;

namespace {

constexpr double pasOrientation = 0.1;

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

void balayageParallele(EventPump &pump, const LineShape &reference, LineShape &zone)
{
    const Point n = normale(penteReference(reference.X1(), reference.Y1(), reference.X2(), reference.Y2()));

    // Outward: the offset grows from 0.1 to just past 3000.
    double t = 0;
    while (t < 3000) {
        t = t + pasOrientation;
        poserSegment(zone, {{reference.X1() + t * n.x, reference.Y1() + t * n.y},
                            {reference.X2() + t * n.x, reference.Y2() + t * n.y}});
        pump.pump();
    }
    // Back across the datum to 3000 twips on the other side: the offset is 3000 - t.
    t = 0;
    while (t < 6000) {
        t = t + pasOrientation;
        poserSegment(zone, {{(reference.X1() + 3000.0 * n.x) - t * n.x, (reference.Y1() + 3000.0 * n.y) - t * n.y},
                            {(reference.X2() + 3000.0 * n.x) - t * n.x, (reference.Y2() + 3000.0 * n.y) - t * n.y}});
        pump.pump();
    }
}

void balayageIncline(EventPump &pump, const LineShape &reference, LineShape &zone, double alpha)
{
    const PenteReference m = penteReference(reference.X1(), reference.Y1(), reference.X2(), reference.Y2());
    const DroiteReference droite = droiteReference(reference.X2(), reference.Y2(), m);
    zone.setVisible(true);
    const Axe axe = axeParcouru(reference.X1(), reference.Y1(), reference.X2(), reference.Y2());
    auto U1 = [&] { return axe == Axe::Y ? reference.Y1() : reference.X1(); };
    auto U2 = [&] { return axe == Axe::Y ? reference.Y2() : reference.X2(); };
    const bool croissant = U1() > U2();

    // The foot starts at end 2. Until its first step u is that single-precision coordinate, and
    // the frame drawn there is computed in single precision.
    const float depart = U2();
    double u = depart;
    bool auDepart = true;
    auto trame = [&] {
        poserSegment(zone, auDepart ? segmentIncline(droite, axe, depart, alpha) : segmentIncline(droite, axe, u, alpha));
        pump.pump();
    };
    auto avancer = [&] {
        u = u + pasOrientation;
        auDepart = false;
    };
    auto reculer = [&] {
        u = u - pasOrientation;
        auDepart = false;
    };

    // Towards end 1, then back towards end 2; both bounds are read anew at every test.
    if (croissant) {
        while (u < U1()) {
            trame();
            avancer();
        }
        while (u > U2()) {
            trame();
            reculer();
        }
    } else {
        while (u > U1()) {
            trame();
            reculer();
        }
        while (u < U2()) {
            trame();
            avancer();
        }
    }
}
