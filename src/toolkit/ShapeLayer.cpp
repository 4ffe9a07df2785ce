/*
 * Keeps a list of lines and rectangles and paints them in the order they were added, so a later
 * shape covers an earlier one. The add methods convert twips to pixels once, store the shape and
 * ask for a repaint; painting then works in pixels alone.
 */
#include "toolkit/ShapeLayer.h"

#include "toolkit/Twips.h"

#include <QPainter>

ShapeLayer::ShapeLayer(QWidget *parent) : QWidget(parent)
{
    // The layer spans the parent, so clicks must pass through it. Its size is the parent's at this
    // moment.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(QPoint(0, 0), parent->size()));
    lower();
}

void ShapeLayer::addLine(int x1, int y1, int x2, int y2, int width, QColor color, Qt::PenStyle style)
{
    // A dashed style is kept up to width 1; a dashed line of width 3 is stored as solid.
    m_shapes.push_back({false, {}, QPoint(tw::px(x1), tw::px(y1)), QPoint(tw::px(x2), tw::px(y2)),
                        width, color, Qt::transparent, width <= 1 ? style : Qt::SolidLine, 0});
    update();
}

void ShapeLayer::addRect(int left, int top, int width, int height, QColor outline, QColor fill,
                         int cornerRadiusPx)
{
    m_shapes.push_back({true, tw::rect(left, top, width, height), {}, {}, 1, outline, fill,
                        Qt::SolidLine, cornerRadiusPx});
    update();
}

void ShapeLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Shape &s : m_shapes) {
        if (s.isRect) {
            // A one-pixel outline drawn inside the rectangle, as the toolkit's shapes are.
            const QRect r = s.rect.adjusted(0, 0, -1, -1);
            // Alpha 0 switches the outline or the fill off.
            painter.setPen(s.outline.alpha() ? QPen(s.outline, 1) : QPen(Qt::NoPen));
            painter.setBrush(s.fill.alpha() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            if (s.radius > 0) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.drawRoundedRect(r, s.radius, s.radius);
                painter.setRenderHint(QPainter::Antialiasing, false);
            } else {
                painter.drawRect(r);
            }
        } else {
            QPen pen(s.outline, s.width, s.style);
            // A flat cap ends the line at its end points, where Qt's default square cap would
            // lengthen it by half its width.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(s.p1, s.p2);
        }
    }
}
