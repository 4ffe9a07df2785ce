#pragma once
#include "dialogs/DialogueForme.h"

// "Forme de la référence A": the simple datum is a plane or the axis of a cylinder.
class Form3 : public DialogueForme
{
    Q_OBJECT

public:
    explicit Form3(Context &context);

    void validerFormeReference();
};
