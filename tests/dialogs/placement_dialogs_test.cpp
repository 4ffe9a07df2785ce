/*
 * Checks the placement dialogs Form5, Form9 and Form11: where their pictures sit, what covers
 * what, how a scroll bar acts on the drawing, and what a close resets. Several suites are tables
 * whose rows hold lambdas on Forms, so a dialog is fetched inside the running test, not when the
 * table is built. The test body applies the row's gesture, then compares the dialog, or Line2 of
 * f1(), with the row's values. Several checks read dialogs that have not been shown, so they ask
 * isHidden and not isVisible.
 */
#include "support/Harness.h"

#include "dialogs/Form11.h"
#include "dialogs/Form5.h"
#include "dialogs/Form9.h"
#include "toolkit/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Every picture is its SVG at its own size, where the dialog puts it (positions in twips).
struct ImageCase
{
    const char *name;
    std::function<QLabel *(Forms &)> image;
    int left, top;
    // In pixels, unlike left and top. It is checked against both the label and its pixmap, so a
    // picture stretched to fit its label would fail.
    QSize size;
};

class Images : public ProgramTest, public ::testing::WithParamInterface<ImageCase>
{
};

TEST_P(Images, AtItsPlaceAndNaturalSizeAndVisibleAtCreation)
{
    const ImageCase &c = GetParam();
    QLabel *image = c.image(forms());
    // Only the position is converted. At 15 twips to the pixel, left 4320 and top 1080 give the
    // point (288, 72), while the size is used as it stands.
    EXPECT_EQ(image->geometry(), QRect(QPoint(tw::px(c.left), tw::px(c.top)), c.size));
    // Fatal, unlike the checks around it: with a null pixmap the size and pixel checks below would
    // have nothing to read.
    ASSERT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(image->pixmap().size(), c.size);
    // isVisible would be false here whatever the label's state, since its window has not been
    // shown; isHidden tells whether the label itself was hidden.
    EXPECT_FALSE(image->isHidden());
    // Drawn, not blank: the part's grey and the datum's green are there.
    const QImage pixels = image->pixmap().toImage();
    // Each flag stays set once a matching pixel is found, so the two colours may come from
    // different pixels anywhere in the picture.
    bool gris = false, vert = false;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor col = pixels.pixelColor(x, y);
            // Equal channels alone would also accept black lines and a white background; the
            // bounds keep only greys from 61 to 229.
            gris = gris || (col.red() == col.green() && col.green() == col.blue() && col.red() > 60 && col.red() < 230);
            vert = vert || (col.green() > 180 && col.red() < 90 && col.blue() < 90);
        }
    EXPECT_TRUE(gris && vert);
}

// The wider size belongs to the first three pictures of Form5; the other rows of the table use the
// narrower one.
const QSize large(123, 69), etroite(120, 69);

// Several rows of one dialog share a place or nearly so: Image1 and Image4 of Form5 both start at
// 4320, 0. Those are the overlaps that the stacking suite below relies on, so moving a picture
// here may also call for another test point there. The last argument names each case from its row;
// GoogleTest needs these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Images,
    ::testing::Values(
        ImageCase{"form5_1", [](Forms &f) { return f.form5()->Image1; }, 4320, 0, large},
        ImageCase{"form5_2", [](Forms &f) { return f.form5()->Image2; }, 4320, 1080, large},
        ImageCase{"form5_3", [](Forms &f) { return f.form5()->Image3; }, 4320, 2280, large},
        ImageCase{"form5_4", [](Forms &f) { return f.form5()->Image4; }, 4320, 0, etroite},
        ImageCase{"form5_5", [](Forms &f) { return f.form5()->Image5; }, 4320, 1080, etroite},
        ImageCase{"form5_6", [](Forms &f) { return f.form5()->Image6; }, 4440, 2160, etroite},
        ImageCase{"form9_1", [](Forms &f) { return f.form9()->Image1; }, 4320, 360, etroite},
        ImageCase{"form9_2", [](Forms &f) { return f.form9()->Image2; }, 6000, 360, etroite},
        ImageCase{"form9_3", [](Forms &f) { return f.form9()->Image3; }, 5160, 1560, etroite},
        ImageCase{"form9_4", [](Forms &f) { return f.form9()->Image4; }, 5160, 1440, etroite},
        ImageCase{"form9_5", [](Forms &f) { return f.form9()->Image5; }, 6000, 120, etroite},
        ImageCase{"form9_6", [](Forms &f) { return f.form9()->Image6; }, 4320, 120, etroite},
        ImageCase{"form11_1", [](Forms &f) { return f.form11()->Image1; }, 4320, 240, etroite},
        ImageCase{"form11_2", [](Forms &f) { return f.form11()->Image2; }, 6000, 240, etroite},
        ImageCase{"form11_3", [](Forms &f) { return f.form11()->Image3; }, 5040, 1560, etroite}),
    [](const auto &row) { return std::string(row.param.name); });

// What lies on top where pictures and captions overlap (a point in pixels of the client area).
struct DessusCase
{
    const char *name;
    int dialogue;
    QPoint point;
    std::function<QWidget *(Forms &)> dessus;
    std::function<QWidget *(Forms &)> sousLui;  // what shows there once the top one is hidden
};

class Dessus : public ProgramTest, public ::testing::WithParamInterface<DessusCase>
{
};

TEST_P(Dessus, CaptionsAboveThePicturesAndTheCommonSetAboveTheSimpleOne)
{
    const DessusCase &c = GetParam();
    QWidget *dessus = c.dessus(forms());
    // The window is reached from the widget itself, so the same body serves the three dialogs
    // without knowing their types.
    QWidget *fenetre = dessus->window();
    qobject_cast<FormWindow *>(fenetre)->showForm();
    // childAt gives the topmost child at the point and passes over hidden ones, so hiding the
    // expected widget uncovers the next in the stack. The two checks together prove the order of
    // both.
    EXPECT_EQ(fenetre->childAt(c.point), dessus);
    dessus->hide();
    EXPECT_EQ(fenetre->childAt(c.point), c.sousLui(forms()));
}

// Each point must lie inside both widgets of its row. At 15 twips to the pixel, Form11's Image1
// spans x 288 to 407 and Image2 starts at 400, so x = 404 falls in the narrow strip they share. In
// Form9, Image6 ends at y = 76 and Image1 at y = 92, so at y = 80 the widget under the caption is
// Image1, not Image6.
INSTANTIATE_TEST_SUITE_P(
    Stacking, Dessus,
    ::testing::Values(
        DessusCase{"form5_commun_sur_simple", 5, {300, 20},
                   [](Forms &f) { return f.form5()->Image4; }, [](Forms &f) { return f.form5()->Image1; }},
        DessusCase{"form5_legende_sur_image", 5, {300, 62},
                   [](Forms &f) { return f.form5()->Label2; }, [](Forms &f) { return f.form5()->Image4; }},
        DessusCase{"form5_legende_basse", 5, {300, 205},
                   [](Forms &f) { return f.form5()->Label4; }, [](Forms &f) { return f.form5()->Image6; }},
        DessusCase{"form9_commun_sur_simple", 9, {300, 30},
                   [](Forms &f) { return f.form9()->Image6; }, [](Forms &f) { return f.form9()->Image1; }},
        DessusCase{"form9_legende_sur_image", 9, {300, 80},
                   [](Forms &f) { return f.form9()->Label3; }, [](Forms &f) { return f.form9()->Image1; }},
        DessusCase{"form9_mauvais_cote", 9, {350, 110},
                   [](Forms &f) { return f.form9()->Image4; }, [](Forms &f) { return f.form9()->Image3; }},
        DessusCase{"form11_legende_sur_image", 11, {300, 80},
                   [](Forms &f) { return f.form11()->Label3; }, [](Forms &f) { return f.form11()->Image1; }},
        DessusCase{"form11_image2_sur_image1", 11, {404, 30},
                   [](Forms &f) { return f.form11()->Image2; }, [](Forms &f) { return f.form11()->Image1; }}),
    [](const auto &row) { return std::string(row.param.name); });

// The diameter bar sets the datum's width at each of its changes, whatever the datum shows.
struct DiametreCase
{
    const char *name;
    std::function<void(QScrollBar *)> geste;
    int largeur;
};

class Diametre : public ProgramTest, public ::testing::WithParamInterface<DiametreCase>
{
};

TEST_P(Diametre, SetsTheDatumWidthAndNothingElse)
{
    const DiametreCase &c = GetParam();
    // A reference, so the checks after the gesture read the live line and not a copy taken before
    // it.
    LineShape &l2 = f1().Line2;
    const Ends avant = endsOf(l2);
    QScrollBar *bar = forms().form9()->HScroll1;
    // Checked after the dialog is fetched and before the gesture: the bar starts at 20 but the
    // line is still 2 wide, so the starting value is not pushed to the line.
    EXPECT_EQ(l2.BorderWidth(), 2) << "creating the dialog raises no change";
    c.geste(bar);
    EXPECT_EQ(l2.BorderWidth(), c.largeur);
    // The width must follow the bar even while the line is hidden, and changing it must neither
    // reveal the line nor alter its draw mode.
    EXPECT_FALSE(l2.Visible());
    EXPECT_EQ(l2.DrawMode(), int(LineShape::CopyPen));
    const Ends apres = endsOf(l2);
    EXPECT_TRUE(apres.x1 == avant.x1 && apres.y1 == avant.y1 && apres.x2 == avant.x2 && apres.y2 == avant.y2);
    // Fetching the dialog and moving its bar must not open it.
    EXPECT_FALSE(forms().shown(9));
}

// The bar starts at 20. One arrow step adds 1 and gives 21; one page back takes 10 and gives 10.
// QScrollBar clamps out-of-range values, so -5 becomes 2 and 1000 becomes 300. Setting 20 again
// emits no valueChanged, so the line keeps its width of 2.
INSTANTIATE_TEST_SUITE_P(
    Gestures, Diametre,
    ::testing::Values(
        DiametreCase{"fleche", [](QScrollBar *b) { b->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 21},
        DiametreCase{"page", [](QScrollBar *b) { b->triggerAction(QAbstractSlider::SliderPageStepSub); }, 10},
        DiametreCase{"minimum", [](QScrollBar *b) { b->setValue(-5); }, 2},
        DiametreCase{"maximum", [](QScrollBar *b) { b->setValue(1000); }, 300},
        DiametreCase{"meme_valeur", [](QScrollBar *b) { b->setValue(20); }, 2}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(ProgramTest, TheToleranceCylinderBarIsNotTheDatumsOne)
{
    Form11 *f11 = forms().form11();
    EXPECT_EQ(f11->HScroll1->value(), 25);
    EXPECT_EQ(f11->HScroll1->minimum(), 2);
    EXPECT_EQ(f11->HScroll1->maximum(), 300);
    EXPECT_EQ(f11->HScroll1->pageStep(), 10);
    // Form11's bar has the same name as Form9's but must leave Line2 alone: at 40, the line still
    // has its width of 2.
    f11->HScroll1->setValue(40);
    EXPECT_EQ(f1().Line2.BorderWidth(), 2);
}

// A placement dialog closed by its close box comes back with its design values.
struct RecreeCase
{
    const char *name;
    std::function<FormWindow *(Forms &)> dialogue;
    std::function<void(Forms &)> changer;
    // Must be true only when everything that changer alters is back to its design value, as the
    // same predicate is used before and after the close.
    std::function<bool(Forms &)> commeCree;
};

class Recree : public ProgramTest, public ::testing::WithParamInterface<RecreeCase>
{
};

TEST_P(Recree, TheCloseBoxBringsBackTheDesign)
{
    const RecreeCase &c = GetParam();
    c.dialogue(forms())->showForm();
    c.changer(forms());
    // Guards the test itself: if the changes did not show here, the same predicate passing after
    // the close would prove nothing.
    EXPECT_FALSE(c.commeCree(forms()));
    c.dialogue(forms())->close();
    EXPECT_TRUE(p().messages.shown.empty());
    // The dialog is fetched again through Forms, not through a pointer kept from before the close,
    // so this reads what a later caller would get.
    EXPECT_TRUE(c.commeCree(forms()));
    // Fetching the dialog again after a close must not bring it back on screen.
    EXPECT_FALSE(c.dialogue(forms())->isVisible());
}

// Stops at the first hidden picture. It relies on isHidden because the dialog it is given after a
// close is not on screen.
bool sixVisibles(const DialogueReference *d)
{
    for (QLabel *i : d->images())
        if (i->isHidden())
            return false;
    return true;
}

// Each row changes at least two things. One of them is enough to fail the predicate before the
// close, but all must be restored for it to pass afterwards. Form9's bar returns to 20 and
// Form11's to 25, so the expected values cannot be shared.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, Recree,
    ::testing::Values(
        RecreeCase{"form5", [](Forms &f) -> FormWindow * { return f.form5(); },
                   [](Forms &f) {
                       f.form5()->Option2->setChecked(true);
                       f.form5()->Image1->hide();
                   },
                   [](Forms &f) { return f.form5()->Option1->isChecked() && sixVisibles(f.form5()); }},
        RecreeCase{"form9", [](Forms &f) -> FormWindow * { return f.form9(); },
                   [](Forms &f) {
                       f.form9()->Option2->setChecked(true);
                       f.form9()->HScroll1->setValue(80);
                       f.form9()->Image6->hide();
                   },
                   [](Forms &f) {
                       return f.form9()->Option1->isChecked() && f.form9()->HScroll1->value() == 20 &&
                              sixVisibles(f.form9());
                   }},
        RecreeCase{"form11", [](Forms &f) -> FormWindow * { return f.form11(); },
                   [](Forms &f) {
                       f.form11()->Option2->setChecked(true);
                       f.form11()->HScroll1->setValue(80);
                   },
                   [](Forms &f) { return f.form11()->Option1->isChecked() && f.form11()->HScroll1->value() == 25; }}),
    [](const auto &row) { return std::string(row.param.name); });

// What the construction asks of the placement dialogs, in their own words.
struct MotsCase
{
    const char *name;
    // Returns the common base, through which the test reaches the options, the button and
    // coteAPlacer for the three dialogs alike.
    std::function<DialoguePlacement *(Forms &)> dialogue;
};

class Mots : public ProgramTest, public ::testing::WithParamInterface<MotsCase>
{
};

TEST_P(Mots, TheEndTheNextClickMovesFollowsTheOptions)
{
    DialoguePlacement *d = GetParam().dialogue(forms());
    EXPECT_EQ(d->coteAPlacer(), DialoguePlacement::Cote::Un);
    EXPECT_EQ(d->Option1->text(), QStringLiteral("Placer le coté 1"));
    EXPECT_EQ(d->Option2->text(), QStringLiteral("Placer le coté 2"));
    // A click goes through the radio button's own logic, which also unchecks the other option.
    // Going to side 2 and back shows that the answer follows the current choice rather than the
    // first change.
    d->Option2->click();
    EXPECT_EQ(d->coteAPlacer(), DialoguePlacement::Cote::Deux);
    d->Option1->click();
    EXPECT_EQ(d->coteAPlacer(), DialoguePlacement::Cote::Un);
    EXPECT_EQ(d->Command3->text(), QStringLiteral("Valider"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Mots,
    ::testing::Values(MotsCase{"form5", [](Forms &f) -> DialoguePlacement * { return f.form5(); }},
                      MotsCase{"form9", [](Forms &f) -> DialoguePlacement * { return f.form9(); }},
                      MotsCase{"form11", [](Forms &f) -> DialoguePlacement * { return f.form11(); }}),
    [](const auto &row) { return std::string(row.param.name); });

class Jeux : public ProgramTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(Jeux, OneSetShownTheOtherHidden)
{
    // Both branches are cast to the base because the conditional operator finds no common type
    // between two sibling pointer types.
    DialogueReference *d = GetParam() == 5 ? static_cast<DialogueReference *>(forms().form5())
                                           : static_cast<DialogueReference *>(forms().form9());
    // Writes one digit per picture in images() order, so a failure prints the whole pattern
    // instead of a single wrong picture.
    auto visibles = [d] {
        QString s;
        for (QLabel *i : d->images())
            s += i->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        return s;
    };
    // Set Deux comes first, then Une, so each set is seen both shown and hidden.
    d->montrerImages(DialogueReference::Surfaces::Deux);
    EXPECT_EQ(visibles(), QStringLiteral("000111"));
    d->montrerImages(DialogueReference::Surfaces::Une);
    EXPECT_EQ(visibles(), QStringLiteral("111000"));
    // Ties the digits to the widgets: the first is Image1 and the last Image6, so "000111" means
    // that the second set is the one shown.
    EXPECT_TRUE(d->images()[0] == d->Image1 && d->images()[5] == d->Image6);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Jeux, ::testing::Values(5, 9),
                         [](const auto &row) { return "form" + std::to_string(row.param); });

} // namespace
