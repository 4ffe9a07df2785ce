/*
 * Drives the chain of dialogs Form2, Form3 and Form4 through real mouse clicks and checks
 * messages, visibility and existence. Form2's button either gives an instruction or opens a shape
 * dialog, Form3 for a single datum and Form4 for a common one; the button there gives its own
 * instruction. Messages go to a scripted recorder whose whileOpen hook runs during the message,
 * which lets a test see whether the dialog was still up at that moment. The tests use exists and
 * shown to look at a dialog, since fetching it through Forms would create it.
 */
#include "support/Harness.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The title and texts below are compared whole with what the dialogs show, so a change of even one
// accent or space on either side fails the tests.
const QString titre = QStringLiteral("Construction de la zone de référence");
const QString cylindre = QStringLiteral("Cliquer sur la zone extérieure à la matière en face du cylindre de référence (attention l'exterieur ne sera pas au même endroit si le cylindre est formé avec un alésage ou un arbre).");
const QString cylindres = QStringLiteral("Cliquer sur la zone extérieure à la matière en face des cylindres de référence (attention l'exterieur ne sera pas au même endroit si le cylindre est formé avec un alésage ou un arbre).");
const QString plan = QStringLiteral("Cliquer sur la zone extérieure à la matière en face du plan de référence.");
const QString plans = QStringLiteral("Cliquer sur la zone extérieure à la matière en face des plans de référence.");

// Form2's "Valider": the instruction for a coaxiality, else the shape dialog of the datum.
struct TypeCase
{
    const char *name;
    QString spec;
    // True clicks Option2 first; false leaves the dialog's default option in place.
    bool commun;
    QString message;  // empty: no message
    int ouvre;        // 3, 4, or 0 when no window opens
};

class ValiderType : public ProgramTest, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(ValiderType, HidesThenInstructsOrOpensTheShapeDialog)
{
    const TypeCase &c = GetParam();
    Form2 *f2 = forms().form2();
    f2->showForm();
    // Set directly, without going through a choice in f1(), so the table can also try values such
    // as an empty string.
    f1().setSpecCourante(c.spec);
    if (c.commun)
        QTest::mouseClick(f2->Option2, Qt::LeftButton);
    // Starts at the value the check below rejects, so the test also fails if the hook never runs.
    bool montreAuMessage = true;
    // The hook captures a local by reference; it is called during the click below, while that
    // local is still alive.
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { montreAuMessage = forms().shown(2); };

    QTest::mouseClick(f2->Command1, Qt::LeftButton);

    EXPECT_FALSE(forms().shown(2));
    if (c.message.isEmpty()) {
        EXPECT_TRUE(p().messages.shown.empty());
    } else {
        // Fatal, because the lines below index the first message.
        ASSERT_EQ(p().messages.shown.size(), 1u);
        EXPECT_EQ(p().messages.shown[0].text, c.message);
        EXPECT_EQ(p().messages.shown[0].title, titre);
        EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Information);
        EXPECT_FALSE(montreAuMessage) << "Form2 is hidden before the instruction";
    }
    // With ouvre at 0 both comparisons expect false, so a coaxiality must open neither shape
    // dialog.
    EXPECT_EQ(forms().shown(3), c.ouvre == 3);
    EXPECT_EQ(forms().shown(4), c.ouvre == 4);
    // The other shape dialog is not even referred to.
    EXPECT_EQ(forms().exists(3), c.ouvre == 3);
    EXPECT_EQ(forms().exists(4), c.ouvre == 4);
}

// The last rows show that the match is exact: a trailing space or a lower-case first letter is not
// a coaxiality and leads to a shape dialog. An empty specification does the same. Among those
// rows, the single datum opens Form3 and the common one Form4.
INSTANTIATE_TEST_SUITE_P(
    Branches, ValiderType,
    ::testing::Values(
        TypeCase{"coaxialite_simple", QStringLiteral("Coaxialité"), false, cylindre, 0},
        TypeCase{"coaxialite_commune", QStringLiteral("Coaxialité"), true, cylindres, 0},
        TypeCase{"parallelisme_simple", QStringLiteral("Parallélisme"), false, {}, 3},
        TypeCase{"inclinaison_commune", QStringLiteral("Inclinaison"), true, {}, 4},
        TypeCase{"vide_simple", QString(), false, {}, 3},
        TypeCase{"coaxialite_finie_commune", QStringLiteral("Coaxialité "), true, {}, 4},
        TypeCase{"coaxialite_minuscule", QStringLiteral("coaxialité"), false, {}, 3}),
    [](const auto &row) { return std::string(row.param.name); });

// The twin "Valider" of Form3 and Form4: the instruction while the dialog stays up, then it hides.
struct FormeCase
{
    const char *name;
    int dialogue;  // 3 or 4
    bool cylindre;
    QString message;
};

class ValiderForme : public ProgramTest, public ::testing::WithParamInterface<FormeCase>
{
};

TEST_P(ValiderForme, InstructsThenHidesItsOwnDialogOnly)
{
    const FormeCase &c = GetParam();
    const int jumeau = c.dialogue == 3 ? 4 : 3;
    // Both twins are put on screen so that hiding the wrong one, or both, would be seen at the
    // end.
    forms().form3()->showForm();
    forms().form4()->showForm();
    f1().setSpecCourante(QStringLiteral("Coaxialité"));  // not read by these handlers
    QRadioButton *option = c.dialogue == 3 ? (c.cylindre ? forms().form3()->Option2 : forms().form3()->Option1)
                                           : (c.cylindre ? forms().form4()->Option2 : forms().form4()->Option1);
    QTest::mouseClick(option, Qt::LeftButton);
    // Starts false, the reverse of the Form2 test, because here the dialog must still be up during
    // the message; a hook that never ran would fail.
    bool montreAuMessage = false;
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { montreAuMessage = forms().shown(c.dialogue); };

    QTest::mouseClick(c.dialogue == 3 ? forms().form3()->Command1 : forms().form4()->Command1, Qt::LeftButton);

    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, c.message);
    EXPECT_EQ(p().messages.shown[0].title, titre);
    EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Information);
    EXPECT_TRUE(montreAuMessage);
    // Existing but not shown means hidden and not destroyed, which is what lets the dialog keep
    // its choice for the next exercise.
    EXPECT_TRUE(forms().exists(c.dialogue));
    EXPECT_FALSE(forms().shown(c.dialogue));
    EXPECT_TRUE(forms().shown(jumeau)) << "the twin is left as it was";
    // Reads exists and not the accessors, so the check does not create the dialogs it expects to
    // be absent.
    for (int n : {2, 5, 6, 9, 11})
        EXPECT_FALSE(forms().exists(n)) << "Form" << n;
}

INSTANTIATE_TEST_SUITE_P(
    Branches, ValiderForme,
    ::testing::Values(FormeCase{"form3_plan", 3, false, plan},
                      FormeCase{"form3_cylindre", 3, true, cylindre},
                      FormeCase{"form4_plans", 4, false, plans},
                      FormeCase{"form4_cylindres", 4, true, cylindres}),
    [](const auto &row) { return std::string(row.param.name); });

// Hiding keeps the choice for the next exercise; the close box brings back the first option.
TEST_F(ProgramTest, TheNextExerciseShowsTheLastChoice)
{
    // First pass: Option2 in Form2 leads to Form4, where Option2 is chosen and validated, which
    // gives the only message of the test.
    f1().choisirParallelisme();
    QTest::mouseClick(forms().form2()->Option2, Qt::LeftButton);
    QTest::mouseClick(forms().form2()->Command1, Qt::LeftButton);
    QTest::mouseClick(forms().form4()->Option2, Qt::LeftButton);
    QTest::mouseClick(forms().form4()->Command1, Qt::LeftButton);

    // Second pass: no option is clicked again, so Form4 opening and both Option2 still checked can
    // only come from the first pass.
    f1().choisirInclinaison();
    ASSERT_TRUE(forms().shown(2));
    EXPECT_TRUE(forms().form2()->Option2->isChecked());
    QTest::mouseClick(forms().form2()->Command1, Qt::LeftButton);
    ASSERT_TRUE(forms().shown(4));
    EXPECT_TRUE(forms().form4()->Option2->isChecked());
    // Form4 is not validated the second time, so the count stays at 1.
    EXPECT_EQ(p().messages.shown.size(), 1u);
}

struct FermerCase
{
    const char *name;
    int dialogue;
};

class Fermer : public ProgramTest, public ::testing::WithParamInterface<FermerCase>
{
};

TEST_P(Fermer, TheCloseBoxRunsNoHandlerAndForgetsTheChoice)
{
    const int n = GetParam().dialogue;
    // These lambdas ask Forms each time instead of keeping a pointer, since the dialog from before
    // the close is gone when the options are read again.
    auto option2 = [&]() -> QRadioButton * {
        if (n == 2) return forms().form2()->Option2;
        if (n == 3) return forms().form3()->Option2;
        return forms().form4()->Option2;
    };
    auto option1 = [&]() -> QRadioButton * {
        if (n == 2) return forms().form2()->Option1;
        if (n == 3) return forms().form3()->Option1;
        return forms().form4()->Option1;
    };
    // With this specification Form2's button would give a message, so the empty message list below
    // shows that its handler did not run.
    f1().setSpecCourante(QStringLiteral("Coaxialité"));
    auto *w = qobject_cast<FormWindow *>(option2()->window());
    w->showForm();
    option2()->setChecked(true);
    w->close();

    // Must come before the option checks: calling option1 or option2 creates the dialog again, and
    // exists would then be true.
    EXPECT_FALSE(forms().exists(n));
    EXPECT_TRUE(p().messages.shown.empty());
    // Looks for side effects on the other dialogs: closing one of them must not create any other
    // numbered from 2 to 11.
    for (int m = 2; m <= 11; ++m) {
        if (m != n) {
            EXPECT_FALSE(forms().exists(m)) << "Form" << m;
        }
    }
    // This call builds a fresh dialog, which must start on its first option and stay off screen.
    EXPECT_TRUE(option1()->isChecked());
    EXPECT_FALSE(option2()->isChecked());
    EXPECT_FALSE(forms().shown(n));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Fermer,
                         ::testing::Values(FermerCase{"form2", 2}, FermerCase{"form3", 3}, FermerCase{"form4", 4}),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
