// The parallel zone and the inclined zone (45 degrees) on the vertical datum (4000, 1000)-(4000,
// 5000), 4000 twips long, in a shown main window with the production event pump, each against the
// same number of bare processEvents calls. A vertical datum keeps the parallel zone, which travels
// 3000 twips to either side, inside the drawing that the window shows.
#include "Mesures.h"
#include "app/Form1.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/ZoneOrientation.h"
#include "geometry/Geometrie.h"
#include "toolkit/Canvas.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/PictureLoader.h"
#include "toolkit/QtServices.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <functional>
#include <set>

namespace {

// The datum in twips, shared by the picture, the form's line and the replay away from the screen,
// so that all three describe the same segment.
const float x1 = 4000, y1 = 1000, x2 = 4000, y2 = 5000;

// Returns at once from each message, so that no wait for a person enters the timing.
class AnsweredMessages : public MessageBox
{
public:
    int shown = 0;
    void show(const QString &, const QString &, Icon) override { ++shown; }
};

// Counts, without pumping, the whole-pixel states the zone shows at the pumps of the same run:
// the first one, then every change.
class StateCounter : public EventPump
{
public:
    // Keeps a reference only: the zone must outlive the counter, and the sweep must move that same
    // object for its states to be seen.
    explicit StateCounter(const LineShape &zone) : m_zone(zone) {}
    long pumps = 0;
    // A state that comes back counts again here but not in distinct: the sequence A, B, A gives 3
    // here and 2 there.
    long inSequence = 0;
    std::set<std::array<int, 4>> distinct;

    void pump() override
    {
        const std::array<int, 4> s = state();
        // The increment happens whichever way the test goes. The first pump counts even if the
        // zone's state equals the zeros m_last starts with.
        if (pumps++ == 0 || s != m_last)
            ++inSequence;
        m_last = s;
        distinct.insert(s);
    }

private:
    std::array<int, 4> state() const
    {
        return {tw::px(m_zone.X1()), tw::px(m_zone.Y1()), tw::px(m_zone.X2()), tw::px(m_zone.Y2())};
    }
    const LineShape &m_zone;
    std::array<int, 4> m_last{};
};

// The total is never reset, so measure takes the difference between two readings.
class CountingPump : public QtEventPump
{
public:
    long pumps = 0;
    void pump() override
    {
        ++pumps;
        QtEventPump::pump();
    }
};

// The file lies in the caller's temporary directory and goes with it, so dir must live until the
// picture is loaded.
QString drawPicture(const QTemporaryDir &dir)
{
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    // Converted with the same tw::px as the states, so that the stroke lies where the form's line
    // is placed.
    painter.drawLine(QPoint(tw::px(x1), tw::px(y1)), QPoint(tw::px(x2), tw::px(y2)));
    // Ends the painting before the image is saved.
    painter.end();
    const QString file = dir.filePath(QStringLiteral("datum.png"));
    picture.save(file);
    return file;
}

void placeDatum(LineShape &l)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setVisible(true);
}

// One zone through its "Valider" on screen, then the same animation away from the screen.
void measure(const char *name, Form1 &form1, CountingPump &pump, const std::function<void()> &valider,
             const std::function<void(EventPump &, const LineShape &, LineShape &)> &offScreen)
{
    // Both counters run on from earlier activity, so only what is added during valider belongs to
    // this zone.
    const long pumpsBefore = pump.pumps;
    const long framesBefore = form1.arriereplan->framesPresented();
    QElapsedTimer clock;
    clock.start();
    // Has to return only when the animation is over, since the clock and both counters are read
    // straight after it.
    valider();
    const double run = clock.nsecsElapsed() / 1e9;
    const long frames = form1.arriereplan->framesPresented() - framesBefore;
    const long pumps = pump.pumps - pumpsBefore;

    // The loop is timed twice and averaged to even out noise; both passes come after the
    // animation, which gives the number of pumps.
    const double bareBefore = mesures::bareLoopSeconds(pumps);
    const double bareAfter = mesures::bareLoopSeconds(pumps);
    const double bare = (bareBefore + bareAfter) / 2;
    const double period = QtEventPump::framePeriodMs() / 1000.0;
    // Each picture is taken to cost one display period and the pumps themselves the bare time. For
    // example, 100 frames at 20 ms with a bare time of 0.1 s give 2.1 s, and a run of 2.2 s is
    // then +4.8 %.
    const double expected = frames * period + bare;

    LineShape datum(x1, y1, x2, y2, true, 2, LineShape::CopyPen, LineShape::Solid, Qt::black);
    // Starts on the datum and belongs to no form, so moving it in the replay presents nothing on
    // the canvas.
    LineShape zone(x1, y1, x2, y2, true, 25, LineShape::MaskNotPen, LineShape::Solid, Qt::red);
    StateCounter counter(zone);
    offScreen(counter, datum, zone);

    std::printf("%s: %ld pumps in %.3f s; frames presented %ld\n", name, pumps, run, frames);
    // The frames presented should equal the states in sequence, not the distinct ones, because a
    // state shown again needs a new picture. A difference is only marked in the output.
    std::printf("  zone in whole pixels: %ld states in sequence (%ld pumps counted), %zu distinct as a set%s\n",
                counter.inSequence, counter.pumps, counter.distinct.size(),
                counter.inSequence == frames ? "" : "  << frames presented differ");
    std::printf("  bare processEvents loop: %.3f s before, %.3f s after; frame period %.2f ms; "
                "frames x period + bare = %.3f s (run time %+.1f %%)\n",
                bareBefore, bareAfter, period * 1000, expected, 100.0 * (run - expected) / expected);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::installDefault();
    AnsweredMessages messages;
    CountingPump pump;
    QtFileDialog files;
    Context context(messages, pump, files, [] {});
    // The services exist before the context that holds the forms, so they are given the forms
    // afterwards.
    pump.attach(context.forms);
    files.attach(context.forms);
    Form1 &form1 = *context.forms.form1();
    pump.setCanvas(form1.arriereplan);

    QTemporaryDir dir;
    form1.arriereplan->setPicture(picture::load(drawPicture(dir)));
    form1.show();
    placeDatum(form1.Line2);
    mesures::settle(300);

    form1.setSpecCourante(QStringLiteral("Parallélisme"));
    context.forms.form5()->showForm();
    // Lets the newly shown form be painted now, so that its painting stays out of the first
    // measure.
    mesures::settle(300);
    measure("parallel zone", form1, pump, [&] { context.forms.form5()->Command3->click(); },
            [](EventPump &p, const LineShape &d, LineShape &z) {
                z.setX1(d.X1());
                z.setY1(d.Y1());
                z.setX2(d.X2());
                z.setY2(d.Y2());
                balayageParallele(p, d, z);
            });
    mesures::settle(300);

    context.forms.form6()->Text1->setText(QStringLiteral("45"));
    measure("inclined zone, 45 degrees", form1, pump, [&] { context.forms.form6()->Command1->click(); },
            [](EventPump &p, const LineShape &d, LineShape &z) {
                // The angle must agree with the 45 typed above, or the replay would count the
                // states of another sweep than the one shown.
                balayageIncline(p, d, z, geometrie::angleInclinaison(45));
            });
    std::printf("manual check shown: %s; messages answered: %d\n", context.forms.shown(8) ? "yes" : "no",
                messages.shown);
    // The figures are there to be read: no difference changes the exit status.
    return 0;
}
