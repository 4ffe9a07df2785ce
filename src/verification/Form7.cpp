#include "verification/Form7.h"

#include "app/Form1.h"
#include "construction/Specifications.h"
#include "toolkit/Context.h"
#include "toolkit/ShapeLayer.h"

#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The texts and their font travel together, because the letters p, q, t and u are arrows in that
// one font and plain letters in another.
struct Fleches
{
    QString haut, bas, gauche, droite;
    QFont police;
};

// Wingdings 3 draws its letters p, q, t and u as arrows; without it, the same arrows in Unicode.
Fleches fleches()
{
    const QString wingdings = QStringLiteral("Wingdings 3");
    if (QFontDatabase::families().contains(wingdings)) {
        QFont police(wingdings);
        police.setPointSizeF(8.25);
        return {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("t"), QStringLiteral("u"), police};
    }
    QFont police;
    police.setPointSizeF(11);  // the arrows of a text font are small beside Wingdings'
    return {QStringLiteral("↑"), QStringLiteral("↓"), QStringLiteral("←"), QStringLiteral("→"), police};
}

} // namespace

Form7::Form7(Context &context)
    : FormWindow(context, QStringLiteral("Vérification manuelle"), 4680, 3735, Placement::Designed, 9990, 6735)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_coche.svg")));
    setFont(fonts::comic(8.25));

    Shape1 = new ShapeLayer(this);
    Shape1->addRect(720, 3000, 3135, 615);

    Label3 = label(QStringLiteral("Pour être conforme la surface réelle doit pouvoir être placée dans la zone de tolérance turquoise."),
                   120, 240, 4215, 615, Qt::AlignHCenter);
    Label1 = label(QStringLiteral("Déplacement"), 1800, 1440, 975, 375, Qt::AlignHCenter);
    Label2 = label(QStringLiteral("Orientation"), 1800, 2400, 975, 375, Qt::AlignHCenter);
    Label5 = label(specification::cylindricite, 480, 2880, 975, 255, Qt::AlignLeft);
    Label4 = label(QStringLiteral("Diamètre"), 1800, 3120, 975, 375, Qt::AlignHCenter);

    // Created in number order, which is also the tab order.
    const Fleches f = fleches();
    const QFont chevrons = fonts::comic(12);
    Command1 = button(f.gauche, 1200, 1440, 495, 315);
    Command2 = button(f.droite, 2880, 1440, 495, 315);
    Command3 = button(QStringLiteral("<"), 1200, 2400, 495, 315);
    Command4 = button(QStringLiteral(">"), 2880, 2400, 495, 315);
    Command5 = button(f.haut, 1920, 960, 615, 375);
    Command6 = button(f.bas, 1920, 1800, 615, 375);
    Command7 = button(QStringLiteral(">"), 2880, 3120, 495, 315);
    Command8 = button(QStringLiteral("<"), 1200, 3120, 495, 315);
    for (QPushButton *b : {Command1, Command2, Command5, Command6})
        b->setFont(f.police);
    for (QPushButton *b : {Command3, Command4, Command7, Command8})
        b->setFont(chevrons);
    QWidget *ordre[] = {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8};
    for (int i = 0; i + 1 < 8; ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    Command1->setFocus();

    connect(Command5, &QPushButton::clicked, this, &Form7::deplacerZoneHaut);
    connect(Command6, &QPushButton::clicked, this, &Form7::deplacerZoneBas);
    connect(Command1, &QPushButton::clicked, this, &Form7::deplacerZoneGauche);
    connect(Command2, &QPushButton::clicked, this, &Form7::deplacerZoneDroite);
    connect(Command3, &QPushButton::clicked, this, &Form7::orienterZoneMoins);
    connect(Command4, &QPushButton::clicked, this, &Form7::orienterZonePlus);
    connect(Command8, &QPushButton::clicked, this, &Form7::decalerSecondeBandeMoins);
    connect(Command7, &QPushButton::clicked, this, &Form7::decalerSecondeBandePlus);
}

void Form7::deplacerBandes(void (*pas)(LineShape &))
{
    Form1 &form1 = *m_context.forms.form1();
    pas(form1.Line3);
    if (form1.specCourante() == specification::cylindricite)
        pas(form1.Line4);
}

void Form7::deplacerZoneHaut()
{
    // Y grows downward, so up is minus 10. Both ends take the same step, which keeps the slope and
    // the length.
    deplacerBandes([](LineShape &l) {
        l.setY1(l.Y1() - 10);
        l.setY2(l.Y2() - 10);
    });
}

void Form7::deplacerZoneBas()
{
    // The opposite step of deplacerZoneHaut.
    deplacerBandes([](LineShape &l) {
        l.setY1(l.Y1() + 10);
        l.setY2(l.Y2() + 10);
    });
}

void Form7::deplacerZoneGauche()
{
    // Both X move together and Y is left alone, so the zone slides sideways without turning.
    deplacerBandes([](LineShape &l) {
        l.setX1(l.X1() - 10);
        l.setX2(l.X2() - 10);
    });
}

void Form7::deplacerZoneDroite()
{
    deplacerBandes([](LineShape &l) {
        l.setX1(l.X1() + 10);
        l.setX2(l.X2() + 10);
    });
}

void Form7::orienterZoneMoins()
{
    // The ends step in opposite directions, so the middle stays put. A line from (100, 200) to
    // (300, 200) becomes (95, 205) to (305, 195), still centred on (200, 200).
    deplacerBandes([](LineShape &l) {
        l.setX1(l.X1() - 5);
        l.setX2(l.X2() + 5);
        l.setY1(l.Y1() + 5);
        l.setY2(l.Y2() - 5);
    });
}

void Form7::orienterZonePlus()
{
    // The mirror of orienterZoneMoins: (100, 200) to (300, 200) becomes (105, 195) to (295, 205).
    deplacerBandes([](LineShape &l) {
        l.setX1(l.X1() + 5);
        l.setX2(l.X2() - 5);
        l.setY1(l.Y1() - 5);
        l.setY2(l.Y2() + 5);
    });
}

// The second band alone, whatever the exercise: it changes the cylinder's diameter.
void Form7::decalerSecondeBandeMoins()
{
    // Line3 stays where it is, so the spacing of the two bands changes. Both ends move by the same
    // (-10, -10), which keeps the band's slope.
    LineShape &l = m_context.forms.form1()->Line4;
    l.setY1(l.Y1() - 10);
    l.setX1(l.X1() - 10);
    l.setY2(l.Y2() - 10);
    l.setX2(l.X2() - 10);
}

void Form7::decalerSecondeBandePlus()
{
    LineShape &l = m_context.forms.form1()->Line4;
    l.setY1(l.Y1() + 10);
    l.setX1(l.X1() + 10);
    l.setY2(l.Y2() + 10);
    l.setX2(l.X2() + 10);
}
