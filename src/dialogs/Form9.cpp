#include "dialogs/Form9.h"

#include <QIcon>

Form9::Form9(Context &context)
    : FormWindow(context, QStringLiteral("Placer la référence"), 7695, 3075, Placement::Designed, 7635, 7815)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleches_barres.svg")));
}
