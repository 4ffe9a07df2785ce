/*
 * The current specification decides how the zone is built from the datum Line2: perpendicularity
 * goes through Form6 with 90 degrees, parallelism sweeps Line4 at once, and anything else asks for
 * an angle. Both sweeps move the zone in small steps and call pump() after each frame, so events
 * are handled while they run. They take the datum by reference and read its ends again as they go,
 * which means that both lines must outlive the sweep.
 */
#include "dialogs/ZoneOrientation.h"

#include "app/Form1.h"
#include "dialogs/Form6.h"
#include "geometry/Geometrie.h"
#include "toolkit/Context.h"
#include "verification/Form8.h"

#include <QLineEdit>
#include <QPushButton>

using namespace geometrie;

namespace {

// Distance between two frames, in twips. The parallel sweep thus takes about 30000 steps outward
// and 60000 back, each with its pump() call.
constexpr double pasAnimation = 0.1;

} // namespace

void construireZoneOrientation(Context &context)
{
    Forms &forms = context.forms;
    const QString spec = forms.form1()->specCourante();
    if (spec == QStringLiteral("Perpendicularité")) {
        forms.form6()->Text1->setText(QStringLiteral("90"));
        // click() runs validerInclinaison before returning, so a right angle follows the same path
        // as a typed one: message, sweep, then Form8.
        forms.form6()->Command1->click();
    } else if (spec == QStringLiteral("Parallélisme")) {
        context.messages.show(
            QStringLiteral("La surface tolérancée doit se trouver comprise dans la zone de tolérance de largeur  la valeur de l'intervalle de tolérance et pouvant se déplacer selon l'animation suivante."),
            QStringLiteral("Zone de tolérance"), MessageBox::Icon::Information);
        Form1 &f1 = *forms.form1();
        // Line4 is laid on the datum before it is shown, so it does not appear at the place left
        // by an earlier construction.
        f1.Line4.setX1(f1.Line2.X1());
        f1.Line4.setY1(f1.Line2.Y1());
        f1.Line4.setX2(f1.Line2.X2());
        f1.Line4.setY2(f1.Line2.Y2());
        f1.Line4.setVisible(true);
        balayageParallele(context.pump, f1.Line2, f1.Line4);
        forms.form8()->showForm();
    } else {
        forms.form6()->showForm();
    }
}

void balayageParallele(EventPump &pump, const LineShape &reference, LineShape &zone)
{
    // The direction is fixed for the whole sweep, whereas the ends are read at each frame: a datum
    // moved during pump() shifts the zone without turning its path.
    const Point n = normale(penteReference(reference.X1(), reference.Y1(), reference.X2(), reference.Y2()));

    // Outward: the offset grows from 0.1 to just past 3000.
    double t = 0;
    while (t < 3000) {
        t = t + pasAnimation;
        zone.setX1(float(reference.X1() + t * n.x));
        zone.setY1(float(reference.Y1() + t * n.y));
        zone.setX2(float(reference.X2() + t * n.x));
        zone.setY2(float(reference.Y2() + t * n.y));
        pump.pump();
    }
    // Back across the datum to 3000 twips on the other side: the offset is 3000 - t.
    t = 0;
    // At t = 1000 the zone is still 2000 outward, near t = 3000 it crosses the datum, and it stops
    // just past -3000.
    while (t < 6000) {
        t = t + pasAnimation;
        zone.setX1(float((reference.X1() + 3000.0 * n.x) - t * n.x));
        zone.setY1(float((reference.Y1() + 3000.0 * n.y) - t * n.y));
        zone.setX2(float((reference.X2() + 3000.0 * n.x) - t * n.x));
        zone.setY2(float((reference.Y2() + 3000.0 * n.y) - t * n.y));
        pump.pump();
    }
}

void balayageIncline(EventPump &pump, const LineShape &reference, LineShape &zone, double alpha)
{
    const PenteReference m = penteReference(reference.X1(), reference.Y1(), reference.X2(), reference.Y2());
    const DroiteReference droite = droiteReference(reference.X2(), reference.Y2(), m);
    zone.setVisible(true);
    // The foot of the zone runs along one coordinate of the datum, Y or X as axeParcouru decides,
    // and U1 and U2 read that coordinate at ends 1 and 2.
    const Axe axe = axeParcouru(reference.X1(), reference.Y1(), reference.X2(), reference.Y2());
    auto U1 = [&] { return axe == Axe::Y ? reference.Y1() : reference.X1(); };
    auto U2 = [&] { return axe == Axe::Y ? reference.Y2() : reference.X2(); };
    // With end 2 at 1000 and end 1 at 1300, u climbs to about 1300 and comes back. If both
    // coordinates are equal, no loop is entered: the zone is visible but keeps its former
    // position.
    const bool croissant = U1() > U2();

    // The foot starts at end 2. Until its first step u is that single-precision coordinate, and
    // the frame drawn there is computed in single precision.
    const float depart = U2();
    double u = depart;
    bool auDepart = true;
    auto trame = [&] {
        const Segment s = auDepart ? segmentIncline(droite, axe, depart, alpha) : segmentIncline(droite, axe, u, alpha);
        zone.setX1(float(s.A.x));
        zone.setY1(float(s.A.y));
        zone.setX2(float(s.B.x));
        zone.setY2(float(s.B.y));
        pump.pump();
    };
    auto avancer = [&] {
        u = u + pasAnimation;
        auDepart = false;
    };
    auto reculer = [&] {
        u = u - pasAnimation;
        auDepart = false;
    };

    // Towards end 1, then back towards end 2; both bounds are read anew at every test.
    if (croissant) {
        // Each frame is drawn before the step, so the first one stands exactly at end 2, and the
        // way back starts from the first value that reached or passed end 1.
        while (u < U1()) {
            trame();
            avancer();
        }
        while (u > U2()) {
            trame();
            reculer();
        }
    } else {
        // Mirror case, end 1 having the smaller coordinate: from 1300 the foot goes down to about
        // 1000, then up again.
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
