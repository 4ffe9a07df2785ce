#pragma once
#include "toolkit/FormWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

// "Placer la référence" for a datum plane: instructions, which end the next click places, and
// pictures of a well placed datum and of two wrong placements, for one surface or two.
class Form5 : public FormWindow
{
public:
    explicit Form5(Context &context);

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;  // one surface
    QLabel *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr;  // two surfaces
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
};
