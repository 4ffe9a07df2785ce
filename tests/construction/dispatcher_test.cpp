/*
 * Checks which of five exercise steps a press on the drawing runs, in what order, and when the
 * press stops early. Each test arms a combination of flags and counters, presses, and reads the
 * order logged by probes that stand in for the steps. The probes leave the counters alone, so what
 * is armed stays armed for the next press unless a test changes it. The last tests send mouse
 * events to the canvas, to see which of them count as presses and how pixels become coordinates.
 */
#include "support/Harness.h"

#include "toolkit/Canvas.h"

#include <QTest>

namespace {

// Probes in place of the five steps record the order they ran in; a probe may fail the press.
class DispatcherTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // This must follow the base set-up, because the probes go into the construction object of
        // the running program. Indexes start at 0 but logged step numbers at 1: index 2 is logged
        // as 3.
        for (int i = 0; i < 5; ++i)
            f1().construction().remplacerEtape(i, [this, i](float x, float y) {
                ran.push_back(i + 1);
                at = {x, y};
                if (onStep[i])
                    onStep[i]();
                // False ends the press. Step numbers start at 1, so failing = 0 matches no probe.
                return i + 1 != failing;
            });
    }
    // Steps 1 and 2 share the coaxiality flag and differ by whether Line7 shows; steps 3, 4 and 5
    // each need their own flag and a counter below 5, 3 and 2.
    void arm(bool line7, bool coax, bool orient, qint16 ref, bool cyl, qint16 ec, bool plan, qint16 ep)
    {
        f1().Line7.setVisible(line7);
        EtatExercice &e = p().etat();
        e.modeCoaxialite = coax;
        e.modeOrientation = orient;
        e.etapeReference = ref;
        e.modeCylindricite = cyl;
        e.etapeCylindricite = ec;
        e.modePlaneite = plan;
        e.etapePlaneite = ep;
    }

    std::vector<int> ran;
    // Point given to the last probe that ran; earlier ones are overwritten.
    QPointF at;
    int failing = 0;
    std::function<void()> onStep[5];
};

struct OrderCase
{
    const char *name;
    bool line7, coax, orient;
    qint16 ref;
    bool cyl;
    qint16 ec;
    bool plan;
    qint16 ep;
    std::vector<int> expected;
    friend void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }
};

class DispatcherOrder : public DispatcherTest, public ::testing::WithParamInterface<OrderCase>
{
};

TEST_P(DispatcherOrder, RunsTheArmedStepsInOrder)
{
    const OrderCase &c = GetParam();
    arm(c.line7, c.coax, c.orient, c.ref, c.cyl, c.ec, c.plan, c.ep);
    p().press(1234.5f, 678.25f);
    EXPECT_EQ(ran, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tests, DispatcherOrder,
    ::testing::Values(
        OrderCase{"nothing_armed", false, false, false, 0, false, 0, false, 0, {}},
        OrderCase{"everything_armed_line7_hidden", false, true, true, 0, true, 0, true, 0, {1, 3, 4, 5}},
        OrderCase{"everything_armed_line7_shown", true, true, true, 0, true, 0, true, 0, {2, 3, 4, 5}},
        OrderCase{"line7_shown_without_coaxiality", true, false, false, 0, false, 0, true, 1, {5}},
        OrderCase{"counters_at_their_bounds", false, false, true, 5, true, 3, true, 2, {}},
        OrderCase{"counters_just_below", false, false, true, 4, true, 2, true, 1, {3, 4, 5}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(DispatcherTest, EachTestSeesWhatTheStepsBeforeItDid)
{
    arm(false, true, false, 0, false, 0, false, 0);
    // Step 1 shows Line7 and arms flatness: steps 2 and 5 then run on the same press.
    onStep[0] = [this] {
        f1().Line7.setVisible(true);
        p().etat().modePlaneite = true;
    };
    p().press(10, 20);
    // Only coaxiality was armed at the press, so conditions evaluated once at the start would give
    // {1}.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(at, QPointF(10, 20));
}

TEST_F(DispatcherTest, AFailingStepEndsThePress)
{
    arm(false, true, true, 0, true, 0, true, 0);
    // The probe logs itself before it returns false, so 3 appears in the list while the armed
    // steps 4 and 5 do not.
    failing = 3;
    p().press(1, 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ran.clear();
    failing = 0;
    p().press(1, 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5})) << "the next press starts again at the first test";
}

TEST_F(DispatcherTest, ANestedPressRunsItsOwnTests)
{
    arm(false, false, true, 0, false, 0, true, 0);
    bool nested = false;
    onStep[2] = [&] {
        if (!nested) {
            nested = true;
            p().press(5, 5);  // a press arriving while this step pumps
        }
    };
    p().press(1, 1);
    // The outer press logs 3, the nested one logs 3 and 5, then the outer one resumes after its
    // own step 3 and logs the last 5.
    EXPECT_EQ(ran, (std::vector<int>{3, 3, 5, 5}));
}

// Real presses on the drawing: any button and keys count, labels and double clicks don't.
TEST_F(DispatcherTest, PressesOnTheDrawing)
{
    arm(false, false, false, 0, false, 0, true, 0);
    Canvas *canvas = f1().arriereplan;
    QTest::mouseClick(canvas, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(100, 200));
    ASSERT_EQ(ran.size(), 1u);
    // Fifteen twips to a pixel: (100, 200) gives (1500, 3000).
    EXPECT_EQ(at, QPointF(1500, 3000));
    QTest::mouseClick(canvas, Qt::MiddleButton, Qt::AltModifier, QPoint(3, 4));
    EXPECT_EQ(ran.size(), 2u);

    ran.clear();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(330, 15));  // over Label1
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(600, 100));  // right of the drawing
    EXPECT_TRUE(ran.empty());

    // What the system sends for a double click: press, release, double click, release.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(ran.size(), 1u) << "the second press of a double click is no press";
}

TEST_F(DispatcherTest, ASmallPictureShrinksThePressArea)
{
    arm(false, false, false, 0, false, 0, true, 0);
    QImage small(100, 80, QImage::Format_RGB32);
    small.fill(Qt::white);
    f1().arriereplan->setPicture(small);
    QTest::mouseClick(f1().arriereplan, Qt::LeftButton, {}, QPoint(150, 50));
    QTest::mouseClick(f1().arriereplan, Qt::LeftButton, {}, QPoint(50, 90));
    EXPECT_TRUE(ran.empty());
    // The last pixel inside a 100 by 80 picture; the two points before it lie to the right and
    // below.
    QTest::mouseClick(f1().arriereplan, Qt::LeftButton, {}, QPoint(99, 79));
    EXPECT_EQ(ran.size(), 1u);
}

} // namespace
