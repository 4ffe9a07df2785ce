/*
 * Tests Form1 through the harness's ProgramTest fixture: f1() gives the window, forms() the other
 * windows, and p() the exercise state, the scripted message boxes and event pump, and the count of
 * program ends. Handlers are called directly where the resulting state matters, and real mouse
 * events are sent where the wiring, the scroll bar or the cursor matters. The last tests grab or
 * inspect widgets, so they depend on pixel positions and on the installed fonts.
 */
#include "support/Harness.h"

#include "dialogs/Form2.h"
#include "toolkit/Cadre.h"
#include "toolkit/Canvas.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include "app/Form10.h"
#include "dialogs/Form11.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "verification/Form7.h"
#include "verification/Form8.h"

namespace {

const QString titrePlaneite = QStringLiteral("Planéité");

TEST_F(ProgramTest, StartsInDesignState)
{
    // Both ends of the caption are checked and the text between them is left open; the run of 127
    // spaces must match exactly.
    const QString caption = f1().windowTitle();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Quevrin") + QString(127, QLatin1Char(' ')) + QStringLiteral("Auteur : ")));
    EXPECT_TRUE(caption.endsWith(QStringLiteral("Dorvange")));
    EXPECT_EQ(f1().centralWidget()->size(), QSize(751, 377));
    EXPECT_TRUE(f1().specCourante().isEmpty());
    // Joined with "or", so a single visible line is enough to fail.
    EXPECT_FALSE(f1().Line2.Visible() || f1().Line3.Visible() || f1().Line4.Visible() || f1().Line7.Visible());
    EXPECT_TRUE(f1().Line8.Visible());
    EXPECT_EQ(f1().VScroll1->value(), 25);
    EXPECT_EQ(f1().Label3->text(), QStringLiteral("25"));
    // Starting the program must not create any of the other ten windows.
    for (int n = 2; n <= 11; ++n)
        EXPECT_FALSE(forms().exists(n)) << "Form" << n;
}

// What each button leaves behind, pressed after a run in which every kind had been armed.
struct ButtonCase
{
    // Also becomes the suffix of the test's name, so it must be unique and hold only ASCII
    // letters, digits or underscores.
    const char *name;
    // Called directly, without a click; ButtonsAreWiredToTheirHandlers covers the connections.
    void (Form1::*handler)();
    // The flags expected after the press; exactly one is true in each row.
    bool planeite, cylindricite, orientation, coaxialite;
    // Expected in specCourante() and, where a message appears, as its title too.
    QString spec;
    QString message;  // empty when the button opens Form2
    friend void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }
};

// Adds the row to the fixture; googletest builds a new fixture for each row, so no press affects
// another.
class ButtonTest : public ProgramTest, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P(ButtonTest, ArmsItsKindAloneAndErases)
{
    const ButtonCase &c = GetParam();
    EtatExercice &e = p().etat();
    // Everything is armed first, so a flag the handler fails to clear shows up.
    e.modePlaneite = e.modeCylindricite = e.modeOrientation = e.modeCoaxialite = true;
    // Different non-zero counters make it visible which one was restarted.
    e.etapePlaneite = 2;
    e.etapeCylindricite = 3;
    e.etapeReference = 1;
    e.xDebut = 11;
    for (LineShape *l : {&f1().Line2, &f1().Line3, &f1().Line4, &f1().Line7})
        l->setVisible(true);
    f1().Line2.setBorderWidth(20);
    f1().Line2.setDrawMode(LineShape::MaskNotPen);
    // The trailing space makes the old text differ from the expected one in the coaxial row too,
    // so leaving it unwritten would fail there as well.
    f1().setSpecCourante(QStringLiteral("Coaxialité "));

    // Not empty on purpose: if the callback never ran, the isEmpty() check below would fail.
    QString specWhileOpen = QStringLiteral("unset");
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { specWhileOpen = f1().specCourante(); };
    (f1().*c.handler)();

    EXPECT_EQ(e.modePlaneite, c.planeite);
    EXPECT_EQ(e.modeCylindricite, c.cylindricite);
    EXPECT_EQ(e.modeOrientation, c.orientation);
    EXPECT_EQ(e.modeCoaxialite, c.coaxialite);
    // Only the button's own counter restarts; the stored points stay.
    EXPECT_EQ(e.etapePlaneite, c.planeite ? 0 : 2);
    EXPECT_EQ(e.etapeCylindricite, c.cylindricite ? 0 : 3);
    // Orientation and coaxiality share this counter, so either one restarts it.
    EXPECT_EQ(e.etapeReference, (c.orientation || c.coaxialite) ? 0 : 1);
    EXPECT_EQ(e.xDebut, 11);
    EXPECT_FALSE(f1().Line2.Visible() || f1().Line3.Visible() || f1().Line4.Visible() || f1().Line7.Visible());
    // Was set to 20 above, and the draw mode to MaskNotPen, so these two checks prove a real
    // reset.
    EXPECT_EQ(f1().Line2.BorderWidth(), 2);
    EXPECT_EQ(f1().Line2.DrawMode(), int(LineShape::CopyPen));
    EXPECT_EQ(f1().specCourante(), c.spec);
    // The handler leaves both check windows created but hidden.
    EXPECT_TRUE(forms().exists(7) && !forms().shown(7));
    EXPECT_TRUE(forms().exists(8) && !forms().shown(8));
    if (c.message.isEmpty()) {
        EXPECT_TRUE(p().messages.shown.empty());
        EXPECT_TRUE(forms().shown(2));
    } else {
        // An ASSERT, because the next lines read element 0 and must not run on an empty list.
        ASSERT_EQ(p().messages.shown.size(), 1u);
        EXPECT_EQ(p().messages.shown[0].text, c.message);
        EXPECT_EQ(p().messages.shown[0].title, c.spec);
        EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Information);
        EXPECT_TRUE(specWhileOpen.isEmpty()) << "the label is written after the box closes";
        EXPECT_FALSE(forms().exists(2));
    }
}

// The first two rows expect a message box; the other four leave the message empty with {}, which
// selects the Form2 branch.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(
        ButtonCase{"Planeite", &Form1::choisirPlaneite, true, false, false, false, titrePlaneite,
                   QStringLiteral("Cliquer sur le début, puis la fin de la face à étudier.")},
        ButtonCase{"Cylindricite", &Form1::choisirCylindricite, false, true, false, false,
                   QStringLiteral("Cylindricité"),
                   QStringLiteral("Sur une vue de coté du cylindre, cliquer sur le début et la fin de la limite du cylindre à étudier.")},
        ButtonCase{"Inclinaison", &Form1::choisirInclinaison, false, false, true, false, QStringLiteral("Inclinaison"), {}},
        ButtonCase{"Parallelisme", &Form1::choisirParallelisme, false, false, true, false, QStringLiteral("Parallélisme"), {}},
        ButtonCase{"Perpendicularite", &Form1::choisirPerpendicularite, false, false, true, false,
                   QStringLiteral("Perpendicularité"), {}},
        ButtonCase{"Coaxialite", &Form1::choisirCoaxialite, false, false, false, true, QStringLiteral("Coaxialité"), {}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(ProgramTest, ButtonsAreWiredToTheirHandlers)
{
    // A real click, so a missing or crossed connection fails here even when the handlers
    // themselves are right.
    QTest::mouseClick(f1().Command4, Qt::LeftButton);
    EXPECT_EQ(f1().specCourante(), QStringLiteral("Parallélisme"));
    // The caption has "è" where the specification has "é". Form8 compares with the "é" spelling,
    // so the caption cannot stand in for the specification.
    EXPECT_EQ(f1().Command4->text(), QStringLiteral("Parallèlisme"));
    QTest::mouseClick(f1().Command1, Qt::LeftButton);
    EXPECT_EQ(f1().specCourante(), titrePlaneite);
}

TEST_F(ProgramTest, EraseClearsOnlyTheCoaxialFlag)
{
    f1().effacerConstruction();  // before any exercise: only creates the two check windows, hidden
    EXPECT_TRUE(forms().exists(7) && forms().exists(8));
    EXPECT_FALSE(forms().shown(7) || forms().shown(8));
    EXPECT_FALSE(forms().exists(2));

    f1().choisirCoaxialite();
    // Made visible by hand, so that the erase has something to hide.
    f1().Line7.setVisible(true);
    f1().Line3.setBorderWidth(40);
    f1().Line7.setBorderWidth(25);
    // Goes through the action instead of calling effacerConstruction(), which covers its
    // connection too.
    f1().efface->trigger();
    EXPECT_FALSE(p().etat().modeCoaxialite);
    EXPECT_FALSE(f1().Line7.Visible());
    EXPECT_EQ(f1().Line3.BorderWidth(), 40) << "zones keep the width of the bar";
    EXPECT_EQ(f1().Line7.BorderWidth(), 25);
    EXPECT_TRUE(forms().shown(2)) << "no dialog but the check windows is hidden";

    f1().choisirPlaneite();
    f1().effacerConstruction();
    EXPECT_TRUE(p().etat().modePlaneite) << "the interrupted flatness goes on at the next press";
}

// An earlier exercise's steps no longer take the presses of a later one.
TEST_F(ProgramTest, LaterExerciseDoesNotRunEarlierSteps)
{
    // Each choice follows another kind, so the flag checked next was really set before.
    f1().choisirParallelisme();
    f1().choisirPlaneite();
    EXPECT_FALSE(p().etat().modeOrientation);
    f1().choisirCoaxialite();
    EXPECT_FALSE(p().etat().modePlaneite);
    EXPECT_TRUE(p().etat().modeCoaxialite);
}

TEST_F(ProgramTest, WidthBarSetsBothZonesAndItsLabel)
{
    // The minimum, a large value and one in between.
    for (int value : {4, 100, 37}) {
        f1().VScroll1->setValue(value);
        EXPECT_EQ(f1().Line3.BorderWidth(), value);
        EXPECT_EQ(f1().Line4.BorderWidth(), value);
        EXPECT_EQ(f1().Label3->text(), QString::number(value));
    }
    // Below the minimum, so Qt holds it at 4. The bar stood at 37, which makes the change visible.
    f1().VScroll1->setValue(0);
    EXPECT_EQ(f1().Line3.BorderWidth(), 4) << "the bar stops at its minimum";
    EXPECT_EQ(f1().VScroll1->minimum(), 4);
}

// The pupil presses the bar's arrows and its track; the minimum is at the top.
TEST_F(ProgramTest, TopArrowNarrowsTheZone)
{
    QScrollBar *bar = f1().VScroll1;
    // Finds the middle of one part of the bar as the style draws it. The option is filled by hand
    // because QScrollBar::initStyleOption is protected; it must mirror the bar or the style would
    // compute other places.
    auto centreOf = [bar](QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    };
    // From the initial 25 the upper arrow gives 24, and the lower one below brings back 25. One
    // check reads Line3 and the other Line4, so both zones are covered.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centreOf(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(f1().Line3.BorderWidth(), 24);
    EXPECT_EQ(f1().Label3->text(), QStringLiteral("24"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centreOf(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(f1().Line4.BorderWidth(), 25);
    // At the designed size the slider fills the track, which leaves no room to press it.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f1().Line3.BorderWidth(), 26) << "the track steps by 1";
}

TEST_F(ProgramTest, WidePictureRunsUnderTheFrameAndIsHiddenThere)
{
    // Larger than the 751 by 377 central widget, so the picture reaches under the frame.
    QImage wide(1000, 500, QImage::Format_RGB32);
    wide.fill(Qt::yellow);
    f1().arriereplan->setPicture(wide);
    const QImage shown = f1().centralWidget()->grab().toImage();
    const QPoint inFrame = f1().Frame1->geometry().topRight() + QPoint(-4, 3);  // beside the caption
    // Proves that the picture is drawn at all; without it the next check could pass on an empty
    // canvas. The mask drops the alpha byte.
    EXPECT_EQ(shown.pixel(100, 100) & 0xffffff, 0xffff00u);
    EXPECT_NE(shown.pixel(inFrame) & 0xffffff, 0xffff00u);
}

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgram)
{
    f1().close();
    // A count, not a flag, so ending twice would fail too.
    EXPECT_EQ(p().ended, 1);
}

TEST_F(ProgramTest, ClosingTheMainWindowInsideAnAnimationEndsTheProgram)
{
    f1().choisirPlaneite();
    p().press(1200, 3000);
    // Must be set before the second press, which runs the sweep. The window then closes while that
    // press is still being handled.
    p().pump.at[1000] = [&] { f1().close(); };
    p().press(6000, 1800);
    EXPECT_EQ(p().ended, 1) << "ended from inside the sweep's pump";
}

// Every text a pupil sees is French: the scroll bars offer no (English) menu of Qt's.
TEST_F(ProgramTest, NoScrollBarOfAnyWindowHasAContextMenu)
{
    Forms &f = forms();
    // Forms 2 to 11 do not exist at the start, so these calls also create them.
    QWidget *windows[] = {f.form1(), f.form2(), f.form3(), f.form4(), f.form5(), f.form6(),
                          f.form7(), f.form8(), f.form9(), f.form10(), f.form11()};
    int bars = 0;
    for (QWidget *window : windows)
        for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
            ++bars;
            EXPECT_EQ(bar->contextMenuPolicy(), Qt::NoContextMenu) << window->windowTitle().toStdString();
        }
    // Keeps the test from passing because the loops found no bar to check.
    EXPECT_GE(bars, 3) << "the zone width and the two diameters";
}

// The frame and its buttons in Comic Sans MS (served by Comic Neue), the width box in the
// window's own font.
TEST_F(ProgramTest, FontsOfTheFrameAndOfTheWidthBox)
{
    // Families as QFontInfo resolves them, not as the code requests them, so both fonts must be
    // available where the test runs.
    const QString comic = QStringLiteral("Comic Neue"), normal = QStringLiteral("Liberation Sans");
    const std::pair<QWidget *, QString> cases[] = {
        {f1().Frame1, comic},  {f1().Command1, comic}, {f1().Command6, comic},
        {f1().Label6, normal}, {f1().Label5, normal},  {f1().Label2, normal},
        {f1().Label3, normal},
    };
    for (const auto &[widget, family] : cases)
        EXPECT_EQ(QFontInfo(widget->font()).family(), family) << widget->metaObject()->className();
}

// The cross-hair where a press reaches the construction, the arrow elsewhere.
TEST_F(ProgramTest, CrossHairOverTheDrawingOnly)
{
    Canvas *canvas = f1().arriereplan;
    // Sends a mouse move straight to the canvas and reads the cursor it leaves, so the real
    // pointer's place does not matter.
    auto shapeAt = [canvas](QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), canvas->mapToGlobal(QPointF(pos)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        return canvas->cursor().shape();
    };
    EXPECT_EQ(shapeAt({100, 200}), Qt::CrossCursor) << "on the drawing";
    EXPECT_EQ(shapeAt({590, 300}), Qt::ArrowCursor) << "beside the frame, past the drawing";
    EXPECT_EQ(shapeAt({330, 15}), Qt::ArrowCursor) << "over Label1";
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(Qt::white);
    // The picture now covers 200 by 100 pixels, so (100, 50) lies inside it and (300, 200)
    // outside.
    canvas->setPicture(small);
    EXPECT_EQ(shapeAt({100, 50}), Qt::CrossCursor);
    EXPECT_EQ(shapeAt({300, 200}), Qt::ArrowCursor) << "outside a smaller picture";
}

// The caption sits on the frame's top border: the border's row runs through the caption's text.
TEST_F(ProgramTest, FrameCaptionSitsOnItsBorder)
{
    const QImage frame = f1().Frame1->grab().toImage();
    const QRgb background = f1().Frame1->palette().color(QPalette::Window).rgb();
    const QFontMetrics metrics(f1().Frame1->font());
    // Scans one column from the top and returns the first row that differs from the background, or
    // -1 when the column is blank.
    auto firstMarkedRow = [&](int x) {
        for (int y = 0; y < frame.height(); ++y)
            if (frame.pixel(x, y) != background)
                return y;
        return -1;
    };
    // Column 2 lies left of the caption, which is taken to start at 8, so it meets the bare
    // border.
    const int border = firstMarkedRow(2);
    // Rules out a missing border (-1) and one in row 0, which would leave no room for text above
    // it.
    ASSERT_GT(border, 0);
    // Column width - 6 lies near the right end, so a border that bends or steps on the way is
    // caught.
    EXPECT_EQ(firstMarkedRow(frame.width() - 6), border) << "one straight top border";
    // Text of the caption both above and below the border's row.
    bool above = false, below = false;
    // The caption's end, from its measured width in the frame's own font.
    const int right = 8 + metrics.horizontalAdvance(f1().Frame1->title());
    // Limited to the caption's columns and one text height, which keeps the scan near the top of
    // the frame.
    for (int x = 8; x < right; ++x)
        for (int y = 0; y < metrics.height(); ++y)
            if (frame.pixel(x, y) != background) {
                // The border's own row counts for neither side, so the line alone cannot satisfy
                // the test.
                above = above || y < border;
                below = below || y > border;
            }
    EXPECT_TRUE(above && below);
}

} // namespace
