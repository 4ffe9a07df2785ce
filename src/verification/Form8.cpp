#include "verification/Form8.h"

#include <QIcon>

Form8::Form8(Context &context)
    : FormWindow(context, QStringLiteral("Vérification manuelle"), 4680, 1650, Placement::Designed, 10170, 8355)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_coche.svg")));
}
