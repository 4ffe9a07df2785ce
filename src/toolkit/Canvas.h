#pragma once
#include "toolkit/LineShape.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

// A text drawn on the canvas itself, so that lines can be painted over it with raster operations.
struct CanvasLabel
{
    QRect rect;           // pixels
    QString text;
    QFont font;
    QColor color;
    bool opaque = false;  // opaque labels fill their rectangle with the window colour
};

// The drawing surface of the main window: the picture at its natural size, then lines and labels
// in stacking order (bottom first), composed into a back buffer with raster operations.
// Presses on the picture (not on a label) reach onPress in twips.
class Canvas : public QWidget, public LineObserver
{
    Q_OBJECT

public:
    using PressHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, float, float)>;

    explicit Canvas(QWidget *parent, QSize designDrawingSize);

    void addLine(LineShape *line);
    CanvasLabel *addLabel(CanvasLabel label);
    void setLabelText(CanvasLabel *label, const QString &text);

    // Takes the picture over: pass it by std::move to keep one copy of a large one.
    void setPicture(QImage picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    // The rectangle that takes presses: the picture's, or the design size without one.
    QSize drawingSize() const;

    void setPressHandler(PressHandler handler) { m_onPress = std::move(handler); }

    // Composes and repaints what changed on screen since the last frame; false when nothing did.
    bool presentPending();
    // Whether presentPending would show something, without composing it.
    bool changePending() const;
    // While held, the canvas presents nothing when the event loop goes idle: the pump that holds
    // it presents on its own schedule.
    void setHeld(bool held) { m_held = held; }
    bool held() const { return m_held; }
    // Frames presented so far (each one a changed picture).
    long framesPresented() const { return m_frames; }
    // The composed picture as it stands now, pending changes included, at the screen's resolution.
    QImage image();
    // The whole drawing composed anew from the lines as they are, whatever has been presented.
    QImage composedAfresh() const;

    void lineChanged(const LineShape &line) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct LineState
    {
        bool visible = false;
        QPoint p1, p2;
        int width = 1, mode = 13, style = 1;
        QRgb color = 0;
        bool operator==(const LineState &) const = default;
        QRect bounds() const;
    };
    struct Item
    {
        LineShape *line = nullptr;
        CanvasLabel *label = nullptr;
        LineState drawn;   // as on screen
    };

    static LineState stateOf(const LineShape &line);
    void compose(const QRect &rect);
    void composeInto(QImage &buffer, const QRect &area, bool fresh) const;
    // Where presses reach the construction: the drawing, less the labels on it.
    bool takesPresses(QPointF pos) const;
    void updateCursor(QPointF pos);
    void paintLine(class QPainter &painter, const LineState &state) const;
    void paintLabel(class QPainter &painter, const CanvasLabel &label) const;
    void markDirty(const QRect &rect) { m_dirty |= rect; }
    bool bufferFits() const;

    QImage m_buffer;
    QImage m_picture;
    QSize m_designDrawingSize;
    std::vector<Item> m_items;
    std::vector<std::unique_ptr<CanvasLabel>> m_labels;
    QRegion m_dirty;
    quint64 m_touched = 0;  // one bit per item whose line was written since the last frame
    static constexpr int maxItems = 64;
    long m_frames = 0;
    bool m_held = false;
    PressHandler m_onPress;
};
