#include "dialogs/Form4.h"

#include <QIcon>

Form4::Form4(Context &context)
    : FormWindow(context, QStringLiteral("Forme de la référence commune A-B"), 5100, 4395, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleche_haut.svg")));
}
