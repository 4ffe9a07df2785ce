// How the production pump paces an animation: a line end moved by 0.001 twip per step, one pump
// per step, against the same number of bare processEvents calls.
#include "Mesures.h"
#include "app/Form1.h"
#include "toolkit/Canvas.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/QtServices.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Used by the animation, the idle loop and both bare loops, so that their times can be compared
// directly.
constexpr long steps = mesures::pasBalayage;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::installDefault();
    LoopNesting nesting;
    QtMessageBox messages(nesting);
    QtEventPump pump(nesting);
    QtFileDialog files(nesting);
    Context context(messages, pump, files, [] {});
    Form1 &form1 = *context.forms.form1();
    pump.setCanvas(form1.arriereplan);

    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    form1.arriereplan->setPicture(picture);
    form1.show();
    mesures::settle(300);

    LineShape &line = form1.Line3;
    line.setX1(1200);
    line.setY1(3000);
    line.setX2(3000);
    line.setY2(2000);
    line.setVisible(true);
    // Passes the line's first appearance through the pump before the frames are counted.
    pump.pump();

    // (a) 1,125 twips along a slope of -0.5, by steps of 0.001 twip.
    const double slope = std::atan(-0.5);
    // Each position is computed from this start in double, never by adding to the last one. Near
    // 3000 a float moves by steps of about 0.000244, so an increment of 0.000894 would be rounded
    // to 0.000977 each time, and the end would drift by 9 %.
    const double x0 = line.X2(), y0 = line.Y2();
    // Holds the starting state already, which is why one is taken off the size when it is printed.
    // The end moves steadily right and up, so no state comes back and the distinct states equal
    // the changes.
    std::set<std::pair<int, int>> states{{tw::px(line.X2()), tw::px(line.Y2())}};
    const long framesBefore = form1.arriereplan->framesPresented();
    QElapsedTimer clock;
    clock.start();
    for (long i = 1; i <= steps; ++i) {
        // The distance travelled so far in twips: step 1 gives 0.001 and step 1000 gives 1.
        const double d = i / 1000.0;
        line.setX2(float(x0 + std::cos(slope) * d));
        line.setY2(float(y0 + std::sin(slope) * d));
        states.insert({tw::px(line.X2()), tw::px(line.Y2())});
        pump.pump();
    }
    const double animated = clock.nsecsElapsed() / 1e9;
    const long frames = form1.arriereplan->framesPresented() - framesBefore;
    const double bare = mesures::bareLoopSeconds(steps);
    const double period = QtEventPump::framePeriodMs() / 1000.0;
    // One display period for each picture, plus the cost of processing events at every step.
    const double expected = frames * period + bare;
    std::printf("moving line: %ld steps in %.3f s; frames presented %ld; distinct pixel states %zu\n",
                steps, animated, frames, states.size() - 1);
    std::printf("bare processEvents loop: %.3f s; frame period %.2f ms; frames x period + bare = %.3f s "
                "(run time %+.1f %%)\n",
                bare, period * 1000, expected, 100.0 * (animated - expected) / expected);

    // (b) Pumps that change nothing on screen.
    clock.restart();
    // The line stays where the sweep left it, so the ratio to the bare loop shows what the pump
    // adds to a call: 0.6 s against 0.5 s prints x1.20.
    for (long i = 0; i < steps; ++i)
        pump.pump();
    const double idle = clock.nsecsElapsed() / 1e9;
    // Timed again right after the idle loop, so that both are taken under like conditions.
    const double bare2 = mesures::bareLoopSeconds(steps);
    std::printf("pump with nothing changed: %.3f s against bare processEvents %.3f s (x%.2f)\n", idle,
                bare2, idle / bare2);
    return 0;
}
