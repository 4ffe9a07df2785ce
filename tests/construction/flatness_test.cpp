#include "support/Harness.h"

#include "verification/Form7.h"

#include <QScrollBar>
#include <cmath>
#include <vector>

namespace {

// Six phases of 125, 250, 125, 250, 250 and 125 thousand steps, at 0.001 twip a step: moving 125
// twips out from the face takes 125000 pumps, crossing from one side to the other 250000.
constexpr long pasBalayage = 1125000;
const QString titre = QStringLiteral("Planéité");
const QString explication = QStringLiteral(
    "La largeur de cette zone est la valeur de la tolérance. Cette zone peut s'orienter n'importe comment du temps que la surface réelle peut être comprise dedans.");

struct Pt
{
    double x, y;
};

// Within the rounding of a value near 6000 twips to single precision.
constexpr double tolerance = 1e-3;

// Compares without tolerance, so a band back on its face must have the very coordinates that were
// pressed; a rounding error left over from the steps would show here.
void expectOn(const LineShape &l, Pt p1, Pt p2)
{
    EXPECT_EQ(l.X1(), float(p1.x));
    EXPECT_EQ(l.Y1(), float(p1.y));
    EXPECT_EQ(l.X2(), float(p2.x));
    EXPECT_EQ(l.Y2(), float(p2.y));
}

class FlatnessTest : public ProgramTest
{
protected:
    // The second press returns only once the explanation box has closed and the whole sweep has
    // run, so hooks on the box and the pump must be in place before this is called.
    void tracer(Pt p1, Pt p2)
    {
        f1().choisirPlaneite();
        p().press(float(p1.x), float(p1.y));
        p().press(float(p2.x), float(p2.y));
    }
};

TEST_F(FlatnessTest, FirstPressOnlyStoresTheStart)
{
    f1().choisirPlaneite();
    p().press(1200, 3000);
    EXPECT_EQ(p().etat().etapePlaneite, 1);
    EXPECT_EQ(p().etat().xDebut, 1200.0f);
    EXPECT_EQ(p().etat().yDebut, 3000.0f);
    EXPECT_FALSE(f1().Line2.Visible());
    EXPECT_FALSE(f1().Line3.Visible());
    EXPECT_EQ(p().messages.shown.size(), 1u) << "only the instruction of the button";
    EXPECT_EQ(p().pump.count, 0);
}

// The face P1 (1200, 3000), P2 (6000, 1800): slope -0.25, 125 n = (30.31695, 121.26781).
TEST_F(FlatnessTest, WorkedExampleSweepsThroughItsSixPhases)
{
    const Pt P1{1200, 3000}, P2{6000, 1800};
    // The unit normal is (0.25, 1) / sqrt(1.0625) = (0.2425356, 0.9701425), here multiplied by 125
    // twips.
    const Pt n125{30.31695, 121.26781};
    auto off = [&](Pt p, int k) { return Pt{p.x + k * n125.x, p.y + k * n125.y}; };

    bool checkedWhileOpen = false;
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &m) {
        // The hook also fires for the instruction of the button; checkedWhileOpen proves that the
        // explanation itself was met.
        if (m.text != explication)
            return;
        checkedWhileOpen = true;
        EXPECT_TRUE(f1().Line2.Visible());
        EXPECT_TRUE(f1().Line3.Visible());
        expectOn(f1().Line2, P1, P2);
        expectOn(f1().Line3, P1, P2);
        EXPECT_EQ(p().pump.count, 0) << "the sweep waits for the box";
    };
    struct PhaseEnd
    {
        long pump;
        int k1, k2;  // offsets of end 1 and end 2, in units of 125 n
    };
    // End 1 goes out and across, end 2 does the same while end 1 waits at -1, then both cross
    // together from -1 to 1 and return to the face.
    const PhaseEnd ends[] = {{125000, 1, 0},  {375000, -1, 0}, {500000, -1, 1},
                             {750000, -1, -1}, {1000000, 1, 1}, {1125000, 0, 0}};
    // Filled with zeros, so a phase end whose pump never came would fail the position checks.
    std::vector<Ends> seen(std::size(ends));
    // The index is captured by value, since the callbacks run after this loop has ended.
    for (size_t i = 0; i < std::size(ends); ++i)
        p().pump.at[ends[i].pump] = [&, i] {
            seen[i] = endsOf(f1().Line3);
            EXPECT_FALSE(forms().shown(7)) << "Form7 opens after the sweep";
        };

    tracer(P1, P2);

    EXPECT_TRUE(checkedWhileOpen);
    EXPECT_EQ(p().pump.count, pasBalayage);
    for (size_t i = 0; i < std::size(ends); ++i) {
        const Pt e1 = off(P1, ends[i].k1), e2 = off(P2, ends[i].k2);
        const std::string when = "end of phase " + std::to_string(i + 1);
        // For phase 1 this expects end 1 at (1230.31695, 3121.26781), with end 2 still at (6000,
        // 1800).
        EXPECT_NEAR(seen[i].x1, e1.x, tolerance) << when;
        EXPECT_NEAR(seen[i].y1, e1.y, tolerance) << when;
        EXPECT_NEAR(seen[i].x2, e2.x, tolerance) << when;
        EXPECT_NEAR(seen[i].y2, e2.y, tolerance) << when;
    }
    expectOn(f1().Line3, P1, P2);
    expectOn(f1().Line2, P1, P2);
    EXPECT_TRUE(f1().Line2.Visible() && f1().Line3.Visible());
    EXPECT_EQ(f1().Line3.BorderWidth(), 25);
    EXPECT_TRUE(forms().shown(7));
    ASSERT_EQ(p().messages.shown.size(), 2u);
    EXPECT_EQ(p().messages.shown[1].text, explication);
    EXPECT_EQ(p().messages.shown[1].title, titre);
    EXPECT_EQ(p().messages.shown[1].icon, MessageBox::Icon::Information);
}

// Faces of every direction, the vertical ones included: a vertical face sweeps sideways.
struct FaceCase
{
    const char *name;
    Pt P1, P2;
    Pt n;  // the unit normal the band moves along
};

void PrintTo(const FaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class FaceTest : public FlatnessTest, public ::testing::WithParamInterface<FaceCase>
{
};

TEST_P(FaceTest, SweepsAlongTheNormalAndEndsOnTheFace)
{
    const FaceCase &c = GetParam();
    Ends phase1{};
    p().pump.at[125000] = [&] { phase1 = endsOf(f1().Line3); };
    // Along a horizontal or vertical face, the coordinate along the face never moves.
    double driftX = 0, driftY = 0;
    // Keeps the largest departure seen over all the pumps, so a jump along the face that is undone
    // later still counts.
    p().pump.every = [&](long) {
        const LineShape &l = f1().Line3;
        driftX = std::max({driftX, std::abs(l.X1() - c.P1.x), std::abs(l.X2() - c.P2.x)});
        driftY = std::max({driftY, std::abs(l.Y1() - c.P1.y), std::abs(l.Y2() - c.P2.y)});
    };

    tracer(c.P1, c.P2);
    // The callback refers to locals of this test, so it is dropped as soon as the sweep is over.
    p().pump.every = nullptr;

    EXPECT_EQ(p().pump.count, pasBalayage);
    EXPECT_NEAR(phase1.x1, c.P1.x + 125 * c.n.x, tolerance);
    EXPECT_NEAR(phase1.y1, c.P1.y + 125 * c.n.y, tolerance);
    EXPECT_EQ(phase1.x2, float(c.P2.x)) << "end 2 stays on the face while end 1 moves";
    EXPECT_EQ(phase1.y2, float(c.P2.y));
    // The horizontal face allows no change in X at all; the vertical one below is allowed a drift
    // of rounding size in Y.
    if (c.n.x == 0) {
        EXPECT_EQ(driftX, 0);
    }
    if (c.n.y == 0) {
        EXPECT_LT(driftY, tolerance);
    }
    expectOn(f1().Line3, c.P1, c.P2);
    EXPECT_TRUE(forms().shown(7));

    // The exercise is over: later presses leave it as it is.
    p().press(700, 900);
    p().press(800, 950);
    // The counter stands at 2, its bound, so the dispatcher no longer runs the flatness step.
    EXPECT_EQ(p().etat().etapePlaneite, 2);
    EXPECT_EQ(p().etat().xDebut, float(c.P1.x));
    EXPECT_EQ(p().etat().yFin, float(c.P2.y));
    expectOn(f1().Line2, c.P1, c.P2);
    expectOn(f1().Line3, c.P1, c.P2);
    EXPECT_EQ(p().messages.shown.size(), 2u);
    EXPECT_EQ(p().pump.count, pasBalayage);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceTest,
    ::testing::Values(FaceCase{"horizontal", {1500, 2400}, {5000, 2400}, {0, 1}},
                      // Pressed in the opposite order: the same angle, and end 1 is P2 of before.
                      FaceCase{"worked_example_reversed", {6000, 1800}, {1200, 3000}, {0.2425356, 0.9701425}},
                      FaceCase{"vertical", {3000, 4000}, {3000, 1000}, {-1, 0}}),
    [](const auto &row) { return std::string(row.param.name); });

// "Planéité" and two presses inside the pump run a whole construction there; the interrupted
// sweep then resumes about the new face with its own angle.
TEST_F(FlatnessTest, NestedConstructionRunsInsideTheSweep)
{
    const Pt P1{1200, 3000}, P2{6000, 1800};
    const Pt Q1{2000, 1000}, Q2{5000, 1000};
    constexpr long n = 100000;
    bool nestedEnded = false;
    p().pump.at[n] = [&] {
        f1().choisirPlaneite();
        EXPECT_EQ(p().etat().etapePlaneite, 0);
    };
    p().pump.at[n + 1] = [&] { p().press(float(Q1.x), float(Q1.y)); };
    p().pump.at[n + 2] = [&] {
        // Returns only after 1125000 nested pumps, so the next pump of the interrupted sweep is
        // number n + 3 + 1125000, although it is only step n + 3 of that sweep.
        p().press(float(Q2.x), float(Q2.y));
        nestedEnded = true;
        EXPECT_EQ(p().pump.count, n + 2 + pasBalayage) << "the nested sweep ran whole";
        expectOn(f1().Line3, Q1, Q2);
        EXPECT_TRUE(forms().shown(7));
    };
    Ends resumed{};
    p().pump.at[n + 3 + pasBalayage] = [&] { resumed = endsOf(f1().Line3); };

    tracer(P1, P2);

    ASSERT_TRUE(nestedEnded);
    // Step n + 3 of phase 1 about the new face, along the first face's normal.
    const double t = (n + 3) / 1000.0;
    // With t = 100.003, end 1 should be near (2024.254, 1097.017): the face's ends are read again
    // at each step, while the normal is kept from the start of the sweep.
    EXPECT_NEAR(resumed.x1, Q1.x + 0.2425356 * t, tolerance);
    EXPECT_NEAR(resumed.y1, Q1.y + 0.9701425 * t, tolerance);
    EXPECT_EQ(p().pump.count, 2 * pasBalayage);
    expectOn(f1().Line3, Q1, Q2);
    expectOn(f1().Line2, Q1, Q2);
    EXPECT_TRUE(forms().shown(7));
    ASSERT_EQ(p().messages.shown.size(), 4u);
    EXPECT_EQ(p().messages.shown[2].title, titre) << "the instruction of the nested exercise";
    EXPECT_EQ(p().messages.shown[3].text, explication);
}

// Other handlers run inside the pump: the zone width changes at once and moves nothing, a press
// does not restart the exercise, and "Effacer" hides everything but does not stop the sweep.
TEST_F(FlatnessTest, HandlersRunInsideTheSweep)
{
    const Pt P1{1200, 3000}, P2{6000, 1800};
    p().pump.at[1000] = [&] {
        const Ends before = endsOf(f1().Line3);
        f1().VScroll1->setValue(60);
        EXPECT_EQ(f1().Line3.BorderWidth(), 60);
        const Ends after = endsOf(f1().Line3);
        EXPECT_EQ(before.x1, after.x1);
        EXPECT_EQ(before.y1, after.y1);
        EXPECT_EQ(before.x2, after.x2);
        EXPECT_EQ(before.y2, after.y2);
    };
    p().pump.at[2000] = [&] {
        // The counter is already at 2 while the sweep runs, which is why this press neither stores
        // a start nor opens a box.
        p().press(300, 300);
        EXPECT_EQ(p().etat().etapePlaneite, 2);
        EXPECT_EQ(p().etat().xDebut, 1200.0f);
        EXPECT_EQ(p().messages.shown.size(), 2u);
    };
    p().pump.at[200000] = [&] {
        // Erasing leaves the exercise's counter at 2, as the end of this test checks, so it does
        // not arm the exercise again.
        f1().effacerConstruction();
        EXPECT_FALSE(f1().Line2.Visible() || f1().Line3.Visible());
        EXPECT_FALSE(forms().shown(7));
        EXPECT_TRUE(f1().specCourante().isEmpty());
    };
    Ends later{};
    p().pump.at[375000] = [&] { later = endsOf(f1().Line3); };

    tracer(P1, P2);

    EXPECT_NEAR(later.x1, P1.x - 30.31695, tolerance) << "the hidden band went on to the end of phase 2";
    EXPECT_NEAR(later.y1, P1.y - 121.26781, tolerance);
    EXPECT_EQ(p().pump.count, pasBalayage);
    EXPECT_EQ(p().etat().etapePlaneite, 2);
    EXPECT_EQ(f1().Line3.BorderWidth(), 60);
    expectOn(f1().Line3, P1, P2);
    EXPECT_FALSE(f1().Line2.Visible() || f1().Line3.Visible());
    EXPECT_TRUE(forms().shown(7)) << "the manual check still opens at the end";
}

// Before the explanation, the lines are written one coordinate at a time in the order of the
// construction: the face X1, X2 then Y1, Y2; each band shown first, then end 1 and end 2.
struct OrdreEcritures
{
    const char *name;
    void (Form1::*bouton)();
    std::vector<Pt> clics;
    QString explication;  // the message open once the lines are drawn
    std::string ordre;
};

void PrintTo(const OrdreEcritures &c, std::ostream *os)
{
    *os << c.name;
}

class Ecritures : public ProgramTest, public ::testing::WithParamInterface<OrdreEcritures>
{
};

TEST_P(Ecritures, TheLinesAreWrittenInTheConstructionsOrder)
{
    const OrdreEcritures &c = GetParam();
    (f1().*c.bouton)();
    auto writes = std::make_unique<EcrituresLignes>(
        f1(), std::initializer_list<std::pair<LineShape *, const char *>>{
                  {&f1().Line2, "2"}, {&f1().Line3, "3"}, {&f1().Line4, "4"}});
    std::string log;
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &m) {
        if (m.text != c.explication || !writes)
            return;
        log = writes->log;
        writes.reset();  // the sweep is not recorded
    };
    for (Pt clic : c.clics)
        p().press(float(clic.x), float(clic.y));
    EXPECT_EQ(log, c.ordre);
    EXPECT_EQ(p().pump.count, pasBalayage);
}

INSTANTIATE_TEST_SUITE_P(
    Exercices, Ecritures,
    ::testing::Values(
        OrdreEcritures{"planeite", &Form1::choisirPlaneite, {{1200, 3000}, {6000, 1800}},
                       explication, "2X1 2X2 2Y1 2Y2 2V 3V 3X1 3Y1 3X2 3Y2 "},
        OrdreEcritures{"cylindricite", &Form1::choisirCylindricite, {{1200, 3000}, {6000, 1800}, {3000, 3600}},
                       QStringLiteral("La largeur de ces zones est la valeur de la tolérance. Elles peuvent s'orienter n'importe comment du temps que la surface réelle peut être comprise dedans."),
                       "3V 3X1 3Y1 3X2 3Y2 4V 4X1 4Y1 4X2 4Y2 "}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
