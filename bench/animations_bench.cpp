// Every animation of the program through its own handlers, in a shown main window with the
// production pump: the flatness and cylindricity sweeps, the parallel zone and the inclined zone
// on a 4000-twip datum. Each is held against its schedule's own total (from its pumps and the
// pictures it presented) and against a bare loop of as many processEvents calls.
#include "Mesures.h"
#include "app/Form1.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <functional>

namespace {

// One line of the printed table. measure fills it by position, so the order of the fields must
// match its initialiser.
struct Row
{
    const char *name;
    long pumps;
    // Wall-clock time of the run, the time scheduleSeconds works out for its pumps, and the time
    // of a bare loop of as many calls.
    double seconds, schedule, bare;
    long frames, states;
};

// A drawing of white paper with a few black strokes, the size of the design drawing.
QImage paper()
{
    QImage picture(569, 377, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(80, 200, 400, 120);
    painter.drawLine(266, 60, 266, 330);
    return picture;
}

// Sets the datum directly instead of by clicks, in the preparation that is not timed, so that both
// zone runs start from the same coordinates.
void placeDatum(LineShape &l, float x1, float y1, float x2, float y2)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setVisible(true);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::installDefault();
    // The three services are built on this one object, so it is declared first and destroyed last.
    LoopNesting nesting;
    mesures::AnsweredMessages messages(nesting);
    mesures::ChosenFile files(nesting);
    mesures::MeasuredPump pump(nesting);
    Context context(messages, pump, files, [] {});
    Form1 &form1 = *context.forms.form1();
    // Must come before the first start(), which records the state of these four lines as the one
    // to compare with.
    pump.watch(*form1.arriereplan, {&form1.Line2, &form1.Line3, &form1.Line4, &form1.Line7});

    form1.arriereplan->setPicture(paper());
    form1.show();
    mesures::settle(300);

    std::vector<Row> rows;
    // Prepares, lets the window settle, then times run alone. The clock is read as soon as run
    // returns, so the handler has to finish its animation before returning.
    auto measure = [&](const char *name, const std::function<void()> &before, const std::function<void()> &run) {
        before();
        mesures::settle(200);
        const long frames0 = form1.arriereplan->framesPresented();
        // Called after the preparation, so that placing or clearing lines does not count as a
        // change of state.
        pump.start();
        QElapsedTimer clock;
        clock.start();
        run();
        const double seconds = clock.nsecsElapsed() / 1e9;
        // With a step of 1 ms and a period of 10 ms, two pumps that both present give a schedule
        // of 11 ms: the second is due at 2 ms but waits for 1 + 10. The zero is the bare time,
        // filled in below.
        Row row{name, long(pump.presented.size()), seconds, mesures::scheduleSeconds(pump.presented), 0,
                form1.arriereplan->framesPresented() - frames0, pump.changes};
        // Runs last because the number of pumps is known only once the animation is over.
        row.bare = mesures::bareLoopSeconds(row.pumps);
        rows.push_back(row);
        mesures::settle(200);
    };
    auto press = [&](float x, float y) { form1.traiterClicDessin(Qt::LeftButton, Qt::NoModifier, x, y); };

    // The first click only sets one end of the face; the second starts the sweep, so it alone is
    // timed.
    measure("flatness sweep", [&] {
        form1.choisirPlaneite();
        press(1200, 3000);
    }, [&] { press(6000, 1800); });

    measure("cylindricity sweep", [&] {
        form1.choisirCylindricite();
        press(1200, 1500);
        press(6000, 1500);
    }, [&] { press(3600, 2400); });

    measure("parallel zone", [&] {
        form1.effacerConstruction();
        form1.setSpecCourante(QStringLiteral("Parallélisme"));
        placeDatum(form1.Line2, 4000, 1000, 4000, 5000);
    }, [&] { context.forms.form5()->Command3->click(); });

    measure("inclined zone, 4000 twips", [&] {
        form1.effacerConstruction();
        placeDatum(form1.Line2, 4000, 1000, 4000, 5000);
        context.forms.form6()->Text1->setText(QStringLiteral("45"));
    }, [&] { context.forms.form6()->Command1->click(); });

    std::printf("frame period %.2f ms, step %.0f us\n\n", QtEventPump::framePeriodMs(), QtEventPump::stepNs / 1e3);
    std::printf("| animation | pumps | run time | schedule | run vs schedule | bare loop | frames presented | changes of state | repaints/s |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    bool ok = true;
    for (const Row &r : rows) {
        // Signed: 2.05 s against a schedule of 2.00 s gives +2.5 %. A run without pumps has a
        // schedule of zero, which gives no finite percentage and so fails the test below.
        const double off = 100.0 * (r.seconds - r.schedule) / r.schedule;
        std::printf("| %s | %ld | %.3f s | %.3f s | %+.1f %% | %.3f s | %ld | %ld | %.1f |\n", r.name, r.pumps,
                    r.seconds, r.schedule, off, r.bare, r.frames, r.states, r.frames / r.seconds);
        // Too fast counts as off schedule just as too slow does, and one failing row settles the
        // result for the whole table.
        ok = ok && std::abs(off) <= 5 && r.frames == r.states;
    }
    std::printf("\n%s\n", ok ? "every animation within 5 % of its schedule, one frame per state"
                             : "some animation is off its schedule or its states");
    return ok ? 0 : 1;
}
