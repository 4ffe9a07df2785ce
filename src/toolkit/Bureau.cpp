#include "toolkit/Bureau.h"

#include "toolkit/X11Fenetres.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Keeps a modal box above its owner and within its screen, and restores it as soon as it is
// known to be minimised.
class GardeBoite : public QObject
{
public:
    GardeBoite(QWidget *box, const QWidget *owner) : QObject(box), m_box(box), m_owner(owner) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box->windowHandle() && event->type() == QEvent::Show) {
            // The native window's show, just before it maps: Qt has placed the box by now,
            // centred on the active window, and the transient parent would have moved it.
            bureau::garderAuDessus(m_box, m_owner);
            bureau::garderDansLEcran(m_box);
        } else if (watched == m_box && event->type() == QEvent::WindowStateChange &&
                   (m_box->windowState() & Qt::WindowMinimized)) {
            // Not from inside the state change itself: the window system is still reporting it.
            QTimer::singleShot(0, m_box, [box = m_box] {
                if (!box->isVisible() || !(box->windowState() & Qt::WindowMinimized))
                    return;
                box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
                box->show();
                bureau::mettreDevant(box);
            });
        }
        return false;
    }

private:
    QWidget *m_box;
    QPointer<const QWidget> m_owner;
};

} // namespace

QRect bureau::dansLaZone(const QRect &frame, const QRect &zone)
{
    QRect moved = frame;
    moved.moveRight(std::min(moved.right(), zone.right()));
    moved.moveBottom(std::min(moved.bottom(), zone.bottom()));
    moved.moveLeft(std::max(moved.left(), zone.left()));
    moved.moveTop(std::max(moved.top(), zone.top()));
    return moved;
}

void bureau::montrerPrincipale(QWidget *principale)
{
    // Before the first show a window's position is its frame's, which the manager respects.
    if (const QScreen *screen = principale->screen())
        principale->move(screen->availableGeometry().topLeft());
    principale->show();
}

void bureau::garderDansLEcran(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins cadre = x11::cadrePrevu(window);
    const QPoint coin(cadre.left(), cadre.top());
    const QRect frame(window->geometry().topLeft() - coin, window->size().grownBy(cadre));
    const QRect dedans = dansLaZone(frame, screen->availableGeometry());
    if (dedans != frame)
        window->setGeometry(QRect(dedans.topLeft() + coin, window->size()));
}

void bureau::garderAuDessus(QWidget *window, const QWidget *owner)
{
    if (!owner || !owner->windowHandle())
        return;
    window->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void bureau::preparerBoiteModale(QWidget *box, const QWidget *owner)
{
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box->winId();
    x11::marquerBoiteModale(box);
    auto *garde = new GardeBoite(box, owner);
    box->installEventFilter(garde);
    box->windowHandle()->installEventFilter(garde);
}

void bureau::mettreDevant(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

void bureau::focusPremierControle(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->selectAll();
        return;
    }
}
