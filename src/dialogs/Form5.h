#pragma once
#include "dialogs/DialoguePlacement.h"

class QLabel;

// "Placer la référence" for a datum plane: instructions, which end the next click places, and
// pictures of a well placed datum and of two wrong placements, for one surface or two.
class Form5 : public DialogueReference
{
    Q_OBJECT
public:
    explicit Form5(Context &context);

    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;

    void validerReferencePlane();
};
