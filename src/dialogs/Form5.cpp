#include "dialogs/Form5.h"

#include <QIcon>

Form5::Form5(Context &context)
    : FormWindow(context, QStringLiteral("Placer la référence"), 6240, 3540, Placement::Designed, 9075, 7095)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleches_barres.svg")));
}
