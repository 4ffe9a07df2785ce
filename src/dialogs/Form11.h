/*
 * Adds to the two ends of DialoguePlacement a scroll bar for the drawn width of the cylinder and a
 * "Valider" that derives the coaxiality zone.
 */
#pragma once
#include "dialogs/DialoguePlacement.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// "Création de l'axe spécifié": placing the toleranced cylinder of a coaxiality.
class Form11 : public DialoguePlacement
{
    Q_OBJECT

public:
    explicit Form11(Context &context);

    // The constructor fills these pointers, and also the inherited Option1, Option2 and Command3.
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Label6 = nullptr;

    void validerAxeSpecifie();
    void reglerDiametreAxeSpecifie();
};
