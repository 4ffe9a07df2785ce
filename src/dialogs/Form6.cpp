#include "dialogs/Form6.h"

#include <QIcon>

Form6::Form6(Context &context)
    : FormWindow(context, QStringLiteral("Valeur de l'inclinaison"), 2880, 1830, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_main_touche.svg")));
}
