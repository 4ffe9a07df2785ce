#include "dialogs/DialogueForme.h"

#include "toolkit/Context.h"
#include "toolkit/ShapeLayer.h"

#include <QRadioButton>

DialogueForme::Forme DialogueForme::forme() const
{
    // The two options exclude each other: Option1 alone says which.
    return Option1->isChecked() ? Forme::Plan : Forme::Cylindre;
}

void DialogueForme::donnerConsigne(const QString &plan, const QString &cylindre)
{
    m_context.messages.show(forme() == Forme::Plan ? plan : cylindre,
                            QStringLiteral("Construction de la zone de référence"), MessageBox::Icon::Information);
}

void DialogueForme::indicationReference(ShapeLayer *dessin, int xCadre, int y)
{
    const int xPointe = xCadre + 1080;
    dessin->addRect(xCadre, y - 240, 495, 375);
    dessin->addLine(xCadre + 495, y, xPointe, y);
    dessin->addLine(xPointe, y, xPointe + 120, y - 90);
    dessin->addLine(xPointe, y, xPointe + 120, y + 90);
}

void DialogueForme::coteDiametre(ShapeLayer *dessin, int x1, int x2, int y)
{
    dessin->addLine(x1, y, x2, y);
    dessin->addLine(x1, y, x1 + 120, y - 60);
    dessin->addLine(x1, y, x1 + 120, y + 60);
    dessin->addLine(x2, y, x2 - 120, y - 60);
    dessin->addLine(x2, y, x2 - 120, y + 60);
}
