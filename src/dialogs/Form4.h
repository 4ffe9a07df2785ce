#pragma once
#include "dialogs/DialogueForme.h"

// "Forme de la référence commune A-B": the common datum is made of planes or of cylinder axes.
class Form4 : public DialogueForme
{
    Q_OBJECT

public:
    explicit Form4(Context &context);

    void validerFormeReferenceCommune();
};
