#include "verification/Form8.h"

#include "app/Form1.h"
#include "construction/Segments.h"
#include "construction/Specifications.h"
#include "dialogs/Form6.h"
#include "geometry/Geometrie.h"
#include "toolkit/Context.h"
#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using namespace geometrie;

Form8::Form8(Context &context)
    : FormWindow(context, QStringLiteral("Vérification manuelle"), 4680, 1650, Placement::Designed, 10170, 8355)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_coche.svg")));

    Label3 = label(QStringLiteral("Pour être conforme la surface réelle doit pouvoir être placée dans la zone de tolérance turquoise."),
                   240, 120, 4215, 615, Qt::AlignHCenter);
    Command1 = button(QStringLiteral("<"), 1080, 720, 495, 315);
    Label1 = label(QStringLiteral("Déplacement"), 1680, 720, 975, 375, Qt::AlignHCenter);
    Command2 = button(QStringLiteral(">"), 2760, 720, 495, 315);
    for (QPushButton *b : {Command1, Command2})
        b->setFont(fonts::comic(12));
    Check1 = new QCheckBox(QStringLiteral("Basculer le coté de la zone de tolérance"), this);
    Check1->setGeometry(tw::rect(720, 1320, 3375, 255));

    connect(Command1, &QPushButton::clicked, this, &Form8::glisserZoneMoins);
    connect(Command2, &QPushButton::clicked, this, &Form8::glisserZonePlus);
    // Every change of the box's value raises its Click; the program itself never sets it.
    connect(Check1, &QCheckBox::toggled, this, &Form8::basculerCoteZone);
}

void Form8::glisserZoneMoins()
{
    glissementZone(50);
}

void Form8::glisserZonePlus()
{
    glissementZone(-50);
}

void Form8::basculerCoteZone()
{
    // The box has no step of its own: running the "<" step makes glissementZone read the new state
    // and place the zone again, with the foot moved by 50 as well.
    glisserZoneMoins();
}

void Form8::glissementZone(float s)
{
    Form1 &f1 = *m_context.forms.form1();
    const LineShape &datum = f1.Line2;
    LineShape &zone = f1.Line4;

    if (f1.specCourante() == specification::parallelisme) {
        poserSegment(zone, segmentDe(datum));
        zone.setVisible(true);
        const PenteReference m = penteReference(datum.X1(), datum.Y1(), datum.X2(), datum.Y2());
        float &decalage = m_context.forms.decalage;
        decalage = decalage - s;
        const Point n = normale(m);
        poserSegment(zone, {{datum.X1() + decalage * n.x, datum.Y1() + decalage * n.y},
                            {datum.X2() + decalage * n.x, datum.Y2() + decalage * n.y}});
        return;
    }

    std::optional<double> alpha = m_context.forms.form6()->angleInclinaison();
    if (!alpha) {
        m_context.forms.form6()->signalerAngleInvalide();
        return;
    }
    const PenteReference m = penteReference(datum.X1(), datum.Y1(), datum.X2(), datum.Y2());
    const DroiteReference droite = droiteReference(datum.X2(), datum.Y2(), m);
    if (Check1->isChecked())
        *alpha = *alpha + piApproche;
    zone.setVisible(true);
    // The stepped coordinate from where the foot stands, the other one back on the datum's line.
    if (axeParcouru(datum.X1(), datum.Y1(), datum.X2(), datum.Y2()) == Axe::X) {
        zone.setX1(zone.X1() + s);
        zone.setY1(float(segmentIncline(droite, Axe::X, zone.X1(), *alpha).A.y));
    } else {
        zone.setY1(zone.Y1() + s);
        zone.setX1(float(segmentIncline(droite, Axe::Y, zone.Y1(), *alpha).A.x));
    }
    // The far end from the foot as written.
    const Point fin = extremiteInclinee({zone.X1(), zone.Y1()}, m, *alpha);
    zone.setX2(float(fin.x));
    zone.setY2(float(fin.y));
}
