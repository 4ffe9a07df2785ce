#include "dialogs/DialoguePlacement.h"

#include <QLabel>
#include <QRadioButton>

DialoguePlacement::Cote DialoguePlacement::coteAPlacer() const
{
    // Option2 is never read: end 2 is placed whenever end 1 is not chosen.
    return Option1->isChecked() ? Cote::Un : Cote::Deux;
}

void DialogueReference::montrerImages(Surfaces surfaces)
{
    const bool une = surfaces == Surfaces::Une;
    const std::array<QLabel *, 6> toutes = images();
    for (int i = 0; i < 6; ++i)
        toutes[i]->setVisible((i < 3) == une);
}
