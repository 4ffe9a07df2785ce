#include "support/Harness.h"

#include "app/Form10.h"
#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "toolkit/Bureau.h"
#include "toolkit/QtServices.h"
#include "verification/Form7.h"
#include "verification/Form8.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Waits a little for the window system, as Qt's QTRY macros do, but with GoogleTest's verdict.
bool bientot(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 3000);
}

struct Zone
{
    const char *name;
    QRect frame;
    QRect expected;
};

// An 800 x 600 screen whose top 30 pixels a panel takes.
const QRect petitEcran(0, 30, 800, 570);

class DansLaZone : public ::testing::TestWithParam<Zone>
{
};

TEST_P(DansLaZone, MovesAFrameJustEnoughToLieWithinTheArea)
{
    EXPECT_EQ(bureau::dansLaZone(GetParam().frame, petitEcran), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DansLaZone,
    ::testing::Values(Zone{"inside", QRect(100, 100, 300, 200), QRect(100, 100, 300, 200)},
                      Zone{"touching_every_edge", QRect(0, 30, 800, 570), QRect(0, 30, 800, 570)},
                      // Form5 at its designed place on an 800 x 600 screen, with a frame.
                      Zone{"beyond_right_and_bottom", QRect(604, 453, 418, 262), QRect(382, 338, 418, 262)},
                      Zone{"beyond_bottom_only", QRect(10, 500, 100, 200), QRect(10, 400, 100, 200)},
                      Zone{"above_and_left", QRect(-20, 0, 100, 100), QRect(0, 30, 100, 100)},
                      Zone{"larger_keeps_its_top_left_inside", QRect(50, 50, 900, 700), QRect(0, 30, 900, 700)}),
    [](const auto &row) { return std::string(row.param.name); });

FormWindow *showWindow(Forms &forms, int n)
{
    switch (n) {
    case 2: forms.form2()->showForm(); break;
    case 3: forms.form3()->showForm(); break;
    case 4: forms.form4()->showForm(); break;
    case 5: forms.form5()->showForm(); break;
    case 6: forms.form6()->showForm(); break;
    case 7: forms.form7()->showForm(); break;
    case 8: forms.form8()->showForm(); break;
    case 9: forms.form9()->showForm(); break;
    case 10: forms.form10()->showForm(); break;
    case 11: forms.form11()->showForm(); break;
    }
    return qobject_cast<FormWindow *>(forms.existing(n));
}

// Every other window is kept above the main window by the window manager, yet stays a window of
// its own: no Qt child of it, no minimise or maximise button.
TEST_F(ProgramTest, EveryDialogIsTransientForTheMainWindowAndNoChildOfIt)
{
    for (int n = 2; n <= 11; ++n) {
        FormWindow *w = showWindow(forms(), n);
        ASSERT_NE(w, nullptr) << n;
        EXPECT_EQ(w->parentWidget(), nullptr) << n;
        ASSERT_NE(w->windowHandle(), nullptr) << n;
        EXPECT_EQ(w->windowHandle()->transientParent(), f1().windowHandle()) << n;
        EXPECT_TRUE(w->windowFlags() & Qt::CustomizeWindowHint) << n;
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << n;
    }
}

// The main window pressed last, then the window shown again: it comes to the front and takes the
// keyboard, whether the pupil asks for it ("Aide" again) or a press on the drawing does (Form5
// during a datum placement).
TEST_F(ProgramTest, AWindowShownAgainIsActivatedOverTheMainWindow)
{
    f1().aide->trigger();
    auto *aide = qobject_cast<Form10 *>(forms().existing(10));
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(bientot([&] { return aide->isActiveWindow(); }));
    f1().activateWindow();
    ASSERT_TRUE(bientot([&] { return f1().isActiveWindow(); }));
    f1().aide->trigger();
    ASSERT_TRUE(bientot([&] { return aide->isActiveWindow(); }));

    f1().choisirParallelisme();
    forms().form2()->validerTypeReference();
    forms().form3()->validerFormeReference();
    p().press(5000, 1000);
    Form5 *f5 = forms().form5();
    ASSERT_TRUE(f5->isVisible());
    ASSERT_TRUE(bientot([&] { return f5->isActiveWindow(); }));
    f1().activateWindow();
    ASSERT_TRUE(bientot([&] { return f1().isActiveWindow(); }));
    p().press(6000, 2000);
    ASSERT_TRUE(bientot([&] { return f5->isActiveWindow(); }));
}

// What the pupil types goes to the shown window's first control: the angle replaces "45".
TEST_F(ProgramTest, Form6TakesTheTypedAngleAtOnce)
{
    Form6 *f6 = forms().form6();
    f6->showForm();
    ASSERT_TRUE(bientot([&] { return f6->isActiveWindow(); }));
    ASSERT_EQ(QApplication::focusWidget(), f6->Text1);
    EXPECT_EQ(f6->Text1->selectedText(), QStringLiteral("45"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    EXPECT_EQ(f6->Text1->text(), QStringLiteral("30"));

    // Shown again for the next exercise, the last angle is selected again.
    f6->Command1->setFocus();
    f6->hideForm();
    f1().activateWindow();
    ASSERT_TRUE(bientot([&] { return f1().isActiveWindow(); }));
    f6->showForm();
    ASSERT_TRUE(bientot([&] { return f6->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), f6->Text1);
    EXPECT_EQ(f6->Text1->selectedText(), QStringLiteral("30"));
}

TEST_F(ProgramTest, Form7TakesTheKeyboardOnItsFirstButton)
{
    Form7 *f7 = forms().form7();
    f7->showForm();
    ASSERT_TRUE(bientot([&] { return f7->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), f7->Command1);
}

// A style that puts its icons on the buttons of dialogs, as a desktop's may.
class IconesSurBoutons : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The real message box, looked at while it is open.
class RealBox : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_style = QApplication::style()->name();
        QApplication::setStyle(new IconesSurBoutons(QStyleFactory::create(m_style)));
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        QApplication::setStyle(m_style);
    }
    QString m_style;

    void showWhile(const std::function<void(QMessageBox *)> &look)
    {
        QtMessageBox box(p().nesting);
        box.setOwner(&f1());
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            EXPECT_NE(open, nullptr);
            if (open) {
                look(open);
                looked = true;
                open->accept();
            }
        });
        box.show(QStringLiteral("Texte"), QStringLiteral("Titre"), MessageBox::Icon::Information);
        EXPECT_TRUE(looked);
    }
};

TEST_F(RealBox, HasACloseBoxOnlyAnOkWithoutIconAndStaysAboveTheMainWindow)
{
    showWhile([this](QMessageBox *open) {
        EXPECT_EQ(open->parentWidget(), nullptr);
        ASSERT_NE(open->windowHandle(), nullptr);
        EXPECT_EQ(open->windowHandle()->transientParent(), f1().windowHandle());
        // Buttons of its own choosing, the close box alone.
        EXPECT_TRUE(open->windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_FALSE(open->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(open->windowFlags() & Qt::WindowCloseButtonHint);
        ASSERT_NE(open->button(QMessageBox::Ok), nullptr);
        EXPECT_TRUE(open->button(QMessageBox::Ok)->icon().isNull());
    });
}

// Minimised all the same by a window manager, the box comes back: the program waits for it.
TEST_F(RealBox, AMinimisedBoxComesBack)
{
    showWhile([](QMessageBox *open) {
        open->setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(bientot([&] { return !(open->windowState() & Qt::WindowMinimized); }));
        EXPECT_TRUE(open->isVisible());
    });
}

} // namespace
