#pragma once
#include <QGroupBox>

// A frame whose caption sits on its top border, broken there, as the platform draws a frame;
// the controls inside keep their designed places.
class Cadre : public QGroupBox
{
    Q_OBJECT

public:
    Cadre(const QString &caption, QWidget *parent);

    // The row of the top border, in the frame's pixels.
    int borderRow() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
