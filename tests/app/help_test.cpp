#include "support/Harness.h"

#include "app/Form10.h"
#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "toolkit/Twips.h"
#include "verification/Form7.h"
#include "verification/Form8.h"

#include <QAction>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace {

// The help window's labels as designed: place and size in twips, and the text.
struct Etiquette
{
    // A pointer to member, so the table can be built before a window exists; verifierDessin
    // applies it to the window it is given with w->*e.label.
    QLabel *Form10::*label;
    QRect rectTw;
    QString text;
};

// Must stay defined above etiquettes: objects at namespace scope are initialised in order of
// definition, and the entry for Label6 joins these lines. They are kept apart because
// LimitationsTakeOneRowEach measures them one by one.
const QStringList limitations{
    QStringLiteral("Quelques limitations du didacticiel :"),
    QStringLiteral("> La référence commune cylindrique doit être effectuée entre"),
    QStringLiteral("des cylindres de mêmes diamètres"),
    QStringLiteral("> La surface étudiée ne peut être que plane pour les"),
    QStringLiteral("spécifications d'orientation"),
    QStringLiteral("> Toutes les spécifications du Quevrin ne sont pas disponibles"),
    QStringLiteral("> Les tracés sont plans et ne permettent pas d'appréhender la"),
    QStringLiteral("nature spatiale de la zone de tolérance."),
};

// The texts are compared character for character, including the double space after "choisir" in
// the second one, so a change of wording has to be made here and in the window together.
const std::vector<Etiquette> etiquettes{
    {&Form10::Label1, QRect(120, 240, 5295, 615),
     QStringLiteral("1- A l'aide du menu CHARGER UNE IMAGE, insérer le plan de la pièce à étudier.")},
    {&Form10::Label2, QRect(120, 840, 5295, 735),
     QStringLiteral("2- Dans l'encadré SPECIFICATION A ETUDIER choisir  le type de spécification pour laquelle vous souhaitez tracer la zone de tolérance.")},
    {&Form10::Label3, QRect(120, 1680, 5295, 615),
     QStringLiteral("3- Suivre les instructions pas à pas en prenant bien soin de lire les instructions succésives.")},
    {&Form10::Label4, QRect(120, 2280, 5295, 615),
     QStringLiteral("4- Une animation de la zone de tolérance apparait, cela veut dire que cette dernière peut se trouver n'importe ou selon l'animation.")},
    {&Form10::Label5, QRect(120, 2880, 5295, 975),
     QStringLiteral("5- Une boite de dialogue VERIFICATION MANUELLE s'ouvre, elle permet de déplacer la zone de tolérance sur la surface que vous voulez étudier et de vérifier la valeur (indicative) de la zone de tolérance en modifiant sa largeur.")},
    {&Form10::Label6, QRect(120, 4440, 5295, 2055), limitations.join(QLatin1Char('\n'))},
};

// Gives null when no window is registered under 10 or when it has another type, since qobject_cast
// passes null through; callers check before using the result.
Form10 *aideAffichee(Program &p)
{
    p.form1().aide->trigger();
    return qobject_cast<Form10 *>(p.context.forms.existing(10));
}

// What the pupil reads: every label's text, place, font, wrap and background.
void verifierDessin(Form10 *w)
{
    // ASSERT leaves this function but not the test that called it, so code placed after a call
    // still runs on failure.
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aide"));
    EXPECT_EQ(w->size(), QSize(tw::px(5670), tw::px(6855)));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centred, give or take the window's frame.
        const QPoint ecart = w->geometry().center() - screen->geometry().center();
        // The position is compared without the frame, and the frame is rarely the same on all
        // sides. If a title bar adds 30 pixels on top, the centre of the contents lies 15 below
        // that of the whole window, within the 31 allowed. With no frame the margin is the one
        // pixel of rounding.
        const QSize cadre = w->frameGeometry().size() - w->size();
        EXPECT_LE(std::abs(ecart.x()), cadre.width() + 1);
        EXPECT_LE(std::abs(ecart.y()), cadre.height() + 1);
    }
    for (const Etiquette &e : etiquettes) {
        const QLabel *l = w->*e.label;
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), e.text);
        // Plain text keeps the line breaks of Label6 as rows and shows its ">" signs as they are,
        // without Qt guessing whether the text is rich.
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
        EXPECT_EQ(l->geometry(), tw::rect(e.rectTw.x(), e.rectTw.y(), e.rectTw.width(), e.rectTw.height()));
        EXPECT_TRUE(l->wordWrap());
        EXPECT_TRUE(l->autoFillBackground()) << "opaque";
        // QFontInfo tells the font really used after matching, whereas l->font() tells the one
        // asked for. Hence two families are accepted here, while the point size below is read from
        // the request.
        const QFontInfo font(l->font());
        EXPECT_TRUE(font.family() == QStringLiteral("Comic Sans MS") || font.family() == QStringLiteral("Comic Neue"))
            << font.family().toStdString();
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 8.25);
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // larger value than the label's height would mean rows cut off at the bottom.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "the text fits its label: " << e.text.toStdString();
    }
}

TEST_F(ProgramTest, AideShowsTheHelpWindowAsDesigned)
{
    verifierDessin(aideAffichee(p()));
}

// Each limitation fits the label's width, so the eight take eight rows, one under the other.
TEST_F(ProgramTest, LimitationsTakeOneRowEach)
{
    const Form10 *w = aideAffichee(p());
    ASSERT_NE(w, nullptr);
    const QLabel *l = w->Label6;
    const QFontMetrics metrics(l->font());
    for (const QString &ligne : limitations)
        EXPECT_LE(metrics.horizontalAdvance(ligne), l->contentsRect().width()) << ligne.toStdString();
    // At 100000 pixels nothing has to wrap, so that height counts just the rows made by the line
    // breaks. An equal height at the real width proves that wrapping adds none.
    EXPECT_EQ(l->heightForWidth(l->width()), l->heightForWidth(100000)) << "no limitation wraps";
}

TEST_F(ProgramTest, AideTwiceGivesOneWindowStillShown)
{
    Form10 *first = aideAffichee(p());
    ASSERT_NE(first, nullptr);
    // The same pointer is expected, so a second window, or a new one replacing the first, fails
    // here.
    EXPECT_EQ(aideAffichee(p()), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(forms().parkedCount(), 0);
}

// Neither the erase nor a specification button touches the help window.
TEST_F(ProgramTest, HelpWindowIsNeverHiddenByTheProgram)
{
    Form10 *w = aideAffichee(p());
    ASSERT_NE(w, nullptr);
    f1().efface->trigger();
    f1().Command1->click();
    f1().Command4->click();
    f1().Command6->click();
    // Comparing the pointer as well as the visibility also catches a window that was closed and
    // created again.
    EXPECT_EQ(forms().existing(10), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProgramTest, AfterItsCloseBoxAideBringsTheHelpWindowBackAsDesigned)
{
    // QPointer becomes null by itself when the window is destroyed, which lets the test ask about
    // the object after its close without touching freed memory.
    QPointer<Form10> first = aideAffichee(p());
    ASSERT_FALSE(first.isNull());
    first->Label1->setText(QStringLiteral("changé"));  // a fresh window must not keep this
    // Two stages are checked: the number 10 is free as soon as close() returns, and the object
    // itself is gone once pending events have been processed.
    first->close();
    EXPECT_FALSE(forms().exists(10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull());

    verifierDessin(aideAffichee(p()));
}

// The expected values are those recorded before the action, so a line is held to its own earlier
// state and not to fixed figures.
void verifierLigne(const LineShape &l, const Ends &ends, bool visible, int width, int mode)
{
    EXPECT_EQ(l.X1(), ends.x1);
    EXPECT_EQ(l.Y1(), ends.y1);
    EXPECT_EQ(l.X2(), ends.x2);
    EXPECT_EQ(l.Y2(), ends.y2);
    EXPECT_EQ(l.Visible(), visible);
    EXPECT_EQ(l.BorderWidth(), width);
    EXPECT_EQ(l.DrawMode(), mode);
}

// In the middle of an exercise, "A propos" only shows its box.
TEST_F(ProgramTest, AProposShowsItsMessageAndChangesNothing)
{
    // A reference to the live state: after the action it shows whatever the program changed, and
    // avant below holds the values to compare with.
    EtatExercice &e = p().etat();
    e.modeOrientation = e.modeCoaxialite = true;
    e.etapePlaneite = 1;
    e.etapeCylindricite = 2;
    e.etapeReference = 3;
    // Six different values, none of them zero, so that a reset, or one coordinate copied over
    // another, shows in the comparison.
    e.xDebut = 10, e.yDebut = 20, e.xFin = 30, e.yFin = 40, e.xExterieur = 50, e.yExterieur = 60;
    f1().Line2.setVisible(true);
    f1().Line2.setBorderWidth(20);
    f1().Line2.setDrawMode(LineShape::MaskNotPen);
    f1().Line4.setVisible(true);
    f1().Line7.setX1(123.5f);
    f1().setSpecCourante(QStringLiteral("Coaxialité "));
    forms().form2()->showForm();
    // Copied after the whole set-up, including the showing of Form2, so that what the set-up
    // itself changes counts as the state before. The snapshots below must likewise be complete
    // before the trigger.
    const EtatExercice avant = e;
    std::vector<std::pair<LineShape *, Ends>> lignes;
    for (LineShape *l : {&f1().Line2, &f1().Line3, &f1().Line4, &f1().Line7, &f1().Line8})
        lignes.emplace_back(l, endsOf(*l));
    std::vector<bool> visibles, existantes;
    std::vector<int> largeurs, modes;
    for (auto &[l, ends] : lignes) {
        visibles.push_back(l->Visible());
        largeurs.push_back(l->BorderWidth());
        modes.push_back(l->DrawMode());
    }
    // Starts at Form2, so the entry for Form n sits at index n - 2: Form2 at 0, Form11 at 9. The
    // loop after the action relies on the same shift.
    for (int n = 2; n <= 11; ++n)
        existantes.push_back(forms().exists(n));

    f1().apropos->trigger();

    // Stops the test unless there is exactly one message, because front() on an empty list would
    // be undefined.
    ASSERT_EQ(p().messages.shown.size(), 1u);
    const ScriptedMessages::Shown &m = p().messages.shown.front();
    EXPECT_EQ(m.text, QStringLiteral("Ce didacticiel a pour but d'aider à comprendre comment les spécifications géométriques sont codifiées sur un dessin de définition, en traçant soi-même les zones de tolérance.\nAuteur : Dorvange"));
    EXPECT_EQ(m.title, QStringLiteral("quevrin"));
    EXPECT_EQ(m.icon, MessageBox::Icon::None);

    EXPECT_EQ(f1().specCourante(), QStringLiteral("Coaxialité "));
    EXPECT_EQ(e.modePlaneite, avant.modePlaneite);
    EXPECT_EQ(e.modeCylindricite, avant.modeCylindricite);
    EXPECT_EQ(e.modeOrientation, avant.modeOrientation);
    EXPECT_EQ(e.modeCoaxialite, avant.modeCoaxialite);
    EXPECT_EQ(e.etapePlaneite, avant.etapePlaneite);
    EXPECT_EQ(e.etapeCylindricite, avant.etapeCylindricite);
    EXPECT_EQ(e.etapeReference, avant.etapeReference);
    EXPECT_EQ(std::make_tuple(e.xDebut, e.yDebut, e.xFin, e.yFin, e.xExterieur, e.yExterieur),
              std::make_tuple(avant.xDebut, avant.yDebut, avant.xFin, avant.yFin, avant.xExterieur, avant.yExterieur));
    for (std::size_t i = 0; i < lignes.size(); ++i)
        verifierLigne(*lignes[i].first, lignes[i].second, visibles[i], largeurs[i], modes[i]);
    for (int n = 2; n <= 11; ++n)
        EXPECT_EQ(forms().exists(n), existantes[n - 2]) << "Form" << n;
    EXPECT_TRUE(forms().shown(2));
}

// Every window carries its own picture, drawn at both sizes.
struct IconeCase
{
    const char *name;
    // A function and not a pointer: the parameters are set up before the fixture that owns the
    // windows exists, so the window is asked for inside the running test.
    std::function<QWidget *(Forms &)> fenetre;
    const char *ressource;
    // Found by GoogleTest when it prints a parameter, so a failure shows the window's name.
    friend void PrintTo(const IconeCase &c, std::ostream *os) { *os << c.name; }
};

class IconeTest : public ProgramTest, public ::testing::WithParamInterface<IconeCase>
{
};

// Stops at the first pixel that is not fully transparent; an image without pixels counts as not
// drawn.
bool dessine(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST_P(IconeTest, WindowCarriesItsIcon)
{
    const IconeCase &c = GetParam();
    const QIcon icon = c.fenetre(forms())->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QIcon attendue(QString::fromLatin1(c.ressource));
    for (int taille : {32, 16}) {
        const QImage image = icon.pixmap(QSize(taille, taille)).toImage();
        // Checked before the pixels, since QIcon may return a pixmap smaller than the size asked
        // for.
        ASSERT_EQ(image.size(), QSize(taille, taille));
        // Needed beside the comparison below: if the resource rendered to nothing, both images
        // would be blank and equal.
        EXPECT_TRUE(dessine(image)) << taille;
        EXPECT_EQ(image, attendue.pixmap(QSize(taille, taille)).toImage()) << taille;
    }
}

// Some windows share a picture, such as Form7 and Form8. The last lambda turns the name into the
// test's suffix, which GoogleTest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Fenetres, IconeTest,
    ::testing::Values(
        IconeCase{"Form1", [](Forms &f) -> QWidget * { return f.form1(); }, ":/icone_programme.svg"},
        IconeCase{"Form2", [](Forms &f) -> QWidget * { return f.form2(); }, ":/icone_fleche_haut.svg"},
        IconeCase{"Form3", [](Forms &f) -> QWidget * { return f.form3(); }, ":/icone_fleche_haut.svg"},
        IconeCase{"Form4", [](Forms &f) -> QWidget * { return f.form4(); }, ":/icone_fleche_haut.svg"},
        IconeCase{"Form5", [](Forms &f) -> QWidget * { return f.form5(); }, ":/icone_fleches_barres.svg"},
        IconeCase{"Form6", [](Forms &f) -> QWidget * { return f.form6(); }, ":/icone_main_touche.svg"},
        IconeCase{"Form7", [](Forms &f) -> QWidget * { return f.form7(); }, ":/icone_coche.svg"},
        IconeCase{"Form8", [](Forms &f) -> QWidget * { return f.form8(); }, ":/icone_coche.svg"},
        IconeCase{"Form9", [](Forms &f) -> QWidget * { return f.form9(); }, ":/icone_fleches_barres.svg"},
        IconeCase{"Form10", [](Forms &f) -> QWidget * { return f.form10(); }, ":/icone_aide.svg"},
        IconeCase{"Form11", [](Forms &f) -> QWidget * { return f.form11(); }, ":/icone_crayon.svg"}),
    [](const auto &cas) { return std::string(cas.param.name); });

// A window manager shows an icon at its box: whatever is drawn past the box is cut off. Each icon
// is drawn in a canvas three times its size, its box in the middle; nothing may fall outside it.
TEST(Icones, DrawNothingOutsideTheirBox)
{
    const QStringList icones = QDir(QStringLiteral(":/")).entryList({QStringLiteral("icone_*.svg")});
    ASSERT_FALSE(icones.isEmpty());
    for (const QString &nom : icones) {
        QSvgRenderer renderer(QStringLiteral(":/") + nom);
        ASSERT_TRUE(renderer.isValid()) << nom.toStdString();
        const QRectF boite = renderer.viewBoxF();
        const int echelle = 8;  // fine enough to see a stroke's half-width
        const QSize taille = (boite.size() * echelle).toSize();
        QImage image(taille * 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        renderer.setViewBox(boite.adjusted(-boite.width(), -boite.height(), boite.width(), boite.height()));
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QRect dedans(QPoint(taille.width(), taille.height()), taille);
        int dehors = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!dedans.contains(x, y) && qAlpha(image.pixel(x, y)) != 0)
                    ++dehors;
        EXPECT_EQ(dehors, 0) << nom.toStdString();
    }
}

} // namespace
