#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

// What the benchmarks measure their animations against.
namespace mesures {

inline constexpr long pasBalayage = 1125000;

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

} // namespace mesures
