#include "verification/Form7.h"

#include <QIcon>

Form7::Form7(Context &context)
    : FormWindow(context, QStringLiteral("Vérification manuelle"), 4680, 3735, Placement::Designed, 9990, 6735)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_coche.svg")));
}
