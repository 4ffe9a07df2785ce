/*
 * Checks the coaxiality step: a toleranced axis, Line7, is projected onto the line of a datum,
 * Line2, and the result becomes the zone, Line3. CoaxialiteTest sets the step up directly, so that
 * one press of "Valider" in Form11 can be judged alone, while Route reaches the same state through
 * the buttons and presses on the drawing. Both read the outcome from the lines, the scripted
 * messages and the dialogs on screen. The lines belong to the main form, so a step starts from the
 * coordinates, pen and visibility left by the one before.
 */
#include "support/Harness.h"

#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form9.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString coaxialite = QStringLiteral("Coaxialité");
// Differs from coaxialite by the trailing space alone. The specification text doubles as state: it
// takes this form once the zone is built and keeps the other when the build is refused.
const QString zoneFaite = QStringLiteral("Coaxialité ");
const QString avertissement = QStringLiteral("Attention le logiciel n'arrive pas toujours à gérer les surfaces verticales : recommencer en les inclinant légèrement.");

void placer(LineShape &l, const Ends &e)
{
    l.setX1(e.x1);
    l.setY1(e.y1);
    l.setX2(e.x2);
    l.setY2(e.y2);
}

// With the default tolerance of 0 the comparison is exact, for lines that must not have moved.
// Computed zones pass 0.01 because their expected values are written to two decimals.
void expectEnds(const LineShape &l, const Ends &e, double tolerance = 0)
{
    EXPECT_NEAR(l.X1(), e.x1, tolerance);
    EXPECT_NEAR(l.Y1(), e.y1, tolerance);
    EXPECT_NEAR(l.X2(), e.x2, tolerance);
    EXPECT_NEAR(l.Y2(), e.y2, tolerance);
}

class CoaxialiteTest : public ProgramTest
{
protected:
    // The toleranced-cylinder step as the datum's acceptance leaves it, with these two lines.
    void etapeAxe(const Ends &reference, const Ends &axe)
    {
        // The wizard is bypassed, so the specification text and the mode flag are both set by hand
        // before the dialog is shown.
        f1().setSpecCourante(coaxialite);
        p().etat().modeCoaxialite = true;
        placer(f1().Line2, reference);
        f1().Line2.setVisible(true);
        f1().Line2.setDrawMode(LineShape::MaskNotPen);
        f1().Line2.setBorderWidth(20);
        placer(f1().Line7, axe);
        f1().Line7.setVisible(true);
        f1().Line7.setBorderWidth(25);
        forms().form11()->showForm();
    }
    void valider() { QTest::mouseClick(forms().form11()->Command3, Qt::LeftButton); }
};

// "Valider" of the toleranced axis: the zone is the axis projected onto the datum's line.
struct ZoneCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    // The zone's ends are the feet of the perpendiculars from the axis's ends onto the infinite
    // line through the datum's ends.
    Ends reference, axe, zone;
};

void PrintTo(const ZoneCase &c, std::ostream *os)
{
    *os << c.name;
}

class ZoneCoaxiale : public CoaxialiteTest, public ::testing::WithParamInterface<ZoneCase>
{
};

TEST_P(ZoneCoaxiale, ThinAxisProjectedZoneDatumGoneAndTheExerciseMarkedDone)
{
    const ZoneCase &c = GetParam();
    etapeAxe(c.reference, c.axe);

    valider();

    EXPECT_TRUE(p().messages.shown.empty());
    EXPECT_FALSE(forms().shown(11));
    expectEnds(f1().Line3, c.zone, 0.01);
    EXPECT_TRUE(f1().Line3.Visible());
    EXPECT_EQ(f1().Line3.BorderWidth(), 25) << "the zone keeps the zone width";
    EXPECT_EQ(f1().Line3.DrawMode(), int(LineShape::MaskNotPen));
    EXPECT_FALSE(f1().Line2.Visible());
    expectEnds(f1().Line2, c.reference);
    EXPECT_EQ(f1().Line7.DrawMode(), int(LineShape::CopyPen));
    EXPECT_EQ(f1().Line7.BorderWidth(), 1);
    EXPECT_TRUE(f1().Line7.Visible());
    expectEnds(f1().Line7, c.axe);
    EXPECT_EQ(f1().specCourante(), zoneFaite);
}

// For "sloping" the datum's direction is (4000, 400), squared length 16,160,000. The axis's end 1
// lies (1000, 600) from the datum's end 1, so the dot product is 4,240,000 and the fraction
// 0.26238, giving 1000 + 1049.50 and 2000 + 104.95. Fractions above 1 are not cut back: in the
// last row they are about 1.019 and 1.990, so the zone lies past the datum's end 2. In
// "vertical_axis" the feet come out in the opposite order to the axis's ends.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ZoneCoaxiale,
    ::testing::Values(
        ZoneCase{"sloping", {1000, 2000, 5000, 2400}, {2000, 2600, 4000, 2500}, {2049.50, 2104.95, 4019.80, 2301.98}},
        ZoneCase{"apart_more_than_a_right_angle", {1000, 1000, 1500, 4000}, {2000, 4000, 2500, 1000},
                 {1513.51, 4081.08, 1040.54, 1243.24}},
        ZoneCase{"vertical_datum", {1000, 1000, 1000, 4000}, {2000, 2600, 4000, 2500}, {1000, 2600, 1000, 2500}},
        ZoneCase{"vertical_axis", {1000, 2000, 5000, 2400}, {3000, 2000, 3000, 4000}, {3178.22, 2217.82, 2980.20, 2198.02}},
        ZoneCase{"c_straight_below_b", {1000, 2000, 3000, 2400}, {3000, 2600, 5000, 2700},
                 {3038.46, 2407.69, 4980.77, 2796.15}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(CoaxialiteTest, DatumOfOnePointWarnsAfterThinningTheAxisAndLeavesTheRestAlone)
{
    // Both ends of the datum coincide, so it has no direction to project onto.
    etapeAxe({2000, 3000, 2000, 3000}, {2000, 2600, 4000, 2500});
    const Ends zone{1080, 2520, 1920, 2520};
    // Line3 gets known coordinates, so the check after the press can tell that it was not
    // rewritten.
    placer(f1().Line3, zone);
    bool cacheeAuMessage = false, fineAuMessage = false;
    // Runs while the message is up, the moment at which the order shows: dialog hidden and axis
    // thinned first, warning second.
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) {
        cacheeAuMessage = !forms().shown(11);
        fineAuMessage = f1().Line7.BorderWidth() == 1 && f1().Line7.DrawMode() == LineShape::CopyPen;
    };

    valider();

    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, avertissement);
    EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("quevrin"));
    EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Critical);
    EXPECT_TRUE(cacheeAuMessage);
    EXPECT_TRUE(fineAuMessage);
    EXPECT_FALSE(forms().shown(11));
    expectEnds(f1().Line3, zone);
    EXPECT_FALSE(f1().Line3.Visible());
    EXPECT_TRUE(f1().Line2.Visible());
    EXPECT_EQ(f1().specCourante(), coaxialite);
    EXPECT_TRUE(f1().Line7.Visible());
}

// The diameter bar sets the toleranced cylinder's pen at every change, shown or not.
struct DiametreCase
{
    const char *name;
    std::function<void(QScrollBar *)> geste;
    int largeur;
};

void PrintTo(const DiametreCase &c, std::ostream *os)
{
    *os << c.name;
}

class DiametreAxe : public ProgramTest, public ::testing::WithParamInterface<DiametreCase>
{
};

TEST_P(DiametreAxe, SetsTheAxisWidthOnly)
{
    const DiametreCase &c = GetParam();
    LineShape &l7 = f1().Line7;
    const Ends avant = endsOf(l7);
    // Fetching the dialog creates it, so the width check that follows covers its construction.
    QScrollBar *bar = forms().form11()->HScroll1;
    EXPECT_EQ(l7.BorderWidth(), 1) << "creating the dialog raises no change";

    c.geste(bar);

    EXPECT_EQ(l7.BorderWidth(), c.largeur);
    EXPECT_FALSE(l7.Visible());
    EXPECT_EQ(l7.DrawMode(), int(LineShape::Invert));
    expectEnds(l7, avant);
    EXPECT_FALSE(forms().shown(11));
}

// The bar starts at 25: a single step gives 26 and a page of 10 down gives 15. QAbstractSlider
// clamps setValue to its range, so -5 ends at 2 and 1000 at 300. Setting 25 again emits no
// valueChanged, so the axis stays at its width of 1.
INSTANTIATE_TEST_SUITE_P(
    Gestures, DiametreAxe,
    ::testing::Values(
        DiametreCase{"arrow", [](QScrollBar *b) { b->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 26},
        DiametreCase{"page", [](QScrollBar *b) { b->triggerAction(QAbstractSlider::SliderPageStepSub); }, 15},
        DiametreCase{"minimum", [](QScrollBar *b) { b->setValue(-5); }, 2},
        DiametreCase{"maximum", [](QScrollBar *b) { b->setValue(1000); }, 300},
        DiametreCase{"same_value", [](QScrollBar *b) { b->setValue(25); }, 1}),
    [](const auto &row) { return std::string(row.param.name); });

// The whole road, through the buttons as the pupil presses them.
class Route : public CoaxialiteTest
{
protected:
    void clic(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // "Coaxialité", the wizard, then the datum cylinder: the point outside the material, end 1,
    // and end 2 with "Placer le coté 2".
    void reference(bool commun, const Ends &datum)
    {
        clic(f1().Command6);
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so the
        // caller's later checks still run.
        ASSERT_TRUE(forms().shown(2));
        clic(commun ? forms().form2()->Option2 : forms().form2()->Option1);
        clic(forms().form2()->Command1);
        p().press(datum.x2 + 200, datum.y2 - 600);
        ASSERT_TRUE(forms().shown(9));
        clic(forms().form9()->Option1);
        p().press(datum.x1, datum.y1);
        clic(forms().form9()->Option2);
        p().press(datum.x2, datum.y2);
    }
    // The toleranced cylinder's ends, end 1 then end 2.
    void axe(const Ends &a)
    {
        // The option decides which end the next press places. Option2 is left chosen at the end,
        // so a later press moves end 2.
        clic(forms().form11()->Option1);
        p().press(a.x1, a.y1);
        clic(forms().form11()->Option2);
        p().press(a.x2, a.y2);
    }
};

class RouteComplete : public Route, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RouteComplete, FromTheButtonToTheZoneThenASecondCoaxiality)
{
    const bool commun = GetParam();
    const Ends datum{1000, 2000, 5000, 2400}, cylindre{2000, 2600, 4000, 2500};
    reference(commun, datum);
    forms().form9()->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f1().Line2.BorderWidth(), 30);
    expectEnds(f1().Line2, datum);
    EXPECT_TRUE(f1().Line2.Visible());
    EXPECT_FALSE(f1().Line7.Visible());
    // Drops whatever the wizard steps showed, so the empty check below covers this "Valider"
    // alone.
    p().messages.shown.clear();

    clic(forms().form9()->Command3);

    EXPECT_TRUE(p().messages.shown.empty());
    EXPECT_TRUE(forms().shown(11));
    EXPECT_FALSE(forms().shown(9));
    EXPECT_FALSE(forms().shown(5));
    EXPECT_TRUE(f1().Line7.Visible());
    EXPECT_EQ(f1().Line7.DrawMode(), int(LineShape::Invert));
    EXPECT_EQ(f1().Line7.BorderWidth(), 25);
    EXPECT_EQ(forms().form11()->HScroll1->value(), 25);
    expectEnds(f1().Line7, {2520, 2040, 6240, 2040});
    EXPECT_FALSE(f1().Line3.Visible()) << "no zone yet";

    forms().form11()->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f1().Line7.BorderWidth(), 35);
    axe(cylindre);
    expectEnds(f1().Line7, cylindre);
    expectEnds(f1().Line2, datum);

    clic(forms().form11()->Command3);

    EXPECT_TRUE(p().messages.shown.empty());
    EXPECT_FALSE(forms().shown(11));
    expectEnds(f1().Line3, {2049.50, 2104.95, 4019.80, 2301.98}, 0.01);
    EXPECT_TRUE(f1().Line3.Visible());
    EXPECT_FALSE(f1().Line2.Visible());
    EXPECT_TRUE(f1().Line7.Visible());
    EXPECT_EQ(f1().Line7.BorderWidth(), 1);
    EXPECT_EQ(f1().Line7.DrawMode(), int(LineShape::CopyPen));
    EXPECT_EQ(f1().specCourante(), zoneFaite);

    // The axis can still be moved; the zone stays where it was drawn.
    const Ends zone = endsOf(f1().Line3);
    // axe() left Option2 chosen, so this press moves end 2 from (4000, 2500) to (4500, 2700), even
    // with Form11 hidden.
    p().press(4500, 2700);
    expectEnds(f1().Line7, {2000, 2600, 4500, 2700});
    expectEnds(f1().Line3, zone);

    // A second coaxiality: the bar back at 25, the cylinder where the last one ended.
    reference(commun, {1500, 3000, 6000, 3300});
    clic(forms().form9()->Command3);
    EXPECT_TRUE(forms().shown(11));
    EXPECT_EQ(forms().form11()->HScroll1->value(), 25);
    EXPECT_EQ(f1().Line7.BorderWidth(), 25);
    EXPECT_EQ(f1().Line7.DrawMode(), int(LineShape::Invert));
    EXPECT_TRUE(f1().Line7.Visible());
    expectEnds(f1().Line7, {2000, 2600, 4500, 2700});
    // The first zone is hidden again and the specification loses its trailing space, so the second
    // coaxiality does not pass for finished.
    EXPECT_FALSE(f1().Line3.Visible());
    EXPECT_TRUE(f1().Line2.Visible());
    EXPECT_EQ(f1().specCourante(), coaxialite);
}

INSTANTIATE_TEST_SUITE_P(Datums, RouteComplete, ::testing::Values(false, true),
                         [](const auto &row) { return std::string(row.param ? "common" : "simple"); });

TEST_F(Route, ValiderAfterEffacerComputesFromTheHiddenLinesAndLeavesThemHidden)
{
    const Ends datum{1000, 1000, 1500, 4000}, cylindre{2000, 4000, 2500, 1000};
    reference(false, datum);
    clic(forms().form9()->Command3);
    axe(cylindre);
    // Erasing hides the lines without touching their coordinates, so the zone below matches the
    // "apart_more_than_a_right_angle" row, which has the same datum and axis.
    f1().efface->trigger();
    ASSERT_TRUE(forms().shown(11)) << "the erase leaves the dialog on screen";
    ASSERT_FALSE(f1().Line2.Visible());
    ASSERT_FALSE(f1().Line7.Visible());
    p().messages.shown.clear();

    clic(forms().form11()->Command3);

    EXPECT_TRUE(p().messages.shown.empty());
    expectEnds(f1().Line3, {1513.51, 4081.08, 1040.54, 1243.24}, 0.01);
    EXPECT_TRUE(f1().Line3.Visible());
    EXPECT_FALSE(f1().Line2.Visible());
    EXPECT_FALSE(f1().Line7.Visible());
    EXPECT_EQ(f1().specCourante(), zoneFaite);
}

} // namespace
