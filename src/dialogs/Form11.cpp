#include "dialogs/Form11.h"

#include <QIcon>

Form11::Form11(Context &context)
    : FormWindow(context, QStringLiteral("Création de l'axe spécifié"), 7590, 3090, Placement::Designed, 7635, 7635)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_crayon.svg")));
}
