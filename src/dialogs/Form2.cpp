#include "dialogs/Form2.h"

#include <QIcon>

Form2::Form2(Context &context)
    : FormWindow(context, QStringLiteral("Type de référence"), 3480, 2100, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleche_haut.svg")));
}
