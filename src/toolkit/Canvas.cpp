#include "toolkit/Canvas.h"

#include "toolkit/Twips.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QCursor>
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace {
// Qt hands fills of 96 rows or more to its thread pool; waking it costs far more than the fill.
constexpr int bandRows = 95;

// Ends are kept within this many pixels of the drawing: far enough that nothing beyond shows,
// near enough for whole pixels in an int.
constexpr double farPx = 1e6;

// Brings a segment's ends within reach of the drawing, along the segment itself, so that the
// part on screen keeps its direction. False when the segment is undefined or wholly far off.
bool clipFar(double &x1, double &y1, double &x2, double &y2)
{
    for (double *v : {&x1, &y1, &x2, &y2}) {
        if (std::isnan(*v))
            return false;
        if (std::isinf(*v))
            *v = std::copysign(farPx * 4, *v);  // no direction left to keep
    }
    auto near = [](double v) { return std::abs(v) <= farPx * 4; };
    if (near(x1) && near(y1) && near(x2) && near(y2))
        return true;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return false;
    const double ux = dx / length, uy = dy / length;
    // From the point of the segment nearest the origin, at most 2 farPx each way.
    const double s = std::clamp(-(x1 * ux + y1 * uy), 0.0, length);
    const double fx = x1 + s * ux, fy = y1 + s * uy;
    if (std::hypot(fx, fy) > farPx * 2)
        return false;
    const double from = std::max(-s, -farPx * 2), to = std::min(length - s, farPx * 2);
    x1 = fx + from * ux;
    y1 = fy + from * uy;
    x2 = fx + to * ux;
    y2 = fy + to * uy;
    return true;
}

int wholePixel(double px)
{
    return static_cast<int>(std::floor(px + 0.5));
}
} // namespace

Canvas::Canvas(QWidget *parent, QSize designDrawingSize)
    : QWidget(parent), m_designDrawingSize(designDrawingSize)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the cross-hair shows over the drawing only
    // Changes made outside an animation reach the screen when the event loop goes idle.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!m_held)
                presentPending();
        });
}

void Canvas::addLine(LineShape *line)
{
    // Each item has its bit in the change mask.
    if (m_items.size() >= maxItems)
        qFatal("Canvas: more items than the change mask holds");
    line->setObserver(this, int(m_items.size()));
    Item item;
    item.line = line;
    item.drawn = stateOf(*line);
    m_items.push_back(item);
    markDirty(item.drawn.bounds());
}

CanvasLabel *Canvas::addLabel(CanvasLabel label)
{
    if (m_items.size() >= maxItems)
        qFatal("Canvas: more items than the change mask holds");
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
    updateCursor(mapFromGlobal(QCursor::pos()));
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
    // Whole pixels, as the ends were drawn on the original platform.
    double x1 = double(line.X1()) / tw::parPixel, y1 = double(line.Y1()) / tw::parPixel;
    double x2 = double(line.X2()) / tw::parPixel, y2 = double(line.Y2()) / tw::parPixel;
    if (!clipFar(x1, y1, x2, y2)) {
        s.visible = false;  // wholly far off the drawing
        return s;
    }
    s.p1 = QPoint(wholePixel(x1), wholePixel(y1));
    s.p2 = QPoint(wholePixel(x2), wholePixel(y2));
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

bool Canvas::changePending() const
{
    if (!m_dirty.isEmpty())
        return true;
    for (quint64 touched = m_touched; touched; touched &= touched - 1) {
        const Item &item = m_items[std::countr_zero(touched)];
        if (!(stateOf(*item.line) == item.drawn))
            return true;
    }
    return false;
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
        composeInto(m_buffer, rect(), false);
        return;
    }
    composeInto(m_buffer, area, false);
}

QImage Canvas::composedAfresh() const
{
    const qreal ratio = devicePixelRatioF();
    QImage fresh(size() * ratio, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    composeInto(fresh, rect(), true);
    return fresh;
}

// With fresh, the lines as they are now; otherwise as they were last presented.
void Canvas::composeInto(QImage &buffer, const QRect &area, bool fresh) const
{
    const int rows = qMax(1, int(bandRows / buffer.devicePixelRatio()));
    QPainter painter(&buffer);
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
                const LineState state = fresh ? stateOf(*item.line) : item.drawn;
                if (state.bounds().intersects(band))
                    paintLine(painter, state);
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

bool Canvas::takesPresses(QPointF pos) const
{
    const QSize drawing = drawingSize();
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= drawing.width() || pos.y() >= drawing.height())
        return false;
    for (const auto &label : m_labels)
        if (QRectF(label->rect).contains(pos))
            return false;  // labels take the presses over their rectangle
    return true;
}

void Canvas::updateCursor(QPointF pos)
{
    const Qt::CursorShape shape = takesPresses(pos) ? Qt::CrossCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    updateCursor(event->position());
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    if (!takesPresses(pos))
        return;
    if (m_onPress)
        m_onPress(event->button(), event->modifiers(), float(pos.x() * tw::parPixel),
                  float(pos.y() * tw::parPixel));
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click is no press.
}
