#include "dialogs/Form3.h"

#include <QIcon>

Form3::Form3(Context &context)
    : FormWindow(context, QStringLiteral("Forme de la référence A"), 5145, 3090, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleche_haut.svg")));
}
