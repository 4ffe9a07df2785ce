/*
 * Windows are created on first request and deleted in two steps. Discarding one empties its slot,
 * hides it and parks it for a zero timer. If a nested loop is still running when that fires, the
 * parked windows stay until the outermost loop returns and schedules another flush.
 */
#include "toolkit/Forms.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

Forms::Forms(Context &context, LoopNesting &nesting) : m_context(context), m_nesting(nesting)
{
    m_nesting.setOnOutermostReturn([this] {
        if (!m_parked.empty())
            scheduleFlush();
    });
}

Forms::~Forms()
{
    // The callback captures this, so it is unhooked before the members go.
    m_nesting.setOnOutermostReturn(nullptr);
    for (QWidget *parked : m_parked)
        delete parked;
    // Form1 last: the dialogs may still point at its lines while they go.
    for (int n = 11; n >= 1; --n) {
        delete m_windows[n];
        m_windows[n] = nullptr;
    }
}

QWidget *Forms::obtain(int n)
{
    if (!m_windows[n])
        m_windows[n] = create(n);
    return m_windows[n];
}

bool Forms::shown(int n) const
{
    return m_windows.at(n) && m_windows.at(n)->isVisible();
}

void Forms::discard(QWidget *window)
{
    auto it = std::find(m_windows.begin(), m_windows.end(), window);
    if (it == m_windows.end())
        return;
    *it = nullptr;
    window->hide();
    m_parked.push_back(window);
    scheduleFlush();
}

void Forms::scheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, [this] { flushParked(); });
}

void Forms::flushParked()
{
    m_flushScheduled = false;
    if (m_nesting.depth() > 0)
        return;  // scheduled again when the outermost loop returns
    // Swapped out first: a destructor that discards another window then appends to m_parked, not
    // to the vector being walked.
    std::vector<QWidget *> parked;
    parked.swap(m_parked);
    for (QWidget *window : parked)
        delete window;
}
