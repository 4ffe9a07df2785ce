#pragma once
#include "toolkit/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

// "Forme de la référence commune A-B": the common datum is made of planes or of cylinder axes.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(Context &context);

    QLabel *Label1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QPushButton *Command1 = nullptr;

    void validerFormeReferenceCommune();
};
