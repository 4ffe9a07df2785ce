/*
 * Checks the orientation zones, drawn as Line4: the parallel one that slides across a datum, and
 * the inclined or perpendicular one whose foot runs along it. A press of "Valider" in a datum
 * dialog or in Form6 runs the whole animation before the call returns, with one pump per frame.
 * The tests hook in there: pump.every watches the frames, and pump.at acts at a chosen one to
 * erase, move the datum, close the dialog or start a second run. Other tests cover how the angle
 * text is read and refused.
 */
#include "support/Harness.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "verification/Form8.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace {

const QString parallelisme = QStringLiteral("Parallélisme");
const QString perpendicularite = QStringLiteral("Perpendicularité");
const QString inclinaison = QStringLiteral("Inclinaison");
const QString texteZone = QStringLiteral("La surface tolérancée doit se trouver comprise dans la zone de tolérance de largeur  la valeur de l'intervalle de tolérance et pouvant se déplacer selon l'animation suivante.");
const QString texteAngle = QStringLiteral("La valeur de l'inclinaison doit être un nombre de degrés, par exemple 45.");

// Within two decimals.
void expectNear(const Ends &got, const Ends &want, double tol = 0.006)
{
    EXPECT_NEAR(got.x1, want.x1, tol);
    EXPECT_NEAR(got.y1, want.y1, tol);
    EXPECT_NEAR(got.x2, want.x2, tol);
    EXPECT_NEAR(got.y2, want.y2, tol);
}

bool operator==(const Ends &a, const Ends &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

class OrientationTest : public ProgramTest
{
protected:
    // The zone as each pump finds it.
    std::vector<Ends> frames;

    void SetUp() override
    {
        ProgramTest::SetUp();
        // A single slot: a test that assigns pump.every itself replaces this recorder, and frames
        // then stays empty unless that test fills it. The recorder runs after a pump.at action of
        // the same pump, so its entry already shows what the action did to Line4.
        p().pump.every = [this](long) { frames.push_back(endsOf(f1().Line4)); };
    }

    void placer(const Ends &e)
    {
        // Line2 is the datum from which the zones are computed. The order of its ends matters for
        // the inclined zone, whose foot starts at end 2.
        LineShape &l = f1().Line2;
        l.setX1(e.x1);
        l.setY1(e.y1);
        l.setX2(e.x2);
        l.setY2(e.y2);
        l.setVisible(true);
    }

    // A datum dialog on screen as the clicks leave it, then its "Valider" pressed.
    void valider(int dialogue)
    {
        // 5 means Form5 and other numbers go to Form9. click() returns after the handler, so
        // counts and frames are complete when this method returns.
        if (dialogue == 5) {
            forms().form5()->showForm();
            forms().form5()->Command3->click();
        } else {
            forms().form9()->showForm();
            forms().form9()->Command3->click();
        }
    }
};

// The parallel zone on a few datums, through Form5's "Valider".
struct ParalleleCase
{
    const char *name;
    Ends datum;
    Ends premiere, finAller, debutRetour, derniere;
};

void PrintTo(const ParalleleCase &c, std::ostream *os)
{
    *os << c.name;
}

class Parallele : public OrientationTest, public ::testing::WithParamInterface<ParalleleCase>
{
};

TEST_P(Parallele, SlidesOutThenBackAcrossAndStaysBeyond)
{
    const ParalleleCase &c = GetParam();
    placer(c.datum);
    f1().setSpecCourante(parallelisme);
    Ends auMessage{};
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { auMessage = endsOf(f1().Line4); };
    valider(5);

    // Offsets along the normal go in steps of 0.1. The run out covers 0.1 to 3000.1, which is
    // 30,001 frames; the run back starts at 2999.9 and ends at -3000, which is 60,000. For the
    // horizontal datum at Y 4000 that gives 4000.1, 7000.1, 6999.9 and 1000.
    ASSERT_EQ(frames.size(), 90001u) << "30,001 frames out, 60,000 back";
    expectNear(frames.front(), c.premiere);
    expectNear(frames[30000], c.finAller);
    expectNear(frames[30001], c.debutRetour);
    expectNear(frames.back(), c.derniere);
    EXPECT_TRUE(endsOf(f1().Line4) == frames.back()) << "nothing written after the last frame";
    EXPECT_TRUE(f1().Line4.Visible());
    EXPECT_TRUE((auMessage == Ends{0, 0, 8760, 4320})) << "the copy follows the message";
    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, texteZone);
    EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("Zone de tolérance"));
    EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Information);
    EXPECT_TRUE(forms().shown(8));
    EXPECT_FALSE(forms().shown(5));
    EXPECT_FALSE(forms().exists(6));
}

// For "sloping" the unit normal is (-0.7071, 0.7071): 3000.1 along it moves X by -2121.39, from
// 1000 to -1121.39. A datum of zero length has no direction and is expected to slide along X, as
// the vertical one does.
INSTANTIATE_TEST_SUITE_P(
    Datums, Parallele,
    ::testing::Values(
        ParalleleCase{"horizontal", {3000, 4000, 6000, 4000},
                      {3000, 4000.1f, 6000, 4000.1f}, {3000, 7000.1f, 6000, 7000.1f},
                      {3000, 6999.9f, 6000, 6999.9f}, {3000, 1000, 6000, 1000}},
        ParalleleCase{"vertical", {5000, 1000, 5000, 4000},
                      {4999.9f, 1000, 4999.9f, 4000}, {1999.9f, 1000, 1999.9f, 4000},
                      {2000.1f, 1000, 2000.1f, 4000}, {8000, 1000, 8000, 4000}},
        ParalleleCase{"sloping", {1000, 1000, 2000, 2000},
                      {999.93f, 1000.07f, 1999.93f, 2000.07f}, {-1121.39f, 3121.39f, -121.39f, 4121.39f},
                      {-1121.25f, 3121.25f, -121.25f, 4121.25f}, {3121.32f, -1121.32f, 4121.32f, -121.32f}},
        ParalleleCase{"zero_length", {2000, 3000, 2000, 3000},
                      {1999.9f, 3000, 1999.9f, 3000}, {-1000.1f, 3000, -1000.1f, 3000},
                      {-999.9f, 3000, -999.9f, 3000}, {5000, 3000, 5000, 3000}},
        // Swapping the datum's ends changes neither the direction nor the zone.
        ParalleleCase{"horizontal_swapped", {6000, 4000, 3000, 4000},
                      {6000, 4000.1f, 3000, 4000.1f}, {6000, 7000.1f, 3000, 7000.1f},
                      {6000, 6999.9f, 3000, 6999.9f}, {6000, 1000, 3000, 1000}}),
    [](const auto &row) { return std::string(row.param.name); });

// What each specification makes of "Valider", on both datum dialogs.
struct BrancheCase
{
    const char *name;
    int dialogue;
    QString spec;
    long pompes;       // frames of the zone built
    int messages;      // "Zone de tolérance" boxes
    bool form6Montre;
    QString texteForm6;  // after the press; empty when Form6 was never needed
    bool form8Montre;
};

void PrintTo(const BrancheCase &c, std::ostream *os)
{
    *os << c.name;
}

class Branche : public OrientationTest, public ::testing::WithParamInterface<BrancheCase>
{
};

// Counts the times Form6 comes on screen, however briefly.
class MontresForm6 : public QObject
{
    Q_OBJECT

public:
    // Installed on the application object, the filter sees events sent to other objects, so it can
    // catch a Form6 created after it. The Forms reference must outlive this counter.
    explicit MontresForm6(Forms &forms) : m_forms(forms) { qApp->installEventFilter(this); }
    ~MontresForm6() override { qApp->removeEventFilter(this); }
    int fois = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // exists(6) is asked first, so the look-up is made only for a dialog that is there.
        // Returning false lets the event go on to its receiver.
        if (e->type() == QEvent::Show && m_forms.exists(6) && o == m_forms.existing(6))
            ++fois;
        return false;
    }

private:
    Forms &m_forms;
};

TEST_P(Branche, BuildsTheZoneOfTheSpecificationThenHidesTheDialog)
{
    const BrancheCase &c = GetParam();
    placer({1000, 3000, 1100, 3000});
    f1().setSpecCourante(c.spec);
    // The dialog is on screen while everything its "Valider" started runs.
    bool dialogueTout = true;
    // Replaces the recorder from SetUp, so this test relies on pump.count and not on frames. In
    // rows with 0 pumps it is not called and the flag keeps its initial true.
    p().pump.every = [&](long) { dialogueTout = dialogueTout && forms().shown(c.dialogue) && !forms().shown(8); };
    MontresForm6 montres(forms());
    valider(c.dialogue);
    // A perpendicularity takes its angle from Form6 without showing it. A brief appearance would
    // escape shown(6) at the end, but not this counter.
    EXPECT_EQ(montres.fois, c.form6Montre ? 1 : 0);

    EXPECT_EQ(p().pump.count, c.pompes);
    EXPECT_TRUE(dialogueTout);
    EXPECT_EQ(int(p().messages.shown.size()), c.messages);
    for (const auto &m : p().messages.shown)
        EXPECT_EQ(m.text, texteZone);
    EXPECT_EQ(forms().shown(6), c.form6Montre);
    // form6() creates the dialog when there is none, so existence is checked before the text is
    // read through it.
    ASSERT_EQ(forms().exists(6), !c.texteForm6.isEmpty());
    if (forms().exists(6)) {
        EXPECT_EQ(forms().form6()->Text1->text(), c.texteForm6);
    }
    EXPECT_EQ(forms().shown(8), c.form8Montre);
    EXPECT_FALSE(forms().shown(c.dialogue));
    EXPECT_FALSE(forms().shown(5));
}

// The specification is compared as exact text. A trailing space, a lower-case first letter or an
// empty string matches neither "Parallélisme" nor "Perpendicularité" and leads to the inclination
// dialog with its 45. Plain "Coaxialité" does so too from Form5; from Form9 it is handled apart,
// as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Specifications, Branche,
    ::testing::Values(
        // 100 twips along X, 20 frames a twip and one where run 1 lands just short of end 1.
        BrancheCase{"form5_perpendicularite", 5, perpendicularite, 2002, 1, false, QStringLiteral("90"), true},
        BrancheCase{"form9_perpendicularite", 9, perpendicularite, 2002, 1, false, QStringLiteral("90"), true},
        BrancheCase{"form5_inclinaison", 5, inclinaison, 0, 0, true, QStringLiteral("45"), false},
        BrancheCase{"form9_inclinaison", 9, inclinaison, 0, 0, true, QStringLiteral("45"), false},
        BrancheCase{"form5_vide", 5, QString(), 0, 0, true, QStringLiteral("45"), false},
        BrancheCase{"form9_coaxialite_construite", 9, QStringLiteral("Coaxialité "), 0, 0, true, QStringLiteral("45"), false},
        BrancheCase{"form5_coaxialite", 5, QStringLiteral("Coaxialité"), 0, 0, true, QStringLiteral("45"), false},
        BrancheCase{"form5_parallelisme_minuscule", 5, QStringLiteral("parallélisme"), 0, 0, true, QStringLiteral("45"), false},
        BrancheCase{"form9_parallelisme", 9, parallelisme, 90001, 1, false, QString(), true}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(OrientationTest, Form9InACoaxialityBuildsNoOrientationZone)
{
    placer({1000, 3000, 1100, 3000});
    f1().setSpecCourante(QStringLiteral("Coaxialité"));
    forms().form5()->showForm();
    valider(9);
    EXPECT_FALSE(forms().shown(5)) << "Form5 goes whatever the specification";
    EXPECT_EQ(p().pump.count, 0);
    EXPECT_FALSE(forms().exists(6));
    EXPECT_FALSE(forms().shown(8));
    EXPECT_TRUE(p().messages.shown.empty());
}

TEST_F(OrientationTest, AnInclinationShowsTheAngleAsAPerpendicularityLeftIt)
{
    placer({1000, 3000, 1100, 3000});
    f1().setSpecCourante(perpendicularite);
    // The perpendicularity writes 90 into Form6's text, and the dialog, which exists though it is
    // not shown, keeps it for the next specification.
    valider(5);
    f1().setSpecCourante(inclinaison);
    valider(5);
    EXPECT_TRUE(forms().shown(6));
    EXPECT_EQ(forms().form6()->Text1->text(), QStringLiteral("90"));
    // close() discards the dialog, unlike hiding it, so the next press gets a new one with the
    // design text 45.
    forms().form6()->close();
    valider(5);
    EXPECT_EQ(forms().form6()->Text1->text(), QStringLiteral("45"));
}

// The inclined zone on a few datums, through Form6's "Valider".
struct InclineCase
{
    const char *name;
    Ends datum;
    QString texte;
    size_t trames;
    std::vector<std::pair<size_t, Ends>> attendues;  // frame index, zone
};

void PrintTo(const InclineCase &c, std::ostream *os)
{
    *os << c.name;
}

class Incline : public OrientationTest, public ::testing::WithParamInterface<InclineCase>
{
};

TEST_P(Incline, SlidesTheFootToEnd1AndBack)
{
    const InclineCase &c = GetParam();
    placer(c.datum);
    forms().form6()->Text1->setText(c.texte);
    forms().form6()->showForm();
    bool montreeAvant = false;
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { montreeAvant = forms().shown(6); };
    forms().form6()->Command1->click();

    EXPECT_FALSE(montreeAvant) << "Form6 hides first";
    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, texteZone);
    EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("Zone de tolérance"));
    ASSERT_EQ(frames.size(), c.trames);
    // SCOPED_TRACE adds the frame index to a failure message, which would otherwise give
    // coordinates alone.
    for (const auto &[i, e] : c.attendues) {
        SCOPED_TRACE(i);
        expectNear(frames.at(i), e);
    }
    EXPECT_TRUE(f1().Line4.Visible());
    EXPECT_TRUE(forms().shown(8));
    EXPECT_FALSE(forms().shown(6));
}

// The foot starts at end 2 and moves 0.1 per frame: 4000 twips take 40,000 frames to end 1 and
// 40,000 back, so 80,000. The zone's other end lies 6000 from the foot whatever the datum's
// length. At 45 degrees it is 4242.74 less in X and 4242.54 less in Y, so 5000 becomes 757.26 and
// 3000 becomes -1242.54; the slight inequality belongs to the expected values. A vertical datum
// steps along Y instead. Totals of 60,002 and 80,001 include frames beyond distance divided by
// step.
INSTANTIATE_TEST_SUITE_P(
    Datums, Incline,
    ::testing::Values(
        InclineCase{"horizontal_45", {1000, 3000, 5000, 3000}, QStringLiteral("45"), 80000,
                    {{0, {5000, 3000, 757.26f, -1242.54f}},
                     {1, {4999.9f, 3000, 757.16f, -1242.54f}},
                     {39999, {1000.1f, 3000, -3242.64f, -1242.54f}},
                     {40000, {1000, 3000, -3242.74f, -1242.54f}},
                     {79999, {4999.9f, 3000, 757.16f, -1242.54f}}}},
        InclineCase{"horizontal_90", {1000, 3000, 5000, 3000}, QStringLiteral("90"), 80000,
                    {{0, {5000, 3000, 4999.72f, -3000}}}},
        InclineCase{"vertical_90", {3000, 1000, 3000, 4000}, QStringLiteral("90"), 60002,
                    {{0, {3000, 4000, 9000, 3999.72f}},
                     {1, {3000, 3999.9f, 9000, 3999.62f}},
                     {30000, {3000, 1000, 9000, 999.72f}}}},
        // End 1 right of end 2: towards increasing X first.
        InclineCase{"end_1_on_the_right", {5000, 3000, 1000, 3000}, QStringLiteral("45"), 80001,
                    {{0, {1000, 3000, -3242.74f, -1242.54f}},
                     {1, {1000.1f, 3000, -3242.64f, -1242.54f}},
                     {40000, {5000, 3000, 757.26f, -1242.54f}}}},
        // A negative angle, typed with a comma: the zone leans the other way.
        InclineCase{"comma_negative", {1000, 3000, 5000, 3000}, QStringLiteral("-45,0"), 80000,
                    {{0, {5000, 3000, 757.26f, 7242.54f}}}},
        InclineCase{"zero_length", {2000, 3000, 2000, 3000}, QStringLiteral("45"), 0, {}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(OrientationTest, TheFootIsSinglePrecisionAtTheFirstFrameOnlyAndTheInterceptAlways)
{
    // The first frame's foot computed in double gives 3001.49976; the second one with a double
    // intercept, or from a single-precision u, gives 3001.48291.
    placer({1000, 2318, 5003, 3001.5f});
    forms().form6()->Command1->click();
    // 4003 twips along X at 0.1 a frame, there and back, make 80,060 frames.
    ASSERT_EQ(frames.size(), 80060u);
    // Neighbouring single-precision values near 3001 are 1/4096 apart, about 0.00024, which is the
    // whole difference between 3001.48267 and 3001.48291. Hence exact equality here, where
    // expectNear would accept both.
    EXPECT_EQ(frames[0].y1, 3001.5f);
    EXPECT_EQ(frames[1].y1, 3001.48267f);
    expectNear(frames[0], {5003, 3001.5f, 1534.855f, -1894.618f}, 0.002);
}

TEST_F(OrientationTest, AZeroLengthDatumDrawsNoFrameButShowsTheZoneAndForm8)
{
    placer({2000, 3000, 2000, 3000});
    f1().Line4.setVisible(false);
    forms().form6()->Command1->click();
    EXPECT_EQ(p().pump.count, 0);
    // No frame wrote to Line4, so it becomes visible with the coordinates it already had.
    EXPECT_TRUE((endsOf(f1().Line4) == Ends{0, 0, 8760, 4320}));
    EXPECT_TRUE(f1().Line4.Visible());
    EXPECT_TRUE(forms().shown(8));
}

// The angle text: which forms are an angle.
struct TexteCase
{
    const char *texte;
    std::optional<double> degres;
};

class TexteAngle : public ::testing::TestWithParam<TexteCase>
{
};

TEST_P(TexteAngle, ReadsDegreesOrNothing)
{
    const TexteCase &c = GetParam();
    const std::optional<double> lu = lireDegres(QString::fromUtf8(c.texte));
    // Stops here on a mismatch, since *c.degres must not be read when it is empty.
    ASSERT_EQ(lu.has_value(), c.degres.has_value());
    if (lu) {
        EXPECT_EQ(*lu, *c.degres);
    }
}

// Surrounding spaces, a sign, an exponent, a comma or a point, and one degree sign at the end are
// accepted. A second separator or degree sign, trailing letters and inner spaces are not. A number
// too large for a double, such as 1e400, counts as no angle, as do the words inf and nan.
INSTANTIATE_TEST_SUITE_P(
    Forms, TexteAngle,
    ::testing::Values(TexteCase{"45", 45}, TexteCase{"90", 90}, TexteCase{" 45 ", 45}, TexteCase{"45.5", 45.5},
                      TexteCase{"45,5", 45.5}, TexteCase{"-30", -30}, TexteCase{"+30", 30},
                      TexteCase{"4.5e1", 45}, TexteCase{"450E-1", 45}, TexteCase{"45°", 45},
                      TexteCase{" 45 ° ", 45}, TexteCase{",5", 0.5}, TexteCase{"5.", 5},
                      TexteCase{"", std::nullopt}, TexteCase{"  ", std::nullopt},
                      TexteCase{"abc", std::nullopt}, TexteCase{"45deg", std::nullopt},
                      TexteCase{"4 5", std::nullopt}, TexteCase{"4,5,5", std::nullopt},
                      TexteCase{"4.5,5", std::nullopt}, TexteCase{"°45", std::nullopt},
                      TexteCase{"45°°", std::nullopt}, TexteCase{"1e400", std::nullopt},
                      TexteCase{"inf", std::nullopt}, TexteCase{"nan", std::nullopt},
                      TexteCase{"0x10", std::nullopt}, TexteCase{"--5", std::nullopt},
                      TexteCase{"e5", std::nullopt}, TexteCase{".", std::nullopt}),
    [](const auto &row) {
        std::string n = "row" + std::to_string(row.index);
        return n;
    });

// A text that is no angle: the pupil is told, gets the dialog back with the text selected,
// and nothing else happens.
class AngleRefuse : public OrientationTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(AngleRefuse, TellsThePupilAndBuildsNothing)
{
    placer({1000, 3000, 5000, 3000});
    f1().Line4.setVisible(false);
    // Line4 is hidden and its ends are kept beforehand, so both a move and a reappearance would be
    // noticed.
    const Ends avant = endsOf(f1().Line4);
    Form6 *f6 = forms().form6();
    f6->Text1->setText(QString::fromUtf8(GetParam()));
    f6->showForm();
    bool cacheeAuMessage = false;
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { cacheeAuMessage = !forms().shown(6); };
    f6->Command1->click();

    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, texteAngle);
    EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("quevrin"));
    EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Critical);
    EXPECT_TRUE(cacheeAuMessage);
    EXPECT_TRUE(forms().shown(6));
    EXPECT_EQ(f6->Text1->text(), QString::fromUtf8(GetParam()));
    EXPECT_EQ(f6->Text1->selectedText(), f6->Text1->text());
    EXPECT_EQ(p().pump.count, 0);
    EXPECT_TRUE(endsOf(f1().Line4) == avant);
    EXPECT_FALSE(f1().Line4.Visible());
    EXPECT_FALSE(forms().exists(8));
}

// 1e308 fits in a double, yet Form6 refuses it like a word or an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, AngleRefuse, ::testing::Values("", "quarante-cinq", "1e308"),
                         [](const auto &row) { return "row" + std::to_string(row.index); });

TEST_F(OrientationTest, Form6AsDesigned)
{
    Form6 *f6 = forms().form6();
    EXPECT_EQ(f6->windowTitle(), QStringLiteral("Valeur de l'inclinaison"));
    EXPECT_EQ(f6->size(), QSize(192, 122));
    EXPECT_EQ(f6->Text1->text(), QStringLiteral("45"));
    EXPECT_EQ(f6->Text1->geometry(), QRect(64, 48, 57, 25));
    EXPECT_EQ(f6->Command1->text(), QStringLiteral("Valider"));
    EXPECT_EQ(f6->Command1->geometry(), QRect(56, 80, 73, 25));
    EXPECT_EQ(f6->Label1->text(), QStringLiteral("Taper la valeur de l'inclinaison par rapport à la référence en ° :"));
    EXPECT_EQ(f6->Label1->geometry(), QRect(8, 8, 177, 33));
    // QFont::family() gives the family that was asked for, so the check does not depend on the
    // font being installed.
    for (QWidget *w : std::initializer_list<QWidget *>{f6->Label1, f6->Text1, f6->Command1})
        EXPECT_EQ(w->font().family(), QStringLiteral("Comic Sans MS"));
    f6->showForm();
    // Centred, give or take the frame's margins.
    const QRect ecran = f6->screen()->geometry();
    EXPECT_LE(std::abs(f6->geometry().center().x() - ecran.center().x()), 4);
    EXPECT_LE(std::abs(f6->geometry().center().y() - ecran.center().y()), 4);
}

// Events arriving at a chosen frame of an animation.
TEST_F(OrientationTest, EffacerHidesTheParallelZoneWithoutStoppingIt)
{
    placer({3000, 4000, 6000, 4000});
    f1().setSpecCourante(parallelisme);
    p().pump.at[1000] = [&] { f1().effacerConstruction(); };
    bool visibleApres = false;
    p().pump.every = [&](long n) {
        frames.push_back(endsOf(f1().Line4));
        // The erase happens inside pump 1000, so the later frames are the ones that must stay
        // hidden. An animation that showed Line4 again at each step would fail here.
        if (n > 1000)
            visibleApres = visibleApres || f1().Line4.Visible();
    };
    valider(5);
    EXPECT_EQ(frames.size(), 90001u);
    EXPECT_FALSE(visibleApres);
    EXPECT_FALSE(f1().Line4.Visible());
    expectNear(endsOf(f1().Line4), {3000, 1000, 6000, 1000});
    EXPECT_TRUE(forms().shown(8));
    EXPECT_FALSE(forms().shown(5));
}

TEST_F(OrientationTest, EffacerDuringTheInclinedZoneStillOpensForm8)
{
    placer({1000, 3000, 1100, 3000});
    p().pump.at[100] = [&] { f1().effacerConstruction(); };
    forms().form6()->Command1->click();
    EXPECT_EQ(p().pump.count, 2002);
    EXPECT_FALSE(f1().Line4.Visible());
    EXPECT_TRUE(forms().shown(8));
}

TEST_F(OrientationTest, ASecondValiderRunsNestedAndTheFirstCarriesOn)
{
    placer({3000, 4000, 6000, 4000});
    f1().setSpecCourante(parallelisme);
    bool form8AvantLaFin = false;
    // Pump numbers go on through the nested run, so action 10 fires once and does not start a
    // third run. The inner valider() returns after its own 90,001 frames, while the outer loop
    // waits on the stack.
    p().pump.at[10] = [&] {
        valider(5);
        form8AvantLaFin = forms().shown(8);
        // The nested run hid the dialog; a click on the drawing shows it again.
        forms().form5()->showForm();
    };
    valider(5);
    EXPECT_EQ(p().pump.count, 2 * 90001);
    EXPECT_EQ(p().messages.shown.size(), 2u);
    EXPECT_TRUE(form8AvantLaFin);
    // The outer run goes on from its own t: its 11th frame follows the nested run's last.
    expectNear(frames[8], {3000, 4000.9f, 6000, 4000.9f});
    expectNear(frames[9], {3000, 4000.1f, 6000, 4000.1f});
    expectNear(frames[90009], {3000, 1000, 6000, 1000});
    expectNear(frames[90011], {3000, 4001.1f, 6000, 4001.1f});
    expectNear(endsOf(f1().Line4), {3000, 1000, 6000, 1000});
    EXPECT_FALSE(forms().shown(5));
    EXPECT_TRUE(forms().shown(8));
}

TEST_F(OrientationTest, ASecondInclinedValiderRunsNestedWithItsOwnValues)
{
    placer({1000, 3000, 1100, 3000});
    p().pump.at[10] = [&] {
        forms().form6()->Text1->setText(QStringLiteral("90"));
        forms().form6()->Command1->click();
    };
    forms().form6()->Command1->click();
    // The angle does not change the distance the foot covers, so both runs take 2002 frames. The
    // nested ones fill indices 9 to 2010, which makes 2012 the outer eleventh frame. Its foot is
    // at 1100 - 10 x 0.1 = 1099, ten steps and not eleven, because the first frame stands on end 2
    // itself.
    EXPECT_EQ(p().pump.count, 2 * 2002);
    EXPECT_EQ(p().messages.shown.size(), 2u);
    // The nested run starts from end 2, at 90 degrees.
    expectNear(frames[9], {1100, 3000, 1099.72f, -3000});
    // Then the first run resumes from its own foot, at its own 45 degrees.
    expectNear(frames[2012], {1099, 3000, -3143.74f, -1242.54f});
}

TEST_F(OrientationTest, AClickOnTheDrawingMovesTheParallelZoneWithTheDatum)
{
    f1().choisirParallelisme();
    forms().form2()->validerTypeReference();
    forms().form3()->validerFormeReference();
    p().press(6000, 4000);  // outside point: end 2
    p().press(3000, 4000);  // end 1
    ASSERT_TRUE(forms().shown(5));
    p().pump.at[100] = [&] { p().press(3000, 3000); };  // end 1 moved up: a sloping datum
    // The datum's ends are read again for each frame while the normal (0, 1) stays fixed: frame
    // 101 adds 10.1 to 3000 and to 4000, and the last one takes 3000 from both.
    forms().form5()->Command3->click();
    // Frame 101 follows the moved end along the normal taken before the first frame.
    expectNear(frames[100], {3000, 3010.1f, 6000, 4010.1f});
    expectNear(frames.back(), {3000, 0, 6000, 1000});
}

TEST_F(OrientationTest, MovingEnd1DuringRun1MovesTheTurningPoint)
{
    // At exactly 45 degrees the foot steps along Y, so only a change of Y1 moves the bound.
    placer({1000, 3000, 3000, 1000});
    // The foot starts at Y 1000 and moves towards Y1. Bringing Y1 from 3000 to 1002 leaves a
    // distance of 2, which is 20 steps of 0.1; a bound taken once at the start would give far more
    // frames.
    p().pump.at[5] = [&] { f1().Line2.setY1(1002); };
    forms().form6()->Command1->click();
    ASSERT_EQ(frames.size(), 40u) << "20 frames up to the new end 1 and 20 back";
    // The foot keeps to the datum's line as it was when the zone started: y = 4000 - x.
    expectNear({frames[20].x1, frames[20].y1, 0, 0}, {2998, 1002, 0, 0});
    // The zeros fill the far end on both sides, which leaves it out of the comparison.
    expectNear({frames[39].x1, frames[39].y1, 0, 0}, {2999.9f, 1000.1f, 0, 0});
}

TEST_F(OrientationTest, TheZoneWidthChangesAtOnceDuringTheAnimation)
{
    placer({3000, 4000, 6000, 4000});
    f1().setSpecCourante(parallelisme);
    int largeur = 0;
    p().pump.at[50] = [&] { f1().VScroll1->setValue(60); };
    // Read one pump later, from inside the animation, so the new width must have taken effect
    // without waiting for the run to end.
    p().pump.at[51] = [&] { largeur = f1().Line4.BorderWidth(); };
    valider(5);
    EXPECT_EQ(largeur, 60);
}

// A datum dialog closed by its close box while its "Valider" runs: the animation goes on, and
// the final hide creates the dialog again, hidden, with its design values.
struct FermeCase
{
    const char *name;
    int dialogue;
    QString spec;
    long pompes;
};

void PrintTo(const FermeCase &c, std::ostream *os)
{
    *os << c.name;
}

class FermeAnimation : public OrientationTest, public ::testing::WithParamInterface<FermeCase>
{
};

TEST_P(FermeAnimation, TheFinalHideRecreatesTheDialogHidden)
{
    const FermeCase &c = GetParam();
    placer({1000, 3000, 1100, 3000});
    f1().setSpecCourante(c.spec);
    // Both branches are cast to the common base because the conditional operator needs a single
    // type.
    DialogueReference *avant = c.dialogue == 5 ? static_cast<DialogueReference *>(forms().form5())
                                               : static_cast<DialogueReference *>(forms().form9());
    // Option2 makes the old dialog differ from a new one, which starts on Cote::Un; without it the
    // last checks could not tell them apart.
    avant->Option2->setChecked(true);
    // The close comes while the dialog's own click handler is still on the stack, so the object
    // has to live on until that handler returns.
    p().pump.at[500] = [&] { avant->close(); };
    valider(c.dialogue);

    EXPECT_EQ(p().pump.count, c.pompes);
    EXPECT_TRUE(forms().shown(8));
    // Checked before the accessors below, which would create a missing dialog themselves and so
    // hide the failure.
    ASSERT_TRUE(forms().exists(c.dialogue));
    DialogueReference *apres = c.dialogue == 5 ? static_cast<DialogueReference *>(forms().form5())
                                               : static_cast<DialogueReference *>(forms().form9());
    EXPECT_FALSE(apres->isVisible());
    EXPECT_EQ(apres->coteAPlacer(), DialoguePlacement::Cote::Un);
    QCoreApplication::processEvents();  // the discarded one goes once control is back
    EXPECT_EQ(forms().parkedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FermeAnimation,
    ::testing::Values(FermeCase{"form5_parallelisme", 5, parallelisme, 90001},
                      FermeCase{"form9_perpendicularite", 9, perpendicularite, 2002}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace

#include "orientation_test.moc"
