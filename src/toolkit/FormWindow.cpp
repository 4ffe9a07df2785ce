#include "toolkit/FormWindow.h"

#include "toolkit/Bureau.h"
#include "toolkit/Context.h"
#include "toolkit/Twips.h"
#include "toolkit/X11Fenetres.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

QFont fonts::comic(double points, bool bold)
{
    // Comic Neue stands in where Comic Sans MS is not installed.
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont fonts::defaut()
{
    // A narrow sans serif of the metrics the windows were laid out for.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);
    // Every property set, so that a control given this font inherits nothing from its parent.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void fonts::installDefault()
{
    QApplication::setFont(defaut());
}

FormWindow::FormWindow(Context &context, const QString &caption, int widthTw, int heightTw,
                       Placement placement, int leftTw, int topTw)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_context(context), m_placement(placement), m_designedTopLeft(tw::px(leftTw), tw::px(topTw))
{
    setWindowTitle(caption);
    setFixedSize(tw::px(widthTw), tw::px(heightTw));
}

void FormWindow::showForm()
{
    if (!m_placed) {
        m_placed = true;
        winId();
        x11::marquerFenetreOutil(this);
        setGeometry(premierePlace());
    }
    if (!isVisible()) {
        static quint64 shown = 0;
        m_shownAt = ++shown;
        bureau::garderAuDessus(this, m_context.forms.existing(1));
        show();
        bureau::focusPremierControle(this);
    }
    // Shown again, it may lie behind the main window that a press on the drawing raised.
    bureau::mettreDevant(this);
}

void FormWindow::hideForm()
{
    const bool active = isActiveWindow();
    hide();
    if (!active)
        return;
    FormWindow *last = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<FormWindow *>(w);
        if (form && form->isVisible() && (!last || form->m_shownAt > last->m_shownAt))
            last = form;
    }
    if (last)
        bureau::mettreDevant(last);
}

QRect FormWindow::premierePlace()
{
    // The frame, as the window manager will draw it, lies within the screen's available area;
    // the client area is what Qt places.
    const QMargins cadre = x11::cadrePrevu(this);
    const QPoint coin(cadre.left(), cadre.top());
    QScreen *screen = m_placement == Placement::Designed ? QGuiApplication::screenAt(m_designedTopLeft) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect frame(m_designedTopLeft - coin, size().grownBy(cadre));
    if (!screen)
        return QRect(m_designedTopLeft, size());
    if (m_placement == Placement::Centred)
        frame.moveCenter(screen->geometry().center());
    return QRect(bureau::dansLaZone(frame, screen->availableGeometry()).topLeft() + coin, size());
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The close box runs no handler: the dialog and its controls are dropped.
    event->accept();
    m_context.forms.discard(this);
}

QLabel *FormWindow::label(const QString &text, int l, int t, int w, int h, Qt::Alignment align)
{
    auto *widget = new QLabel(text, this);
    widget->setGeometry(tw::rect(l, t, w, h));
    widget->setWordWrap(true);
    widget->setAlignment(align | Qt::AlignTop);
    widget->setAutoFillBackground(true);
    return widget;
}

QPushButton *FormWindow::button(const QString &text, int l, int t, int w, int h)
{
    auto *widget = new QPushButton(text, this);
    widget->setGeometry(tw::rect(l, t, w, h));
    widget->setAutoDefault(false);
    return widget;
}

QRadioButton *FormWindow::option(const QString &text, int l, int t, int w, int h)
{
    auto *widget = new QRadioButton(text, this);
    widget->setGeometry(tw::rect(l, t, w, h));
    return widget;
}

QScrollBar *FormWindow::hscroll(int l, int t, int w, int h, int min, int max, int page, int value)
{
    auto *widget = new QScrollBar(Qt::Horizontal, this);
    widget->setGeometry(tw::rect(l, t, w, h));
    widget->setRange(min, max);
    widget->setSingleStep(1);
    widget->setPageStep(page);
    widget->setValue(value);
    widget->setContextMenuPolicy(Qt::NoContextMenu);  // the platform's scroll bars have none
    return widget;
}
