#pragma once
#include "dialogs/DialoguePlacement.h"

class QLabel;
class QScrollBar;

// "Placer la référence" for a datum cylinder: as Form5, with the cylinder's drawn diameter.
class Form9 : public DialogueReference
{
    Q_OBJECT
public:
    explicit Form9(Context &context);

    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr;

    void reglerDiametreReference();
    void validerReferenceCylindre();

private:
    // "Valider" in a coaxiality: the datum is accepted and the toleranced cylinder comes next.
    void validerCylindreCoaxialite();
};
