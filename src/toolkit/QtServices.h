#pragma once
#include "toolkit/Services.h"

#include <QElapsedTimer>

class Canvas;

// The services of a real run, over Qt's dialogs and event loop.

class QtMessageBox : public MessageBox
{
public:
    using MessageBox::MessageBox;

protected:
    void showModal(const QString &text, const QString &title, Icon icon) override;
};

class QtFileDialog : public FileDialog
{
public:
    using FileDialog::FileDialog;

protected:
    std::optional<QString> chooseFile() override;
};

// Presents a changed drawing at the display's pace: when a pump finds that what is on screen has
// changed, it repaints the changed rectangle and then goes on dispatching events until the next
// frame is due; when nothing visible changed it dispatches what is pending and returns at once.
class QtEventPump : public EventPump
{
public:
    using EventPump::EventPump;
    void setCanvas(Canvas *canvas) { m_canvas = canvas; }
    // Milliseconds between two frames of the primary screen.
    static double framePeriodMs();

protected:
    void pumpEvents() override;

private:
    Canvas *m_canvas = nullptr;
    double m_periodMs = 0;
};
