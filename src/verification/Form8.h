#pragma once
#include "toolkit/FormWindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The manual check of the orientation zones: "<" and ">" move the zone across a parallelism's
// datum or slide an inclined zone's foot along it; the box turns an inclined zone over.
class Form8 : public FormWindow
{
    Q_OBJECT
public:
    explicit Form8(Context &context);

    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;  // "<"
    QLabel *Label1 = nullptr;
    QPushButton *Command2 = nullptr;  // ">"
    QCheckBox *Check1 = nullptr;

    void glisserZoneMoins();
    void glisserZonePlus();
    void basculerCoteZone();

private:
    void glissementZone(float s);
};
