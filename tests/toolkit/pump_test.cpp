#include "toolkit/Canvas.h"
#include "toolkit/QtServices.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

// A picture waiting for its turn is not shown by the idle event loop in the middle of the pump's
// wait: it is shown once, when its period has come.
TEST(QtEventPumpTest, TheDrawingWaitsForThePumpThatSchedulesIt)
{
    LoopNesting nesting;
    QtEventPump pump(nesting);
    Canvas canvas(nullptr, QSize(60, 40));
    canvas.resize(60, 40);
    canvas.show();
    LineShape line(0, 300, 900, 300, true, 3, LineShape::CopyPen, LineShape::Solid, Qt::red);
    canvas.addLine(&line);
    pump.setCanvas(&canvas);
    pump.pump();  // the first picture, at once
    const long shown = canvas.framesPresented();

    line.setY1(450);
    line.setY2(450);  // the next picture is due a display period after the first
    long seenDuringTheWait = -1;
    QTimer::singleShot(4, &canvas, [&] { seenDuringTheWait = canvas.framesPresented(); });
    pump.pump();
    ASSERT_GE(seenDuringTheWait, 0) << "the pump waited for the picture's period, dispatching events";
    EXPECT_EQ(seenDuringTheWait, shown) << "nothing presented before its time";
    EXPECT_EQ(canvas.framesPresented(), shown + 1);
}

} // namespace
