#pragma once
#include "toolkit/LineShape.h"

#include <QMainWindow>
#include <memory>

struct Context;
struct CanvasLabel;
class Canvas;
class Construction;
class QAction;
class Cadre;
class QLabel;
class QPushButton;
class QScrollBar;

// The main window: the drawing, the specification frame, the menus and the construction lines
// that every other window reads and moves. It owns the exercise state.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(Context &context);
    ~Form1() override;

    // Construction lines, drawn over the picture in this stacking order (bottom first).
    LineShape Line2;
    LineShape Line3;
    LineShape Line4;
    LineShape Line7;
    LineShape Line8;

    Canvas *arriereplan = nullptr;
    Cadre *Frame1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr,
                *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QAction *efface = nullptr, *image = nullptr, *aide = nullptr, *apropos = nullptr;

    // The caption of Label1: the specification under study.
    QString specCourante() const;
    void setSpecCourante(const QString &text);

    Construction &construction() { return *m_construction; }

    void choisirPlaneite();
    void choisirCylindricite();
    void choisirInclinaison();
    void choisirParallelisme();
    void choisirPerpendicularite();
    void choisirCoaxialite();
    void effacerConstruction();
    void chargerImage();
    void reglerLargeurZone();
    void traiterClicDessin(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y);
    void afficherAide();
    void afficherAPropos();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFrame();
    void choisirOrientation(const QString &nom);
    void armer(bool planeite, bool cylindricite, bool orientation);

    Context &m_context;
    std::unique_ptr<Construction> m_construction;
    CanvasLabel *Label1 = nullptr;
    CanvasLabel *Label4 = nullptr;
};
