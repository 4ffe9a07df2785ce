/*
 * Takes each table row through one path: obtain the window, prepare it, show it, wait for its
 * exposure, then grab its pixels. The grab must match the size given in twips, and it is written
 * as a PNG only when an environment variable names a folder. Preparation comes before showing, so
 * the picture already has the wanted state.
 */
#include "support/Harness.h"

#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "verification/Form8.h"
#include "toolkit/Twips.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace {

// Each dialog on a real screen, saved as it paints, for a person to look at.
struct EcranCase
{
    // Serves as both the test suffix and the PNG's base name, so it must be unique and keep to
    // letters, digits and underscores.
    const char *name;
    std::function<FormWindow *(Forms &)> dialogue;
    int largeurTw, hauteurTw;
    // Defaults to doing nothing. A row that sets it reaches its window through Forms again, which
    // works because a repeated reference returns the window already created.
    std::function<void(Forms &)> preparer = [](Forms &) {};
};

// The one-surface set alone, as the first click of a simple datum leaves it.
void jeuSimple(DialogueReference *d)
{
    d->montrerImages(DialogueReference::Surfaces::Une);
}

class Ecrans : public ProgramTest, public ::testing::WithParamInterface<EcranCase>
{
};

TEST_P(Ecrans, PaintsAtItsDesignedClientSize)
{
    const EcranCase &c = GetParam();
    FormWindow *w = c.dialogue(forms());
    c.preparer(forms());
    w->showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();

    const QPixmap grab = w->grab();
    ASSERT_FALSE(grab.isNull());
    // At 15 twips a pixel, form2's 3480 x 2100 becomes 232 x 140. QPixmap counts device pixels, so
    // equality presumes a display scale of 1.
    EXPECT_EQ(grab.size(), QSize(tw::px(c.largeurTw), tw::px(c.hauteurTw)));

    const QString dossier = qEnvironmentVariable("QUEVRIN_SCREENS_DIR");
    if (!dossier.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(dossier));
        EXPECT_TRUE(grab.save(dossier + QStringLiteral("/") + QString::fromLatin1(c.name) + QStringLiteral(".png")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Ecrans,
    ::testing::Values(
        EcranCase{"form2", [](Forms &f) -> FormWindow * { return f.form2(); }, 3480, 2100},
        EcranCase{"form3", [](Forms &f) -> FormWindow * { return f.form3(); }, 5145, 3090},
        EcranCase{"form4", [](Forms &f) -> FormWindow * { return f.form4(); }, 5100, 4395},
        EcranCase{"form5", [](Forms &f) -> FormWindow * { return f.form5(); }, 6240, 3540},
        EcranCase{"form9", [](Forms &f) -> FormWindow * { return f.form9(); }, 7695, 3075},
        EcranCase{"form5_simple", [](Forms &f) -> FormWindow * { return f.form5(); }, 6240, 3540,
                  [](Forms &f) { jeuSimple(f.form5()); }},
        EcranCase{"form9_simple", [](Forms &f) -> FormWindow * { return f.form9(); }, 7695, 3075,
                  [](Forms &f) { jeuSimple(f.form9()); }},
        EcranCase{"form11", [](Forms &f) -> FormWindow * { return f.form11(); }, 7590, 3090},
        EcranCase{"form6", [](Forms &f) -> FormWindow * { return f.form6(); }, 2880, 1830},
        EcranCase{"form8", [](Forms &f) -> FormWindow * { return f.form8(); }, 4680, 1650}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
