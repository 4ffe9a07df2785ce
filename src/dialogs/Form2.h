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
    explicit Form2(Context &context);

    QLabel *Label1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Command1 = nullptr;

    void validerTypeReference();
};
