/*
 * Drives Form8 through its real buttons and check box, then compares the zone line Line4 with
 * coordinates worked out from the datum Line2, the current specification and, for inclined zones,
 * the angle typed in Form6. The parameterised test replays a table of presses, where each expected
 * zone builds on the one before. Three single tests cover what survives closing the form, an angle
 * that is not a number, and the dialog's layout. The parallel offset lives in forms().decalage,
 * outside the form, so the order of presses matters.
 */
#include "support/Harness.h"

#include "dialogs/Form6.h"
#include "verification/Form8.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

namespace {

const QString parallelisme = QStringLiteral("Parallélisme");

void placer(LineShape &l, const Ends &e)
{
    l.setX1(e.x1);
    l.setY1(e.y1);
    l.setX2(e.x2);
    l.setY2(e.y2);
}

// One press on Form8 and what it leaves.
struct Geste
{
    char quoi;  // '<', '>', or 'v' for a change of the box
    Ends zone;
    // Running offset from the datum, in steps of 50. Only the parallel cases change it; the
    // inclined ones expect 0 after each press because they move the zone's own first end instead.
    float decalage;
};

struct PasCase
{
    const char *name;
    QString spec;
    const char *angle;  // Form6's text, or nullptr to leave Form6 uncreated
    // In the parallel cases the starting zone has no effect on the result, which comes from datum
    // and offset alone. In the inclined cases its first end is the point that gets moved, and its
    // second end is recomputed.
    Ends datum, zone;
    std::vector<Geste> gestes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of PasCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PasCase &c, std::ostream *os)
{
    *os << c.name;
}

class Pas : public ProgramTest, public ::testing::WithParamInterface<PasCase>
{
};

TEST_P(Pas, MovesTheZoneAsTheSpecificationWants)
{
    const PasCase &c = GetParam();
    f1().setSpecCourante(c.spec);
    // Calling form6() is enough to create the form, so it is called only when the case supplies an
    // angle. Otherwise the later exists(6) check would prove nothing.
    if (c.angle)
        forms().form6()->Text1->setText(QString::fromUtf8(c.angle));
    placer(f1().Line2, c.datum);
    placer(f1().Line4, c.zone);
    // Hidden beforehand so that the visibility check after the first press shows that the press
    // itself reveals the zone.
    f1().Line4.setVisible(false);
    Form8 *f8 = forms().form8();
    f8->showForm();

    for (const Geste &g : c.gestes) {
        SCOPED_TRACE(std::string(1, g.quoi));
        if (g.quoi == '<')
            f8->Command1->click();
        else if (g.quoi == '>')
            f8->Command2->click();
        else
            f8->Check1->click();
        const Ends e = endsOf(f1().Line4);
        // Expected coordinates are written to two decimals, so the tolerance is just above the
        // rounding error of 0.005.
        EXPECT_NEAR(e.x1, g.zone.x1, 0.006);
        EXPECT_NEAR(e.y1, g.zone.y1, 0.006);
        EXPECT_NEAR(e.x2, g.zone.x2, 0.006);
        EXPECT_NEAR(e.y2, g.zone.y2, 0.006);
        EXPECT_EQ(forms().decalage, g.decalage);
        EXPECT_TRUE(f1().Line4.Visible());
    }
    EXPECT_TRUE(endsOf(f1().Line2).x1 == c.datum.x1) << "the datum is never written";
    EXPECT_TRUE(p().messages.shown.empty());
    EXPECT_TRUE(forms().shown(8));
    EXPECT_FALSE(forms().shown(6));
    if (!c.angle && c.spec != parallelisme) {
        EXPECT_TRUE(forms().exists(6)) << "created hidden to read its angle";
    }
}

const Ends horizontal{1000, 3000, 5000, 3000};

// Parallel cases shift the datum by offset × (-dy, dx) / length. In parallele_pente, dx = 4000, dy
// = -3000 and the length is 5000, so -50 gives (-30, -40) and 1000, 4000 becomes 970, 3960. A
// vertical datum therefore moves right, to 2050, for the same -50. Inclined cases slide the first
// end 50 along the datum and put the second about 6000 away: at 45 degrees, 5050 - 4242.74 =
// 807.26. Toggling the box steps like "<" and also swings the second end across, to 9343.13. Names
// serve as test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, Pas,
    ::testing::Values(
        PasCase{"parallele_horizontal", parallelisme, nullptr, horizontal, {0, 0, 8760, 4320},
                {{'<', {1000, 2950, 5000, 2950}, -50},
                 {'>', {1000, 3000, 5000, 3000}, 0},
                 {'>', {1000, 3050, 5000, 3050}, 50}}},
        PasCase{"parallele_pente", parallelisme, nullptr, {1000, 4000, 5000, 1000}, {0, 0, 8760, 4320},
                {{'<', {970, 3960, 4970, 960}, -50}}},
        PasCase{"parallele_vertical", parallelisme, nullptr, {2000, 1000, 2000, 4000}, {0, 0, 8760, 4320},
                {{'<', {2050, 1000, 2050, 4000}, -50}}},
        // The box is read by the inclined step only; its handler is "<".
        PasCase{"parallele_case", parallelisme, "45", horizontal, {0, 0, 8760, 4320},
                {{'v', {1000, 2950, 5000, 2950}, -50}, {'v', {1000, 2900, 5000, 2900}, -100}}},
        PasCase{"inclinaison_45", QStringLiteral("Inclinaison"), "45", horizontal, {5000, 3000, 0, 0},
                {{'<', {5050, 3000, 807.26f, -1242.54f}, 0},
                 {'v', {5100, 3000, 9343.13f, 7242.15f}, 0},
                 {'>', {5050, 3000, 9293.13f, 7242.15f}, 0},
                 {'v', {5100, 3000, 857.26f, -1242.54f}, 0}}},
        // The datum's ends exchanged: the same presses move the zone the same way.
        PasCase{"inclinaison_45_extremites_echangees", QStringLiteral("Inclinaison"), "45",
                {5000, 3000, 1000, 3000}, {5000, 3000, 0, 0},
                {{'<', {5050, 3000, 807.26f, -1242.54f}, 0}}},
        PasCase{"perpendicularite", QStringLiteral("Perpendicularité"), "90", horizontal, {5000, 3000, 0, 0},
                {{'>', {4950, 3000, 4949.72f, -3000}, 0}}},
        PasCase{"inclinaison_vertical", QStringLiteral("Inclinaison"), "45", {2000, 1000, 2000, 4000},
                {2000, 4000, 0, 0}, {{'<', {2000, 4050, 6242.54f, -192.74f}, 0}}},
        // At exactly 45 degrees the foot's Y steps; a zone off the line lands on it.
        PasCase{"inclinaison_datum_45", QStringLiteral("Inclinaison"), "0", {1000, 3000, 3000, 1000},
                {2500, 1000, 0, 0}, {{'<', {2950, 1050, -1292.64f, 5292.64f}, 0}}},
        // Erased during an animation: the inclined step, at the 45 degrees of a new Form6.
        PasCase{"spec_vide_form6_absent", QString(), nullptr, horizontal, {5000, 3000, 0, 0},
                {{'<', {5050, 3000, 807.26f, -1242.54f}, 0}}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(ProgramTest, TheOffsetOutlivesForm8AndTheExercise)
{
    f1().setSpecCourante(parallelisme);
    placer(f1().Line2, horizontal);
    forms().form8()->Command1->click();
    // The box counts as a second "<", taking the offset from -50 to -100.
    forms().form8()->Check1->click();
    EXPECT_TRUE(forms().form8()->Check1->isChecked());
    forms().form8()->close();
    f1().effacerConstruction();
    f1().choisirParallelisme();
    EXPECT_EQ(forms().decalage, -100);
    EXPECT_FALSE(forms().form8()->Check1->isChecked()) << "the box comes back clear";
    forms().form8()->Command1->click();
    // The third step continues from the kept offset: 3000 - 150 = 2850. An offset reset with the
    // exercise would give 2950.
    EXPECT_EQ(f1().Line4.Y1(), 2850);
}

TEST_F(ProgramTest, Form8WithoutAnAngleTellsThePupilAndLeavesTheZone)
{
    f1().setSpecCourante(QStringLiteral("Inclinaison"));
    forms().form6()->Text1->setText(QStringLiteral("environ 45"));
    placer(f1().Line2, horizontal);
    // The second end is already near its 45 degree position and the line is hidden, so a step
    // taken despite the bad text would show up as X1 = 4950 or as a visible line.
    placer(f1().Line4, {5000, 3000, 757, -1242});
    f1().Line4.setVisible(false);
    forms().form8()->Command2->click();
    // Must be an ASSERT: the lines below index the first message and would read out of bounds if
    // none was recorded.
    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, QStringLiteral("La valeur de l'inclinaison doit être un nombre de degrés, par exemple 45."));
    EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Critical);
    EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("quevrin"));
    EXPECT_EQ(f1().Line4.X1(), 5000);
    EXPECT_EQ(f1().Line4.X2(), 757);
    EXPECT_FALSE(f1().Line4.Visible());
    EXPECT_FALSE(forms().shown(6));
}

TEST_F(ProgramTest, Form8AsDesigned)
{
    Form8 *w = forms().form8();
    w->showForm();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vérification manuelle"));
    EXPECT_EQ(w->size(), QSize(312, 110));
    EXPECT_EQ(w->geometry().topLeft(), QPoint(678, 557));
    EXPECT_FALSE(w->windowIcon().isNull());

    struct Control
    {
        QWidget *widget;
        QString text;
        QRect px;
    };
    const Control controls[] = {
        {w->Label3, QStringLiteral("Pour être conforme la surface réelle doit pouvoir être placée dans la zone de tolérance turquoise."), {16, 8, 281, 41}},
        {w->Command1, QStringLiteral("<"), {72, 48, 33, 21}},
        {w->Label1, QStringLiteral("Déplacement"), {112, 48, 65, 25}},
        {w->Command2, QStringLiteral(">"), {184, 48, 33, 21}},
        {w->Check1, QStringLiteral("Basculer le coté de la zone de tolérance"), {48, 88, 225, 17}},
    };
    for (const Control &c : controls) {
        SCOPED_TRACE(c.text.toStdString());
        // Push buttons and check boxes share QAbstractButton; a widget that is not one is taken to
        // be a QLabel. A row of another kind would dereference null here.
        const auto *button = qobject_cast<QAbstractButton *>(c.widget);
        EXPECT_EQ(button ? button->text() : qobject_cast<QLabel *>(c.widget)->text(), c.text);
        EXPECT_EQ(c.widget->geometry(), c.px);
    }
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Label1->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(w->Label3->alignment() & Qt::AlignHCenter);
    const QString defaut = QFontInfo(QApplication::font()).family();
    // The list type is spelled out because labels and a check box have different pointer types,
    // which prevents deduction. Both sides go through QFontInfo, so they compare the fonts
    // actually resolved on the machine.
    for (QWidget *c : std::initializer_list<QWidget *>{w->Label1, w->Label3, w->Check1})
        EXPECT_EQ(QFontInfo(c->font()).family(), defaut);
    for (QPushButton *b : {w->Command1, w->Command2}) {
        // font() returns the requested family, not the resolved one, so this holds even where that
        // font is not installed.
        EXPECT_EQ(b->font().family(), QStringLiteral("Comic Sans MS"));
        EXPECT_EQ(b->font().pointSizeF(), 12.0);
        EXPECT_FALSE(b->font().bold());
    }
}

} // namespace
