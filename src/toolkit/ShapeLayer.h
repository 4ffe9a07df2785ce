#pragma once
#include <QColor>
#include <QWidget>
#include <vector>

// The fixed drawings of a window (rectangles and line shapes), painted beneath its controls.
class ShapeLayer : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeLayer(QWidget *parent);

    // Coordinates in twips of the window's client area; widths in pixels.
    void addLine(int x1, int y1, int x2, int y2, int width = 1, QColor color = Qt::black,
                 Qt::PenStyle style = Qt::SolidLine);
    void addRect(int left, int top, int width, int height, QColor outline = Qt::black,
                 QColor fill = Qt::transparent, int cornerRadiusPx = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shape
    {
        bool isRect;
        QRect rect;
        QPoint p1, p2;
        int width;
        QColor outline, fill;
        Qt::PenStyle style;
        int radius;
    };
    std::vector<Shape> m_shapes;
};
