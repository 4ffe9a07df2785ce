#pragma once
#include "toolkit/FormWindow.h"

class QLabel;

// "Aide": the five steps of an exercise and the tutor's limitations. No handler of its own.
class Form10 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form10(Context &context);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
};
