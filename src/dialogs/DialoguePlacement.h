#pragma once
#include "toolkit/FormWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

// A dialog that places a segment by clicks on the drawing: its two options say which end the
// next click moves, and "Valider" accepts the segment where it lies.
class DialoguePlacement : public FormWindow
{
    Q_OBJECT
public:
    enum class Cote { Un, Deux };

    using FormWindow::FormWindow;

    // "Placer le coté 1" chosen: end 1; otherwise end 2.
    Cote coteAPlacer() const;

    QRadioButton *Option1 = nullptr;  // "Placer le coté 1"
    QRadioButton *Option2 = nullptr;  // "Placer le coté 2"
    QPushButton *Command3 = nullptr;  // "Valider"
};

// The two datum dialogs: besides the ends, pictures of a well placed datum and of two wrong
// placements, for a datum of one surface (Image1 to Image3) or of two (Image4 to Image6).
class DialogueReference : public DialoguePlacement
{
    Q_OBJECT
public:
    enum class Surfaces { Une, Deux };

    using DialoguePlacement::DialoguePlacement;

    // One set shown and the other hidden, in the order Image1 to Image6.
    void montrerImages(Surfaces surfaces);
    std::array<QLabel *, 6> images() const { return {Image1, Image2, Image3, Image4, Image5, Image6}; }

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;  // one surface
    QLabel *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr;  // two surfaces
};
