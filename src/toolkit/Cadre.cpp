/*
 * Paints the group box without calling the base class, placing border and caption by the current
 * font's height.
 */
#include "toolkit/Cadre.h"

#include <QPainter>

Cadre::Cadre(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

int Cadre::borderRow() const
{
    return fontMetrics().height() / 2;
}

void Cadre::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    // An etched border: a dark line with a light one beside it.
    const QRect border = rect().adjusted(0, borderRow(), -2, -2);
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(pal.color(QPalette::Light));
    // The outline reaches one pixel past the rectangle's size: in a frame 100 wide, dark falls on
    // column 98, light on 99, the last.
    painter.drawRect(border.translated(1, 1));

    const QFontMetrics metrics = fontMetrics();
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Erases both border lines behind the caption, so it must follow them and precede the text.
    painter.fillRect(caption, pal.color(QPalette::Window));
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}
