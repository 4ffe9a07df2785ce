#pragma once
#include "toolkit/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;
class ShapeLayer;

// A wizard dialog that asks what the datum is made of: planes ("Un plan", Option1) or cylinder
// axes ("Un axe de cylindre", Option2).
class DialogueForme : public FormWindow
{
    Q_OBJECT
public:
    enum class Forme { Plan, Cylindre };

    using FormWindow::FormWindow;

    // "Un plan" chosen: a plane; otherwise a cylinder's axis.
    Forme forme() const;

    QLabel *Label1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QPushButton *Command1 = nullptr;  // "Valider"

protected:
    // The instruction for the chosen form, read while the dialog stays on screen.
    void donnerConsigne(const QString &plan, const QString &cylindre);

    // A datum as a drawing indicates it: the frame of its letter with its top left corner at
    // (xCadre, y - 240), a leader at height y and the triangle whose tip ends it.
    static void indicationReference(ShapeLayer *dessin, int xCadre, int y);
    // A diameter's dimension line from x1 to x2, an arrowhead on each outline.
    static void coteDiametre(ShapeLayer *dessin, int x1, int x2, int y);
};
