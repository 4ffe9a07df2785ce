#include "toolkit/Canvas.h"

#include "toolkit/Twips.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <bit>
#include <utility>

namespace {
// Qt hands fills of 96 rows or more to its thread pool; waking it costs far more than the fill.
constexpr int bandRows = 95;
}

Canvas::Canvas(QWidget *parent, QSize designDrawingSize)
    : QWidget(parent), m_designDrawingSize(designDrawingSize)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // Changes made outside an animation reach the screen when the event loop goes idle.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { presentPending(); });
}

void Canvas::addLine(LineShape *line)
{
    line->setObserver(this, int(m_items.size()));
    Item item;
    item.line = line;
    item.drawn = stateOf(*line);
    m_items.push_back(item);
    markDirty(item.drawn.bounds());
}

CanvasLabel *Canvas::addLabel(CanvasLabel label)
{
    m_labels.push_back(std::make_unique<CanvasLabel>(std::move(label)));
    Item item;
    item.label = m_labels.back().get();
    m_items.push_back(item);
    markDirty(item.label->rect);
    return item.label;
}

void Canvas::setLabelText(CanvasLabel *label, const QString &text)
{
    if (label->text == text)
        return;
    label->text = text;
    markDirty(label->rect);
}

void Canvas::setPicture(QImage picture)
{
    // Transparent pixels show the window behind them, as through a picture control. Composed in
    // the picture's own memory where its format allows, so that a large picture is held once.
    if (picture.hasAlphaChannel()) {
        const QColor paper = palette().color(QPalette::Window);
        if (picture.colorCount() > 0) {
            QList<QRgb> colours = picture.colorTable();
            for (QRgb &c : colours) {
                const int a = qAlpha(c);
                const auto over = [a](int ink, int back) { return (ink * a + back * (255 - a) + 127) / 255; };
                c = qRgb(over(qRed(c), paper.red()), over(qGreen(c), paper.green()), over(qBlue(c), paper.blue()));
            }
            picture.setColorTable(colours);
        } else {
            picture.convertTo(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&picture);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            painter.fillRect(picture.rect(), paper);
            painter.end();
            picture.reinterpretAsFormat(QImage::Format_RGB32);  // every pixel is opaque now
        }
    }
    picture.convertTo(QImage::Format_RGB32);
    m_picture = std::move(picture);
    m_picture.setDevicePixelRatio(1.0);
    markDirty(rect());
}

QSize Canvas::drawingSize() const
{
    return m_picture.isNull() ? m_designDrawingSize : m_picture.size();
}

void Canvas::lineChanged(const LineShape &line)
{
    m_touched |= quint64(1) << line.observerTag();
}

Canvas::LineState Canvas::stateOf(const LineShape &line)
{
    LineState s;
    s.visible = line.Visible();
    if (!s.visible)
        return s;  // a hidden line draws nothing, wherever its ends are
    s.p1 = QPoint(tw::px(line.X1()), tw::px(line.Y1()));
    s.p2 = QPoint(tw::px(line.X2()), tw::px(line.Y2()));
    s.width = line.BorderWidth();
    s.mode = line.DrawMode();
    s.style = line.BorderStyle();
    s.color = line.BorderColor().rgb();
    return s;
}

QRect Canvas::LineState::bounds() const
{
    if (!visible)
        return {};
    const int r = width / 2 + 2;
    return QRect(p1, p2).normalized().adjusted(-r, -r, r, r);
}

bool Canvas::presentPending()
{
    for (quint64 touched = std::exchange(m_touched, 0); touched; touched &= touched - 1) {
        Item &item = m_items[std::countr_zero(touched)];
        const LineState now = stateOf(*item.line);
        if (now == item.drawn)
            continue;
        markDirty(item.drawn.bounds());
        markDirty(now.bounds());
        item.drawn = now;
    }
    if (m_dirty.isEmpty())
        return false;
    const QRect dirty = m_dirty.boundingRect() & rect();
    m_dirty = QRegion();
    if (dirty.isEmpty())
        return false;
    compose(dirty);
    ++m_frames;
    if (isVisible())
        repaint(dirty);
    return true;
}

QImage Canvas::image()
{
    presentPending();
    return m_buffer;
}

void Canvas::compose(const QRect &area)
{
    if (size().isEmpty())
        return;
    if (!bufferFits()) {
        // At the screen's own resolution, so that texts stay sharp on a scaled screen.
        const qreal ratio = devicePixelRatioF();
        m_buffer = QImage(size() * ratio, QImage::Format_RGB32);
        m_buffer.setDevicePixelRatio(ratio);
        compose(rect());
        return;
    }
    const int rows = qMax(1, int(bandRows / m_buffer.devicePixelRatio()));
    QPainter painter(&m_buffer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor background = palette().color(QPalette::Window);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect band(area.left(), top, area.width(), qMin(rows, area.bottom() - top + 1));
        painter.setClipRect(band);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(band, background);
        if (!m_picture.isNull())
            painter.drawImage(band.topLeft(), m_picture, band);
        for (const Item &item : m_items) {
            if (item.line) {
                if (item.drawn.bounds().intersects(band))
                    paintLine(painter, item.drawn);
            } else if (item.label->rect.intersects(band)) {
                paintLabel(painter, *item.label);
            }
        }
    }
}

void Canvas::paintLine(QPainter &painter, const LineState &s) const
{
    if (!s.visible)
        return;
    QPen pen(QColor::fromRgb(s.color), s.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dash styles only exist on a one-pixel pen; wider ones are drawn solid.
    if (s.style == LineShape::DashDot && s.width <= 1)
        pen.setStyle(Qt::DashDotLine);
    switch (s.mode) {
    case LineShape::Invert:
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case LineShape::MaskNotPen:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
        break;
    default:
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    painter.setPen(pen);
    // A zero-length wide line would draw nothing; the round-capped point is its dot.
    if (s.p1 == s.p2)
        painter.drawPoint(s.p1);
    else
        painter.drawLine(s.p1, s.p2);
}

void Canvas::paintLabel(QPainter &painter, const CanvasLabel &label) const
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (label.opaque)
        painter.fillRect(label.rect, palette().color(QPalette::Window));
    painter.setFont(label.font);
    painter.setPen(label.color);
    painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text);
}

bool Canvas::bufferFits() const
{
    return m_buffer.deviceIndependentSize() == QSizeF(size()) &&
           m_buffer.devicePixelRatio() == devicePixelRatioF();
}

void Canvas::paintEvent(QPaintEvent *event)
{
    if (!bufferFits())
        compose(rect());
    const QRect r = event->rect();
    const qreal ratio = m_buffer.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(QRectF(r), m_buffer, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

void Canvas::resizeEvent(QResizeEvent *)
{
    markDirty(rect());
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    const QSize drawing = drawingSize();
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= drawing.width() || pos.y() >= drawing.height())
        return;
    for (const auto &label : m_labels)
        if (QRectF(label->rect).contains(pos))
            return;  // labels take the presses over their rectangle
    if (m_onPress)
        m_onPress(event->button(), event->modifiers(), float(pos.x() * tw::parPixel),
                  float(pos.y() * tw::parPixel));
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click is no press.
}
