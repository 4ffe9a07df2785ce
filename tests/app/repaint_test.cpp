// What reaches the screen when the program changes the drawing outside any animation: the real
// event loop presents the change once it goes idle, repainting the line's old place and its new
// one, in one frame.
#include "support/Harness.h"

#include "toolkit/Canvas.h"
#include "verification/Form7.h"

#include <QAction>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

struct RepaintCase
{
    const char *name;
    std::function<void(Program &)> action;
    float x1 = 1502;  // the zone's end 1, where a step of 5 twips crosses a whole pixel
    friend void PrintTo(const RepaintCase &c, std::ostream *os) { *os << c.name; }
};

Form7 &form7(Program &p) { return *p.context.forms.form7(); }

class Repaint : public ProgramTest, public ::testing::WithParamInterface<RepaintCase>
{
protected:
    // Runs the real event loop (which goes idle between events) until a frame is presented, or
    // a second has passed, then a little longer to see that no second frame follows.
    void runEventLoopUntilAFrame(long before)
    {
        Canvas *canvas = f1().arriereplan;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (canvas->framesPresented() > before)
                loop.quit();
        });
        poll.start(1);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
    }
};

TEST_P(Repaint, EachChangeReachesTheScreenInOneFrame)
{
    // White paper; the zone and the second band visible, as after a cylindricity, on ends whose
    // every step of Form7 crosses a whole pixel.
    QImage paper(569, 377, QImage::Format_RGB32);
    paper.fill(Qt::white);
    f1().arriereplan->setPicture(paper);
    f1().Line3.setX1(GetParam().x1);
    f1().Line3.setY1(1502);
    f1().Line3.setX2(4502);
    f1().Line3.setY2(1502);
    f1().Line3.setVisible(true);
    f1().Line4.setX1(1502);
    f1().Line4.setY1(3002);
    f1().Line4.setX2(4502);
    f1().Line4.setY2(3002);
    f1().Line4.setVisible(true);
    f1().setSpecCourante(QStringLiteral("Cylindricité"));
    runEventLoopUntilAFrame(f1().arriereplan->framesPresented());

    const QImage before = f1().arriereplan->grab().toImage();
    const long frames = f1().arriereplan->framesPresented();
    GetParam().action(p());
    runEventLoopUntilAFrame(frames);

    EXPECT_EQ(f1().arriereplan->framesPresented(), frames + 1);
    const QImage shown = f1().arriereplan->grab().toImage();
    EXPECT_NE(shown, before) << "the change is on screen";
    EXPECT_EQ(shown, f1().arriereplan->composedAfresh().convertToFormat(shown.format()))
        << "no trail of the old place, nothing missing at the new one";
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Repaint,
    ::testing::Values(
        RepaintCase{"move_a_line_away", [](Program &p) {
                        p.form1().Line3.setY1(4502);
                        p.form1().Line3.setY2(4502);
                    }},
        RepaintCase{"up", [](Program &p) { form7(p).Command5->click(); }},
        RepaintCase{"down", [](Program &p) { form7(p).Command6->click(); }},
        RepaintCase{"left", [](Program &p) { form7(p).Command1->click(); }},
        RepaintCase{"right", [](Program &p) { form7(p).Command2->click(); }},
        RepaintCase{"turn_minus", [](Program &p) { form7(p).Command3->click(); }, 1508},
        RepaintCase{"turn_plus", [](Program &p) { form7(p).Command4->click(); }, 1507},
        RepaintCase{"diameter_minus", [](Program &p) { form7(p).Command8->click(); }},
        RepaintCase{"diameter_plus", [](Program &p) { form7(p).Command7->click(); }},
        RepaintCase{"effacer", [](Program &p) { p.form1().efface->trigger(); }},
        RepaintCase{"zone_width", [](Program &p) { p.form1().VScroll1->setValue(60); }}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
