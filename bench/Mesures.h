#pragma once
// What the benchmarks share: services that answer at once, the production pump with a record
// of what it presented, and the measures the animations are held against.
#include "toolkit/Canvas.h"
#include "toolkit/QtServices.h"
#include "toolkit/Services.h"
#include "toolkit/Twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace mesures {

// The process's peak resident set so far, in MiB, from the kernel's own count.
inline double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Seconds taken by that many bare processEvents calls.
inline double bareLoopSeconds(long count)
{
    QElapsedTimer clock;
    clock.start();
    for (long i = 0; i < count; ++i)
        QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e9;
}

// Lets a window that was just shown settle on screen before anything is timed.
inline void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents();
}

// Instructions answered at once, so that only the animations are timed.
class AnsweredMessages : public MessageBox
{
public:
    using MessageBox::MessageBox;
    bool print = false;
    int shown = 0;

protected:
    void showModal(const QString &text, const QString &, Icon) override
    {
        ++shown;
        if (print)
            std::printf("message: %s\n", qPrintable(text));
    }
};

class ChosenFile : public FileDialog
{
public:
    using FileDialog::FileDialog;
    QString file;

protected:
    std::optional<QString> chooseFile() override { return file; }
};

// The production pump, noting at each pump whether it presented a picture, and how many
// different pictures (whole-pixel states of the lines) the drawing went through in sequence.
class MeasuredPump : public QtEventPump
{
public:
    using QtEventPump::QtEventPump;

    // The drawing it presents, and the lines whose states it counts.
    void watch(Canvas &canvas, std::vector<const LineShape *> lines)
    {
        m_canvas = &canvas;
        m_lines = std::move(lines);
        setCanvas(&canvas);
    }

    std::vector<bool> presented;  // one per pump since the last start()
    long changes = 0;             // of the lines' whole-pixel state since the last start()

    void start()
    {
        presented.clear();
        m_last = state();
        changes = 0;
    }

protected:
    void pumpEvents() override
    {
        const long before = m_canvas ? m_canvas->framesPresented() : 0;
        QtEventPump::pumpEvents();
        presented.push_back(m_canvas && m_canvas->framesPresented() > before);
        const auto now = state();
        if (now != m_last) {
            ++changes;
            m_last = now;
        }
    }

private:
    using State = std::vector<std::array<int, 6>>;
    State state() const
    {
        State s;
        for (const LineShape *l : m_lines)
            s.push_back({l->Visible() ? 1 : 0, l->Visible() ? l->BorderWidth() : 0, tw::px(l->X1()),
                         tw::px(l->Y1()), tw::px(l->X2()), tw::px(l->Y2())});
        return s;
    }
    Canvas *m_canvas = nullptr;
    std::vector<const LineShape *> m_lines;
    State m_last;
};

// The schedule's own total for the pumps of a run: each pump due a step after the previous one,
// a pump that presented a picture due one display period after the previous picture.
inline double scheduleSeconds(const std::vector<bool> &presented)
{
    const double step = QtEventPump::stepNs / 1e9;
    const double period = QtEventPump::framePeriodMs() / 1000.0;
    double t = 0, last = -1;
    for (bool picture : presented) {
        t += step;
        if (picture) {
            if (last >= 0 && t < last + period)
                t = last + period;
            last = t;
        }
    }
    return t;
}

} // namespace mesures
