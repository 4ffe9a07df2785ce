// The whole flatness sweep of the face (1200, 3000)-(6000, 1800) in a shown main window with the
// production event pump, against the same number of bare processEvents calls.
#include "Mesures.h"
#include "app/Form1.h"
#include "construction/Balayage.h"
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
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

constexpr long steps = mesures::pasBalayage;

// The instructions are answered at once, so that only the sweep is timed.
class AnsweredMessages : public MessageBox
{
public:
    using MessageBox::MessageBox;
    int shown = 0;

protected:
    void showModal(const QString &, const QString &, Icon) override { ++shown; }
};

// Counts, without pumping, the whole-pixel states a band goes through in the same sweep.
class StateCounter : public EventPump
{
public:
    StateCounter(LoopNesting &nesting, const LineShape &band)
        : EventPump(nesting), m_band(band), m_last(state())
    {
        states.insert(m_last);
    }
    long changes = 0;
    std::set<std::array<int, 4>> states;

protected:
    void pumpEvents() override
    {
        const std::array<int, 4> s = state();
        if (s != m_last) {
            ++changes;
            m_last = s;
            states.insert(s);
        }
    }

private:
    std::array<int, 4> state() const
    {
        return {tw::px(m_band.X1()), tw::px(m_band.Y1()), tw::px(m_band.X2()), tw::px(m_band.Y2())};
    }
    const LineShape &m_band;
    std::array<int, 4> m_last;
};

// Counts the pumps the production pump is asked for.
class CountingPump : public QtEventPump
{
public:
    using QtEventPump::QtEventPump;
    long pumps = 0;

protected:
    void pumpEvents() override
    {
        ++pumps;
        QtEventPump::pumpEvents();
    }
};

// A part drawing of sorts: white paper and the face as a black stroke.
QString drawPicture(const QTemporaryDir &dir)
{
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPoint(tw::px(1200), tw::px(3000)), QPoint(tw::px(6000), tw::px(1800)));
    painter.end();
    const QString file = dir.filePath(QStringLiteral("face.png"));
    picture.save(file);
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::installDefault();
    LoopNesting nesting;
    AnsweredMessages messages(nesting);
    CountingPump pump(nesting);
    QtFileDialog files(nesting);
    Context context(messages, pump, files, [] {});
    Form1 &form1 = *context.forms.form1();
    pump.setCanvas(form1.arriereplan);

    QTemporaryDir dir;
    form1.arriereplan->setPicture(picture::load(drawPicture(dir)));
    form1.show();
    mesures::settle(300);

    const double bareBefore = mesures::bareLoopSeconds(steps);
    form1.choisirPlaneite();
    form1.traiterClicDessin(Qt::LeftButton, Qt::NoModifier, 1200, 3000);
    const long framesBefore = form1.arriereplan->framesPresented();
    QElapsedTimer clock;
    clock.start();
    form1.traiterClicDessin(Qt::LeftButton, Qt::NoModifier, 6000, 1800);
    const double sweep = clock.nsecsElapsed() / 1e9;
    const long frames = form1.arriereplan->framesPresented() - framesBefore;

    const double bareAfter = mesures::bareLoopSeconds(steps);
    const double bare = (bareBefore + bareAfter) / 2;
    const double period = QtEventPump::framePeriodMs() / 1000.0;
    const double expected = frames * period + bare;

    // The same sweep again, away from the screen, to count the pictures it should show.
    LineShape face(1200, 3000, 6000, 1800, true, 2, LineShape::CopyPen, LineShape::Solid, Qt::black);
    LineShape band(1200, 3000, 6000, 1800, true, 25, LineShape::MaskNotPen, LineShape::Solid, Qt::red);
    StateCounter counter(nesting, band);
    balayageForme(counter, std::atan(geometrie::pente(1200, 3000, 6000, 1800)),
                  {{band, ReferenceBalayage::ligne(face)}});

    std::printf("flatness sweep: %ld steps, %ld pumps in %.3f s; frames presented %ld\n", steps, pump.pumps,
                sweep, frames);
    std::printf("band in whole pixels: %ld changes of state, %zu distinct states\n", counter.changes,
                counter.states.size());
    std::printf("bare processEvents loop: %.3f s before, %.3f s after; frame period %.2f ms; "
                "frames x period + bare = %.3f s (run time %+.1f %%)\n",
                bareBefore, bareAfter, period * 1000, expected, 100.0 * (sweep - expected) / expected);
    std::printf("manual check shown: %s; messages answered: %d\n", context.forms.shown(7) ? "yes" : "no",
                messages.shown);
    return 0;
}
