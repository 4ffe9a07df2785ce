#include "app/Form10.h"

#include <QIcon>

Form10::Form10(Context &context)
    : FormWindow(context, QStringLiteral("Aide"), 5670, 6855, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_aide.svg")));
}
