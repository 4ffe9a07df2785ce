#pragma once
#include "toolkit/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

// "Forme de la référence A": the simple datum is a plane or the axis of a cylinder.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form3(Context &context);

    QLabel *Label1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QPushButton *Command1 = nullptr;

    void validerFormeReference();
};
