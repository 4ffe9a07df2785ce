#include "toolkit/QtServices.h"

#include "toolkit/Bureau.h"
#include "toolkit/Canvas.h"
#include "toolkit/ListeFichiers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

void QtMessageBox::showModal(const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information
                    : icon == Icon::Critical  ? QMessageBox::Critical
                                              : QMessageBox::NoIcon,
                    title.isEmpty() ? applicationTitle() : title, text, QMessageBox::Ok);
    bureau::preparerBoiteModale(&box, m_owner);
    // The style's mark on OK is none of the program's.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

std::optional<QString> QtFileDialog::chooseFile()
{
    QFileDialog dialog;
    fichiers::preparerDialogue(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    bureau::preparerBoiteModale(&dialog, m_owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

double QtEventPump::framePeriodMs()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    return 1000.0 / (rate >= 20.0 && rate <= 500.0 ? rate : 60.0);
}

void QtEventPump::pumpEvents()
{
    if (!m_clock.isValid()) {
        m_clock.start();
        m_periodNs = qint64(framePeriodMs() * 1e6);
    }
    const qint64 now = m_clock.nsecsElapsed();
    // After a pause (a message box, a long handler) the schedule starts again from now rather
    // than rushing through the steps it missed.
    qint64 due = std::max(m_dueNs + stepNs, now - m_periodNs);
    const bool change = m_canvas && m_canvas->changePending();
    if (change && m_presentedNs >= 0)
        due = std::max(due, m_presentedNs + m_periodNs);
    const qint64 presentedBefore = m_presentedNs;
    dispatchUntil(due);
    m_dueNs = std::max(m_dueNs, due);  // a nested animation may have pumped in the meantime
    if (!change || m_presentedNs != presentedBefore) {
        QCoreApplication::processEvents();
        return;
    }
    const qint64 presenting = m_clock.nsecsElapsed();
    if (m_canvas->presentPending())
        m_presentedNs = presenting;
}

// Sleeps in whole milliseconds while the wait is long, and dispatches events all along; the
// drawing waits for this pump to present it.
void QtEventPump::dispatchUntil(qint64 dueNs)
{
    struct Hold
    {
        Canvas *canvas;
        bool was;
        explicit Hold(Canvas *c) : canvas(c), was(c && c->held())
        {
            if (canvas)
                canvas->setHeld(true);
        }
        ~Hold()
        {
            if (canvas)
                canvas->setHeld(was);
        }
    } hold(m_canvas);
    for (qint64 left = dueNs - m_clock.nsecsElapsed(); left > 0; left = dueNs - m_clock.nsecsElapsed()) {
        if (left < 2000000) {
            QCoreApplication::processEvents();
            continue;
        }
        QEventLoop wait;
        QTimer::singleShot(int(left / 1000000) - 1, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec();
    }
}
