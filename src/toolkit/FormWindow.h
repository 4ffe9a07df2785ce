#pragma once
#include <QWidget>

struct Context;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// A dialog of the program: fixed client size in twips, a close box that discards it, and its
// place on screen when shown (centred, or its client area at a designed point).
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Placement { Centred, Designed };

    FormWindow(Context &context, const QString &caption, int widthTw, int heightTw,
               Placement placement, int leftTw = 0, int topTw = 0);

    // Shown modeless, kept above the main window, its first control given the keyboard; a
    // window already shown is brought to the front and given the keyboard again.
    void showForm();
    // Hidden; when it had the keyboard, the window the program showed last and still shows takes
    // it, rather than whatever the window manager would choose.
    void hideForm();

protected:
    void closeEvent(class QCloseEvent *event) override;

    // Controls at their designed places, in twips of the client area.
    QLabel *label(const QString &text, int l, int t, int w, int h, Qt::Alignment align = Qt::AlignLeft);
    QPushButton *button(const QString &text, int l, int t, int w, int h);
    QRadioButton *option(const QString &text, int l, int t, int w, int h);
    QScrollBar *hscroll(int l, int t, int w, int h, int min, int max, int page, int value);

    Context &m_context;

private:
    // Where the client area goes when first shown: its designed place or centred, moved just
    // enough for the frame to lie within the screen.
    QRect premierePlace();

    Placement m_placement;
    QPoint m_designedTopLeft;
    bool m_placed = false;
    quint64 m_shownAt = 0;  // the order in which the program showed its windows
};

// The fonts of the program's windows.
namespace fonts {
QFont comic(double points, bool bold = false);
// The toolkit's default font of every window: a small sans serif.
QFont defaut();
void installDefault();
}
