#pragma once
#include "toolkit/FormWindow.h"

class LineShape;
class QLabel;
class QPushButton;
class ShapeLayer;

// The manual check of the form tolerances: moves, turns and spreads the bands step by step.
class Form7 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form7(Context &context);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr,
                *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr, *Command8 = nullptr;
    ShapeLayer *Shape1 = nullptr;

    void deplacerZoneHaut();
    void deplacerZoneBas();
    void deplacerZoneGauche();
    void deplacerZoneDroite();
    void orienterZoneMoins();
    void orienterZonePlus();
    void decalerSecondeBandeMoins();
    void decalerSecondeBandePlus();

private:
    // The step applied to the flatness zone, and to the second band of a cylindricity.
    void deplacerBandes(void (*pas)(LineShape &));
};
