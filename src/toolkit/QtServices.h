#pragma once
#include "toolkit/Services.h"

#include <QElapsedTimer>

class Canvas;
class Forms;

// The services of a real run, over Qt's dialogs and event loop. Each is attached to the window
// registry once it exists, so that windows closed inside them are not deleted under a handler.

class QtMessageBox : public MessageBox
{
public:
    void attach(Forms &forms) { m_forms = &forms; }
    void show(const QString &text, const QString &title, Icon icon) override;

private:
    Forms *m_forms = nullptr;
};

class QtFileDialog : public FileDialog
{
public:
    void attach(Forms &forms) { m_forms = &forms; }
    std::optional<QString> openFileName() override;

private:
    Forms *m_forms = nullptr;
};

// Presents a changed drawing at the display's pace: when a pump finds that what is on screen has
// changed, it repaints the changed rectangle and then goes on dispatching events until the next
// frame is due; when nothing visible changed it dispatches what is pending and returns at once.
class QtEventPump : public EventPump
{
public:
    void attach(Forms &forms) { m_forms = &forms; }
    void setCanvas(Canvas *canvas) { m_canvas = canvas; }
    void pump() override;
    // Milliseconds between two frames of the primary screen.
    static double framePeriodMs();

private:
    Forms *m_forms = nullptr;
    Canvas *m_canvas = nullptr;
    double m_periodMs = 0;
};
