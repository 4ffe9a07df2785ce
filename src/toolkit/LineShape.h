#pragma once
#include <QColor>

class LineShape;

// Told of every change to a line, so that the surface it lies on can redraw.
class LineObserver
{
public:
    virtual ~LineObserver() = default;
    virtual void lineChanged(const LineShape &line) = 0;
};

// A line shape as the construction sees it: ends in twips (single precision), a pen in pixels
// and a raster operation. Setters store what they are given; a hidden line keeps its ends.
class LineShape
{
public:
    enum DrawModes { CopyPen = 13, Invert = 6, MaskNotPen = 3 };
    enum BorderStyles { Solid = 1, DashDot = 4 };

    LineShape() = default;
    LineShape(float x1, float y1, float x2, float y2, bool visible, int width, int drawMode,
              int borderStyle, QColor color)
        : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_visible(visible), m_width(width),
          m_drawMode(drawMode), m_borderStyle(borderStyle), m_color(color)
    {
    }
    LineShape(const LineShape &) = delete;
    LineShape &operator=(const LineShape &) = delete;

    float X1() const { return m_x1; }
    float Y1() const { return m_y1; }
    float X2() const { return m_x2; }
    float Y2() const { return m_y2; }
    bool Visible() const { return m_visible; }
    int BorderWidth() const { return m_width; }
    int DrawMode() const { return m_drawMode; }
    int BorderStyle() const { return m_borderStyle; }
    QColor BorderColor() const { return m_color; }

    void setX1(float v) { m_x1 = v; changed(); }
    void setY1(float v) { m_y1 = v; changed(); }
    void setX2(float v) { m_x2 = v; changed(); }
    void setY2(float v) { m_y2 = v; changed(); }
    void setVisible(bool v) { m_visible = v; changed(); }
    void setBorderWidth(int v) { m_width = v; changed(); }
    void setDrawMode(int v) { m_drawMode = v; changed(); }
    void setBorderStyle(int v) { m_borderStyle = v; changed(); }
    void setBorderColor(QColor v) { m_color = v; changed(); }

    // The observer is told of every change; the tag tells it which of its lines changed.
    void setObserver(LineObserver *observer, int tag = 0)
    {
        m_observer = observer;
        m_observerTag = tag;
    }
    int observerTag() const { return m_observerTag; }

private:
    void changed()
    {
        if (m_observer)
            m_observer->lineChanged(*this);
    }

    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    bool m_visible = true;
    int m_width = 1;
    int m_drawMode = CopyPen;
    int m_borderStyle = Solid;
    QColor m_color = Qt::black;
    LineObserver *m_observer = nullptr;
    int m_observerTag = 0;
};
