#pragma once
#include "toolkit/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

// "Type de référence": a simple datum "A" or a common datum "A-B".
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    enum class Reference { Simple, Commune };

    explicit Form2(Context &context);

    // "Référence simple" chosen: a simple datum; otherwise a common one.
    Reference typeReference() const;

    QLabel *Label1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Command1 = nullptr;

    void validerTypeReference();
};
