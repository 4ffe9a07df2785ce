#pragma once
#include "toolkit/Services.h"

#include <QElapsedTimer>

class Canvas;
class QWidget;

// The services of a real run, over Qt's dialogs and event loop.

class QtMessageBox : public MessageBox
{
public:
    using MessageBox::MessageBox;
    // The window the boxes are kept above: the main window.
    void setOwner(QWidget *owner) { m_owner = owner; }

protected:
    void showModal(const QString &text, const QString &title, Icon icon) override;

private:
    QWidget *m_owner = nullptr;
};

class QtFileDialog : public FileDialog
{
public:
    using FileDialog::FileDialog;
    // The window the dialog is kept above: the main window.
    void setOwner(QWidget *owner) { m_owner = owner; }

protected:
    std::optional<QString> chooseFile() override;

private:
    QWidget *m_owner = nullptr;
};

// Paces the animations on a schedule, the same on every machine fast enough: each pump is due
// a fixed step after the previous one, and a pump with a changed picture to show is due one
// display period after the last picture shown. An early pump dispatches events until it is due,
// then presents the change (the dirty rectangle only) and returns. So every distinct picture
// is shown once, and the steps up to the next change are computed while it is on screen.
class QtEventPump : public EventPump
{
public:
    using EventPump::EventPump;
    void setCanvas(Canvas *canvas) { m_canvas = canvas; }
    // Milliseconds between two frames of the primary screen.
    static double framePeriodMs();
    // The time each pump is due after the previous one.
    static constexpr qint64 stepNs = 4000;

protected:
    void pumpEvents() override;

private:
    void dispatchUntil(qint64 dueNs);

    Canvas *m_canvas = nullptr;
    QElapsedTimer m_clock;
    qint64 m_periodNs = 0;
    qint64 m_dueNs = 0;          // when the last pump was due
    qint64 m_presentedNs = -1;   // when the last picture was shown, -1 before the first
};
