#pragma once
#include "toolkit/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// "Placer la référence" for a datum cylinder: as Form5, with the cylinder's drawn diameter.
class Form9 : public FormWindow
{
public:
    explicit Form9(Context &context);

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;  // one surface
    QLabel *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr;  // two surfaces
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr;

    void reglerDiametreReference();

private:
    // "Valider" in a coaxiality: the datum is accepted and the toleranced cylinder comes next.
    void validerCylindreCoaxialite();
};
