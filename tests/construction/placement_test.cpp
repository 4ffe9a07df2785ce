#include "support/Harness.h"

#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form9.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The boxes are compared with these texts letter for letter, so new wording in the program has to
// be copied here.
const QString titre = QStringLiteral("Création de la référence");
const QString planSimple = QStringLiteral("Orienter et placer le plan de référence pour qu'il soit tangent à l'extérieur de la surface de référence.");
const QString planCommun = QStringLiteral("Orienter et placer le plan de référence commune pour qu'il soit tangent à l'extérieur des 2 surfaces de référence.");
const QString cylindreSimple = QStringLiteral("Orienter et placer le cylindre de référence pour qu'il soit tangent à l'extérieur de la surface de référence.");
const QString cylindreCommun = QStringLiteral("Orienter et placer le cylindre de référence pour qu'il soit tangent à l'extérieur des 2 surfaces de référence.");

// For coaxiality, commencer() does not use its cylindre argument; those rows pass true because
// their datum is expected to behave as a cylinder.
enum Variante { Coaxialite, Orientation };

// Which of the six pictures are visible, Image1 first ("111000": the one-surface set).
QString images(const DialogueReference *d)
{
    QString s;
    // isHidden() gives the picture's own state. isVisible() would be false for all six while the
    // dialog itself is hidden, and the tests also read the pictures before it opens.
    for (QLabel *image : d->images())
        s += image->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return s;
}

// The set needs six characters, one per picture in the order of images(); anything but '1' hides
// the picture.
void montrer(DialogueReference *d, const QString &jeu)
{
    const auto all = d->images();
    for (int i = 0; i < 6; ++i)
        all[i]->setVisible(jeu[i] == QLatin1Char('1'));
}

// Records each time a placement dialog comes on screen, with what the press had done by then.
class Journal : public QObject
{
    Q_OBJECT

public:
    // Installed on the application, the filter also sees dialogs created after it, so no test has
    // to attach it to each one.
    explicit Journal(Program &p) : m_p(p) { qApp->installEventFilter(this); }
    ~Journal() override { qApp->removeEventFilter(this); }
    QStringList entries;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        Forms &forms = m_p.context.forms;
        const LineShape &l2 = m_p.form1().Line2;
        const QString ligne = QStringLiteral(" etape=%1 visible=%2 mode=%3")
                                  .arg(m_p.etat().etapeReference)
                                  .arg(int(l2.Visible()))
                                  .arg(l2.DrawMode());
        // The comparison goes through existing() and calls form5() only after a match, because
        // several tests check that the other placement dialog was never created; watching must not
        // bring it into being.
        if (o == forms.existing(5))
            entries << QStringLiteral("Form5 ") + images(forms.form5()) + ligne;
        else if (o == forms.existing(9))
            entries << QStringLiteral("Form9 ") + images(forms.form9()) + ligne;
        // False lets the event go on to its receiver: the journal watches and changes nothing.
        return false;
    }

private:
    Program &m_p;
};

class PlacementTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Comes after the base set-up, since the journal keeps a reference to the program built
        // there.
        journal = std::make_unique<Journal>(p());
    }
    void TearDown() override
    {
        // The journal goes first: a Show event during the teardown of the program would otherwise
        // reach a filter that still reads it.
        journal.reset();
        ProgramTest::TearDown();
    }

    // The specification button and the wizard's choices, as the pupil leaves them before the
    // first click; the wizard's own instruction is not part of what is checked here.
    void commencer(Variante v, bool commun, bool cylindre)
    {
        if (v == Coaxialite)
            f1().choisirCoaxialite();
        else
            f1().choisirParallelisme();
        (commun ? forms().form2()->Option2 : forms().form2()->Option1)->setChecked(true);
        // The shape is chosen in Form3 for one surface and in Form4 for two. It is set before the
        // wizard moves on, so that validating the shape dialog reads the wanted option.
        if (v == Orientation) {
            if (commun)
                (cylindre ? forms().form4()->Option2 : forms().form4()->Option1)->setChecked(true);
            else
                (cylindre ? forms().form3()->Option2 : forms().form3()->Option1)->setChecked(true);
        }
        // Validates the kind of datum, then whichever shape dialog is on screen as a result. A
        // dialog that does not exist or is hidden is passed over, so one sequence serves both
        // variants.
        forms().form2()->validerTypeReference();
        if (forms().exists(3) && forms().shown(3))
            forms().form3()->validerFormeReference();
        if (forms().exists(4) && forms().shown(4))
            forms().form4()->validerFormeReferenceCommune();
        // Counts start at zero from here: one message after the first click is then the message of
        // that click.
        p().messages.shown.clear();
        journal->entries.clear();
    }

    std::unique_ptr<Journal> journal;
};

// The first click of a datum.
struct PremierClic
{
    const char *name;
    Variante variante;
    bool commun, cylindre;
    QString message;
    int dialogue;  // 5 or 9
    QString jeu;   // the picture set shown
};

class TableA : public PlacementTest, public ::testing::WithParamInterface<PremierClic>
{
};

TEST_P(TableA, StoresTheOutsidePointThenInstructsThenOpensTheDialog)
{
    const PremierClic &c = GetParam();
    commencer(c.variante, c.commun, c.cylindre);
    // The dialog is given the opposite set beforehand, so the check passes only if the click both
    // shows three pictures and hides the other three.
    const QString autreJeu = c.jeu == QStringLiteral("111000") ? QStringLiteral("000111") : QStringLiteral("111000");
    // The dialog as an earlier exercise of the other kind left it.
    if (c.dialogue == 5)
        montrer(forms().form5(), autreJeu);
    else
        montrer(forms().form9(), autreJeu);

    // A width the diameter bar may have left: only a cylinder row sets its own.
    f1().Line2.setBorderWidth(7);

    QString auMessage;
    // Takes a snapshot while the box is open, which fixes the order of the work inside the press.
    // Row A1 must read "5000.5,1000.25 w20 shown0 000111": line and width already set, dialog
    // still hidden with its old pictures.
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) {
        const LineShape &l = f1().Line2;
        const QString jeu = c.dialogue == 5 ? images(forms().form5()) : images(forms().form9());
        auMessage = QStringLiteral("%1,%2 w%3 shown%4 %5")
                        .arg(l.X2()).arg(l.Y2()).arg(l.BorderWidth())
                        .arg(int(forms().shown(c.dialogue))).arg(jeu);
    };
    p().press(5000.5f, 1000.25f);

    // The 7 set above survives for a plane; a cylinder replaces it with 20.
    const int largeur = c.cylindre ? 20 : 7;
    EXPECT_EQ(auMessage, QStringLiteral("5000.5,1000.25 w%1 shown0 %2").arg(largeur).arg(autreJeu))
        << "end 2 and width before the message; pictures and dialog after it";
    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, c.message);
    EXPECT_EQ(p().messages.shown[0].title, titre);
    EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Information);

    EXPECT_EQ(p().etat().etapeReference, 1);
    EXPECT_EQ(p().etat().xExterieur, 5000.5f);
    EXPECT_EQ(p().etat().yExterieur, 1000.25f);
    const LineShape &l = f1().Line2;
    // End 1 is still at the line's design place; only a later click can move it.
    EXPECT_EQ(l.X1(), 3480);
    EXPECT_EQ(l.Y1(), 3960);
    EXPECT_EQ(l.X2(), 5000.5f);
    EXPECT_EQ(l.Y2(), 1000.25f);
    EXPECT_FALSE(l.Visible()) << "the first click draws nothing";
    EXPECT_EQ(l.BorderWidth(), largeur);
    EXPECT_EQ(l.DrawMode(), int(LineShape::CopyPen));

    const QString nom = c.dialogue == 5 ? QStringLiteral("Form5 ") : QStringLiteral("Form9 ");
    // A single entry means that the dialog came up once, with the counter already at 1. mode=13 is
    // CopyPen, for cylinders too: their mask comes with the second click.
    EXPECT_EQ(journal->entries, QStringList{nom + c.jeu + QStringLiteral(" etape=1 visible=0 mode=13")});
    EXPECT_TRUE(forms().shown(c.dialogue));
    EXPECT_FALSE(forms().exists(c.dialogue == 5 ? 9 : 5)) << "the other placement dialog is never read";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableA,
    ::testing::Values(
        PremierClic{"A1_coaxialite_simple", Coaxialite, false, true, cylindreSimple, 9, QStringLiteral("111000")},
        PremierClic{"A2_coaxialite_commune", Coaxialite, true, true, cylindreCommun, 9, QStringLiteral("000111")},
        PremierClic{"A3_plan_simple", Orientation, false, false, planSimple, 5, QStringLiteral("111000")},
        PremierClic{"A4_cylindre_simple", Orientation, false, true, cylindreSimple, 9, QStringLiteral("111000")},
        PremierClic{"A5_plan_commun", Orientation, true, false, planCommun, 5, QStringLiteral("000111")},
        PremierClic{"A6_cylindre_commun", Orientation, true, true, cylindreCommun, 9, QStringLiteral("000111")}),
    [](const auto &row) { return std::string(row.param.name); });

// The later clicks: the end chosen in the dialog moves, the datum shows.
struct ClicSuivant
{
    const char *name;
    Variante variante;
    bool commun, cylindre;
    bool cote1;  // the end chosen for the second click; the third click takes the other one
    int dialogue;
    QString jeu;  // left by the first click, never touched afterwards
};

class TableB : public PlacementTest, public ::testing::WithParamInterface<ClicSuivant>
{
};

TEST_P(TableB, MovesTheChosenEndAndShowsTheDatum)
{
    const ClicSuivant &c = GetParam();
    commencer(c.variante, c.commun, c.cylindre);
    p().press(5000, 1000);
    journal->entries.clear();
    EXPECT_EQ(p().etat().etapeReference, 1);

    // The dialog is hidden before each later click, because showing a window already on screen
    // sends no Show event and the journal would stay empty.
    FormWindow *dialogue = c.dialogue == 5 ? static_cast<FormWindow *>(forms().form5())
                                           : static_cast<FormWindow *>(forms().form9());
    // The two options exclude each other, so checking one is enough to uncheck its neighbour.
    auto choisir = [&](bool cote1) {
        if (c.dialogue == 5)
            (cote1 ? forms().form5()->Option1 : forms().form5()->Option2)->setChecked(true);
        else
            (cote1 ? forms().form9()->Option1 : forms().form9()->Option2)->setChecked(true);
    };
    // A plane's line keeps the width of 2 it had before the clicks; a cylinder received its 20
    // from the first click.
    const int largeur = c.cylindre ? 20 : 2;
    const int mode = c.cylindre ? int(LineShape::MaskNotPen) : int(LineShape::CopyPen);
    const QString nom = c.dialogue == 5 ? QStringLiteral("Form5 ") : QStringLiteral("Form9 ");
    // The dialog appears while the counter stands at 2, although it reads 1 again once the press
    // is over.
    const QString attendu = nom + c.jeu + QStringLiteral(" etape=2 visible=1 mode=%1").arg(mode);

    // Second click.
    dialogue->hideForm();
    choisir(c.cote1);
    p().press(6000, 2000);
    Ends e = endsOf(f1().Line2);
    // With side 1 chosen, end 2 keeps the point stored by the first click, (5000, 1000).
    if (c.cote1) {
        EXPECT_EQ(e.x1, 6000); EXPECT_EQ(e.y1, 2000);
        EXPECT_EQ(e.x2, 5000); EXPECT_EQ(e.y2, 1000);
    } else {
        // End 1 is where the line already was: its design place.
        EXPECT_EQ(e.x1, 3480); EXPECT_EQ(e.y1, 3960);
        EXPECT_EQ(e.x2, 6000); EXPECT_EQ(e.y2, 2000);
    }
    // Back at 1, the counter sends the next click through the same step, so the pupil can go on
    // adjusting either end.
    EXPECT_EQ(p().etat().etapeReference, 1);
    EXPECT_EQ(journal->entries, QStringList{attendu}) << "shown again before the counter goes back";

    // Third click, the other end.
    dialogue->hideForm();
    choisir(!c.cote1);
    p().press(7000, 3000);
    e = endsOf(f1().Line2);
    // Each click moved one end and left the other where the click before had put it: row B1
    // finishes as (6000, 2000) to (7000, 3000).
    if (c.cote1) {
        EXPECT_EQ(e.x1, 6000); EXPECT_EQ(e.y1, 2000);
        EXPECT_EQ(e.x2, 7000); EXPECT_EQ(e.y2, 3000);
    } else {
        EXPECT_EQ(e.x1, 7000); EXPECT_EQ(e.y1, 3000);
        EXPECT_EQ(e.x2, 6000); EXPECT_EQ(e.y2, 2000);
    }
    EXPECT_EQ(p().etat().etapeReference, 1);
    EXPECT_EQ(journal->entries, (QStringList{attendu, attendu}));

    EXPECT_TRUE(f1().Line2.Visible());
    EXPECT_EQ(f1().Line2.DrawMode(), mode);
    EXPECT_EQ(f1().Line2.BorderWidth(), largeur);
    EXPECT_TRUE(p().messages.shown.size() == 1) << "later clicks give no message";
    EXPECT_TRUE(forms().shown(c.dialogue));
    EXPECT_FALSE(forms().exists(c.dialogue == 5 ? 9 : 5));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableB,
    ::testing::Values(
        ClicSuivant{"B1_coaxialite_simple", Coaxialite, false, true, true, 9, QStringLiteral("111000")},
        ClicSuivant{"B2_coaxialite_commune", Coaxialite, true, true, false, 9, QStringLiteral("000111")},
        ClicSuivant{"B3_plan_simple", Orientation, false, false, true, 5, QStringLiteral("111000")},
        ClicSuivant{"B4_plan_commun", Orientation, true, false, false, 5, QStringLiteral("000111")},
        ClicSuivant{"B5_cylindre_simple", Orientation, false, true, false, 9, QStringLiteral("111000")},
        ClicSuivant{"B6_cylindre_commun", Orientation, true, true, true, 9, QStringLiteral("000111")}),
    [](const auto &row) { return std::string(row.param.name); });

// What the pupil changes between the first click and the second, read afresh by the second.
struct EntreDeuxClics
{
    const char *name;
    bool commun, cylindre;
    std::function<void(Forms &)> changement;
    int dialogue;      // shown by the second click
    bool cote1;        // the end it moves
    int mode, largeur; // Line2 afterwards
    QString jeu;       // pictures of that dialog afterwards
};

class EntreDeux : public PlacementTest, public ::testing::WithParamInterface<EntreDeuxClics>
{
};

TEST_P(EntreDeux, TheSecondClickReadsTheOptionsAsTheyStand)
{
    const EntreDeuxClics &c = GetParam();
    commencer(Orientation, c.commun, c.cylindre);
    p().press(5000, 1000);
    // Applied after the first click has set width, pictures and outside point, so the checks below
    // separate what that click fixed from what the second one reads again.
    c.changement(forms());
    p().press(6000, 2000);

    EXPECT_TRUE(forms().shown(c.dialogue));
    const Ends e = endsOf(f1().Line2);
    // The end chosen must be at the second click. The other one is at 5000 if it is end 2, placed
    // by the first click, or at 3480 if it is end 1, still at its design place.
    EXPECT_EQ(c.cote1 ? e.x1 : e.x2, 6000);
    EXPECT_EQ(c.cote1 ? e.x2 : e.x1, c.cote1 ? 5000 : 3480);
    EXPECT_TRUE(f1().Line2.Visible());
    EXPECT_EQ(f1().Line2.DrawMode(), c.mode);
    EXPECT_EQ(f1().Line2.BorderWidth(), c.largeur);
    EXPECT_EQ(c.dialogue == 5 ? images(forms().form5()) : images(forms().form9()), c.jeu);
    EXPECT_EQ(p().etat().etapeReference, 1);
    EXPECT_EQ(p().messages.shown.size(), 1u);
}

// Width and pictures are settled by the first click alone. A plane continued as a cylinder
// therefore keeps width 2, and a cylinder continued as a plane keeps 20. A dialog that only the
// second click opens, or that was closed in between, shows all six pictures, since nothing selects
// a set for it any more.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntreDeux,
    ::testing::Values(
        // A plane continued as a cylinder: Form9 and the mask, but no width 20.
        EntreDeuxClics{"plan_continue_en_cylindre", false, false,
                       [](Forms &f) { f.form3()->Option2->setChecked(true); },
                       9, true, LineShape::MaskNotPen, 2, QStringLiteral("111111")},
        EntreDeuxClics{"plan_commun_continue_en_cylindre", true, false,
                       [](Forms &f) { f.form4()->Option2->setChecked(true); },
                       9, true, LineShape::MaskNotPen, 2, QStringLiteral("111111")},
        EntreDeuxClics{"cote_2_choisi", false, false,
                       [](Forms &f) { f.form5()->Option2->setChecked(true); },
                       5, false, LineShape::CopyPen, 2, QStringLiteral("111000")},
        // Closed with the close box: back with "Placer le coté 1" and all six pictures.
        EntreDeuxClics{"form5_ferme", true, false,
                       [](Forms &f) { f.form5()->Option2->setChecked(true); f.form5()->close(); },
                       5, true, LineShape::CopyPen, 2, QStringLiteral("111111")},
        EntreDeuxClics{"form9_ferme", false, true,
                       [](Forms &f) { f.form9()->Option2->setChecked(true); f.form9()->close(); },
                       9, true, LineShape::MaskNotPen, 20, QStringLiteral("111111")},
        // Form2 back with the simple datum, whose shape dialog reads "Un plan".
        EntreDeuxClics{"form2_ferme", true, true,
                       [](Forms &f) { f.form2()->close(); },
                       5, true, LineShape::CopyPen, 20, QStringLiteral("111111")}),
    [](const auto &row) { return std::string(row.param.name); });

// A click before the wizard's "Valider": the shape dialogs are created hidden, reading "Un plan".
struct SansForme
{
    const char *name;
    bool commun;
    QString message, jeu;
};

class AvantValider : public PlacementTest, public ::testing::WithParamInterface<SansForme>
{
};

TEST_P(AvantValider, AShapeDialogNeverOpenedReadsAPlane)
{
    const SansForme &c = GetParam();
    f1().choisirParallelisme();
    if (c.commun)
        forms().form2()->Option2->setChecked(true);
    p().press(5000, 1000);

    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_EQ(p().messages.shown[0].text, c.message);
    EXPECT_TRUE(forms().shown(5));
    EXPECT_EQ(images(forms().form5()), c.jeu);
    // Read as a plane, the datum is not given the cylinder's width of 20.
    EXPECT_EQ(f1().Line2.BorderWidth(), 2);
    // Every condition reads its options, so both shape dialogs now exist, hidden.
    for (int n : {3, 4}) {
        EXPECT_TRUE(forms().exists(n)) << n;
        EXPECT_FALSE(forms().shown(n)) << n;
    }
    EXPECT_FALSE(forms().exists(9));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AvantValider,
    ::testing::Values(SansForme{"simple", false, planSimple, QStringLiteral("111000")},
                      SansForme{"commune", true, planCommun, QStringLiteral("000111")}),
    [](const auto &row) { return std::string(row.param.name); });

// The rows after the one that moved the datum are ruled out by the counter it lowered, and still
// ask their dialogs: a shape dialog closed between the clicks is back, hidden, after the second.
struct ApresLaLigne
{
    const char *name;
    bool commun;
    int fermee;  // the shape dialog of the other kind of datum, closed before the second click
};

class ApresLaLigneJouee : public PlacementTest, public ::testing::WithParamInterface<ApresLaLigne>
{
};

TEST_P(ApresLaLigneJouee, EveryRowAsksItsDialogs)
{
    const ApresLaLigne &c = GetParam();
    commencer(Orientation, c.commun, false);
    p().press(5000, 1000);
    (c.fermee == 3 ? static_cast<QWidget *>(forms().form3()) : forms().form4())->close();
    ASSERT_FALSE(forms().exists(c.fermee));

    p().press(6000, 2000);

    EXPECT_EQ(p().etat().etapeReference, 1);
    EXPECT_TRUE(forms().shown(5));
    EXPECT_TRUE(forms().exists(c.fermee));
    EXPECT_FALSE(forms().shown(c.fermee));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApresLaLigneJouee,
    ::testing::Values(ApresLaLigne{"simple_form4_fermee", false, 4},
                      ApresLaLigne{"commune_form3_fermee", true, 3}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(PlacementTest, ADatumCylinderStartsTwentyPixelsWideWhateverTheBarShows)
{
    commencer(Orientation, false, true);
    forms().form9()->HScroll1->setValue(50);
    // Before any click, the bar already writes its value straight to the line's width.
    EXPECT_EQ(f1().Line2.BorderWidth(), 50);
    p().press(5000, 1000);
    EXPECT_EQ(f1().Line2.BorderWidth(), 20);
    EXPECT_EQ(forms().form9()->HScroll1->value(), 50) << "the bar is neither read nor set";
    p().press(6000, 2000);
    // The second click leaves the width as the first one set it.
    EXPECT_EQ(f1().Line2.BorderWidth(), 20);
    forms().form9()->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // 51 and not 21: the bar steps from its own value, 50, and hands the result to the line.
    EXPECT_EQ(f1().Line2.BorderWidth(), 51);
}

// Once the toleranced cylinder is shown, clicks move its ends and leave the datum alone.
struct AxeSpecifie
{
    const char *name;
    bool cote2;
    Ends attendu;
};

class Axe : public PlacementTest, public ::testing::WithParamInterface<AxeSpecifie>
{
};

TEST_P(Axe, MovesOneEndOfTheTolerancedCylinderOnly)
{
    const AxeSpecifie &c = GetParam();
    commencer(Coaxialite, false, true);
    p().press(5000, 1000);
    p().press(6000, 2000);
    // Hidden so that the journal would catch the dialog if the next click showed it again.
    forms().form9()->hideForm();
    // With coaxiality armed, the visibility of Line7 decides whether a press goes to the datum or
    // to the toleranced cylinder.
    f1().Line7.setVisible(true);  // as the datum's acceptance leaves it
    f1().Line7.setBorderWidth(25);
    // Without this, Form11 is not touched before the press, which then has to create it and find
    // side 1 chosen.
    if (c.cote2)
        forms().form11()->Option2->setChecked(true);
    // Copied just before the press, because the two clicks above have already moved the datum away
    // from its design place.
    const Ends datum = endsOf(f1().Line2);
    p().messages.shown.clear();
    journal->entries.clear();

    p().press(7000.5f, 3000.5f);

    const Ends e = endsOf(f1().Line7);
    EXPECT_EQ(e.x1, c.attendu.x1);
    EXPECT_EQ(e.y1, c.attendu.y1);
    EXPECT_EQ(e.x2, c.attendu.x2);
    EXPECT_EQ(e.y2, c.attendu.y2);
    const Ends d = endsOf(f1().Line2);
    EXPECT_TRUE(d.x1 == datum.x1 && d.y1 == datum.y1 && d.x2 == datum.x2 && d.y2 == datum.y2);
    // The counter of the datum does not advance: clicks on the toleranced cylinder leave that
    // exercise step where it was.
    EXPECT_EQ(p().etat().etapeReference, 1);
    EXPECT_TRUE(p().messages.shown.empty());
    EXPECT_TRUE(journal->entries.isEmpty());
    // Reading the chosen side brings Form11 into being, but the press must not put it on screen.
    EXPECT_TRUE(forms().exists(11));
    EXPECT_FALSE(forms().shown(11));
    EXPECT_TRUE(f1().Line7.Visible());
    EXPECT_EQ(f1().Line7.BorderWidth(), 25);
    EXPECT_EQ(f1().Line7.DrawMode(), int(LineShape::Invert));
}

// The end not chosen keeps its design place: (6240, 2040) for end 2 in the first row, (2520, 2040)
// for end 1 in the second.
INSTANTIATE_TEST_SUITE_P(
    Cotes, Axe,
    ::testing::Values(AxeSpecifie{"cote_1_form11_jamais_ouvert", false, {7000.5f, 3000.5f, 6240, 2040}},
                      AxeSpecifie{"cote_2", true, {2520, 2040, 7000.5f, 3000.5f}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace

#include "placement_test.moc"
