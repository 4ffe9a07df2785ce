#pragma once
#include "toolkit/FormWindow.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Valeur de l'inclinaison": the angle between the inclined zone and the datum, in degrees.
class Form6 : public FormWindow
{
    Q_OBJECT
public:
    explicit Form6(Context &context);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

    void validerInclinaison();

    // The typed angle in radians, degrees x 3.1415 / 180; nothing when the text is no angle.
    std::optional<double> angleInclinaison() const;
    // Tells the pupil that the text is no angle.
    void signalerAngleInvalide();
};

// The number of degrees written in an angle text, if it is one: blanks around, a sign, a decimal
// point or comma, an exponent and a trailing degree sign are accepted.
std::optional<double> lireDegres(const QString &texte);
