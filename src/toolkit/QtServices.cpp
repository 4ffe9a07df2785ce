#include "toolkit/QtServices.h"

#include "toolkit/Canvas.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cmath>

void QtMessageBox::showModal(const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information
                    : icon == Icon::Critical  ? QMessageBox::Critical
                                              : QMessageBox::NoIcon,
                    title.isEmpty() ? applicationTitle() : title, text, QMessageBox::Ok);
    box.exec();
}

std::optional<QString> QtFileDialog::chooseFile()
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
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
    QElapsedTimer clock;
    clock.start();
    if (!m_canvas || !m_canvas->presentPending()) {
        QCoreApplication::processEvents();
        return;
    }
    // A new picture is on screen: keep the program responsive until the next one may follow.
    // The wait sleeps in whole milliseconds and dispatches events for the rest of the frame.
    if (m_periodMs == 0)
        m_periodMs = framePeriodMs();
    const qint64 periodNs = qint64(m_periodMs * 1e6);
    for (qint64 leftNs = periodNs - clock.nsecsElapsed(); leftNs > 0; leftNs = periodNs - clock.nsecsElapsed()) {
        if (leftNs < 1000000) {
            QCoreApplication::processEvents();
            continue;
        }
        QEventLoop wait;
        QTimer::singleShot(int(leftNs / 1000000), Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec();
    }
    QCoreApplication::processEvents();
}
