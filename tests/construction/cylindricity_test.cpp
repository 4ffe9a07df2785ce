#include "support/Harness.h"

#include "verification/Form7.h"

#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

constexpr long pasBalayage = 1125000;
const QString titre = QStringLiteral("Cylindricité");
const QString clicAxe = QStringLiteral("Cliquer maintenant sur un point de l'axe.");
const QString explication = QStringLiteral(
    "La largeur de ces zones est la valeur de la tolérance. Elles peuvent s'orienter n'importe comment du temps que la surface réelle peut être comprise dedans.");

void expectOn(const LineShape &l, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(l.X1(), x1);
    EXPECT_EQ(l.Y1(), y1);
    EXPECT_EQ(l.X2(), x2);
    EXPECT_EQ(l.Y2(), y2);
}

class CylindricityTest : public ProgramTest
{
protected:
    void tracer(float x1, float y1, float x2, float y2, float X, float Y)
    {
        f1().choisirCylindricite();
        p().press(x1, y1);
        p().press(x2, y2);
        p().press(X, Y);
    }
};

// The first press of the exercise ends there; the second goes on to the flatness step.
TEST_F(CylindricityTest, FirstPressEndsThePressTheSecondGoesOn)
{
    f1().choisirCylindricite();
    EtatExercice &e = p().etat();
    e.modePlaneite = true;  // as an earlier exercise could have left it
    e.etapePlaneite = 0;

    p().press(300, 300);
    EXPECT_EQ(e.etapeCylindricite, 1);
    EXPECT_EQ(e.xDebut, 300.0f);
    EXPECT_EQ(e.etapePlaneite, 0) << "the flatness step did not run";
    EXPECT_EQ(p().messages.shown.size(), 1u);

    p().press(900, 320);
    EXPECT_EQ(e.etapeCylindricite, 2);
    EXPECT_EQ(e.xFin, 900.0f);
    EXPECT_EQ(e.yFin, 320.0f);
    EXPECT_EQ(p().messages.lastText(), clicAxe);
    EXPECT_EQ(e.etapePlaneite, 1) << "the flatness step ran after it";
    EXPECT_FALSE(f1().Line3.Visible() || f1().Line4.Visible());
    EXPECT_EQ(p().pump.count, 0);
}

TEST_F(CylindricityTest, ThreePressesDrawTwoBandsThatSweepTogether)
{
    bool checkedWhileOpen = false;
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &m) {
        if (m.text == clicAxe) {
            EXPECT_FALSE(f1().Line3.Visible() || f1().Line4.Visible()) << "nothing drawn before the axis";
        } else if (m.text == explication) {
            checkedWhileOpen = true;
            EXPECT_TRUE(f1().Line3.Visible() && f1().Line4.Visible());
            expectOn(f1().Line3, 300, 300, 900, 300);
            expectOn(f1().Line4, 300, 600, 900, 600);
            EXPECT_EQ(p().pump.count, 0);
        }
    };
    Ends band1{}, band2{};
    p().pump.at[125000] = [&] {
        band1 = endsOf(f1().Line3);
        band2 = endsOf(f1().Line4);
    };
    // Both bands are written before each pump: they always stand at the same offset.
    double lag = 0;
    p().pump.every = [&](long) {
        const LineShape &l3 = f1().Line3, &l4 = f1().Line4;
        lag = std::max({lag, double(std::abs((l3.Y1() - 300) - (l4.Y1() - 600))),
                        double(std::abs((l3.Y2() - 300) - (l4.Y2() - 600)))});
    };

    tracer(300, 300, 900, 300, 600, 450);
    p().pump.every = nullptr;

    EXPECT_TRUE(checkedWhileOpen);
    ASSERT_EQ(p().messages.shown.size(), 3u);
    EXPECT_EQ(p().messages.shown[1].text, clicAxe);
    EXPECT_EQ(p().messages.shown[1].title, titre);
    EXPECT_EQ(p().messages.shown[1].icon, MessageBox::Icon::Information);
    EXPECT_EQ(p().messages.shown[2].text, explication);
    EXPECT_EQ(p().messages.shown[2].title, titre);
    EXPECT_EQ(p().messages.shown[2].icon, MessageBox::Icon::Information);

    EXPECT_EQ(p().pump.count, pasBalayage);
    expectOn(f1().Line3, 300, 300, 900, 300);
    expectOn(f1().Line4, 300, 600, 900, 600);
    // End of phase 1: end 1 of each band 125 twips lower, the X never moved.
    EXPECT_EQ(band1.x1, 300.0f);
    EXPECT_EQ(band1.y1, 425.0f);
    EXPECT_EQ(band2.x1, 300.0f);
    EXPECT_EQ(band2.y1, 725.0f);
    EXPECT_EQ(band1.y2, 300.0f);
    EXPECT_EQ(band2.y2, 600.0f);
    EXPECT_LT(lag, 1e-4);
    EXPECT_TRUE(forms().shown(7));

    // The manual check moves both bands while the label reads "Cylindricité".
    forms().form7()->Command5->click();
    expectOn(f1().Line3, 300, 290, 900, 290);
    expectOn(f1().Line4, 300, 590, 900, 590);

    p().press(100, 100);
    EXPECT_EQ(p().etat().etapeCylindricite, 3) << "a fourth press does nothing";
    EXPECT_EQ(p().messages.shown.size(), 3u);
    EXPECT_EQ(p().pump.count, pasBalayage);
}

// A vertical outline sweeps sideways like a vertical face, with its opposite outline beside it.
TEST_F(CylindricityTest, VerticalOutline)
{
    Ends band1{}, band2{};
    p().pump.at[125000] = [&] {
        band1 = endsOf(f1().Line3);
        band2 = endsOf(f1().Line4);
    };

    tracer(300, 900, 300, 300, 450, 600);

    ASSERT_EQ(p().messages.shown.size(), 3u);
    EXPECT_EQ(p().pump.count, pasBalayage);
    EXPECT_EQ(band1.x1, 175.0f);
    EXPECT_EQ(band1.y1, 900.0f);
    EXPECT_EQ(band2.x1, 475.0f);
    EXPECT_EQ(band2.y1, 900.0f);
    expectOn(f1().Line3, 300, 900, 300, 300);
    expectOn(f1().Line4, 600, 900, 600, 300);
    EXPECT_TRUE(forms().shown(7));
}

// Inside the pump: the width changes both bands at once; a press with nothing armed does
// nothing; a flatness step rewrites the stored start, which the first band follows, while the
// second keeps its outline.
TEST_F(CylindricityTest, HandlersRunInsideTheSweep)
{
    p().pump.at[1000] = [&] {
        const Ends b3 = endsOf(f1().Line3), b4 = endsOf(f1().Line4);
        f1().VScroll1->setValue(40);
        EXPECT_EQ(f1().Line3.BorderWidth(), 40);
        EXPECT_EQ(f1().Line4.BorderWidth(), 40);
        EXPECT_EQ(f1().Line3.Y1(), b3.y1);
        EXPECT_EQ(f1().Line4.Y1(), b4.y1);
    };
    p().pump.at[2000] = [&] {
        p().press(700, 700);
        EXPECT_EQ(p().etat().xDebut, 300.0f);
        EXPECT_EQ(p().etat().etapeCylindricite, 3);
        EXPECT_EQ(p().messages.shown.size(), 3u);
    };
    p().pump.at[200000] = [&] { f1().choisirPlaneite(); };
    p().pump.at[200001] = [&] { p().press(400, 150); };
    Ends band1{}, band2{};
    p().pump.at[200002] = [&] {
        band1 = endsOf(f1().Line3);
        band2 = endsOf(f1().Line4);
    };
    p().pump.at[pasBalayage] = [&] {
        expectOn(f1().Line3, 400, 150, 900, 300);
        expectOn(f1().Line4, 300, 600, 900, 600);
        EXPECT_EQ(f1().Line3.BorderWidth(), 40);
        EXPECT_FALSE(f1().Line3.Visible() || f1().Line4.Visible()) << "hidden by the erase of the button";
    };

    tracer(300, 300, 900, 300, 600, 450);

    // Step 200002 is step 75002 of phase 2: offset 125 - 75.002.
    EXPECT_EQ(band1.x1, 400.0f);
    EXPECT_NEAR(band1.y1, 150 + 49.998, 1e-4);
    EXPECT_EQ(band2.x1, 300.0f);
    EXPECT_NEAR(band2.y1, 600 + 49.998, 1e-4);
    // The axis press then went on to the flatness step armed meanwhile, as the face's end.
    EXPECT_EQ(p().pump.count, 2 * pasBalayage);
    expectOn(f1().Line2, 400, 150, 600, 450);
    expectOn(f1().Line3, 400, 150, 600, 450);
    expectOn(f1().Line4, 300, 600, 900, 600);
    EXPECT_TRUE(forms().shown(7));
}

} // namespace
