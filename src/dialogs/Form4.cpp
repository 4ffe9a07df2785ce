#include "dialogs/Form4.h"

#include "toolkit/Context.h"
#include "toolkit/ShapeLayer.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

Form4::Form4(Context &context)
    : DialogueForme(context, QStringLiteral("Forme de la référence commune A-B"), 5100, 4395, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleche_haut.svg")));
    setFont(fonts::comic(8.25));

    auto *dessin = new ShapeLayer(this);

    // Two coplanar faces A and B seen edge-on, a groove between them.
    dessin->addLine(3480, 600, 3480, 1080, 2);
    dessin->addLine(3480, 1320, 3480, 1800, 2);
    dessin->addLine(3480, 1080, 3720, 1080);
    dessin->addLine(3720, 1080, 3720, 1320);
    dessin->addLine(3720, 1320, 3480, 1320);
    indicationReference(dessin, 2280, 840);
    indicationReference(dessin, 2280, 1560);

    // Two shafts of one diameter on one axis, joined by a narrower neck.
    dessin->addLine(3840, 2040, 3840, 3960, 1, Qt::black, Qt::DashDotLine);
    dessin->addLine(3480, 2160, 4200, 2160, 2);
    dessin->addLine(3480, 2160, 3480, 2760, 2);
    dessin->addLine(4200, 2160, 4200, 2760, 2);
    dessin->addLine(3480, 2760, 4200, 2760, 2);
    dessin->addLine(3600, 2760, 3600, 3120, 2);
    dessin->addLine(4080, 2760, 4080, 3120, 2);
    dessin->addLine(3480, 3120, 4200, 3120, 2);
    dessin->addLine(3480, 3120, 3480, 3720, 2);
    dessin->addLine(4200, 3120, 4200, 3720, 2);
    dessin->addLine(3480, 3720, 4200, 3720, 2);
    coteDiametre(dessin, 3480, 4200, 2400);
    coteDiametre(dessin, 3480, 4200, 3360);
    indicationReference(dessin, 2280, 2400);
    indicationReference(dessin, 2280, 3360);

    Label1 = label(QStringLiteral("En fonction de son indication la référence commune peut-être :"), 120, 120, 4935, 375);
    Option1 = option(QStringLiteral("Un plan"), 480, 960, 1695, 255);
    Option1->setChecked(true);
    Option2 = option(QStringLiteral("Un axe de cylindre"), 360, 2760, 1815, 255);

    // The datum letters, transparent over their frames.
    label(QStringLiteral("A"), 2280, 720, 495, 255, Qt::AlignHCenter)->setAutoFillBackground(false);
    label(QStringLiteral("B"), 2280, 1440, 495, 255, Qt::AlignHCenter)->setAutoFillBackground(false);
    label(QStringLiteral("A"), 2280, 2280, 495, 255, Qt::AlignHCenter)->setAutoFillBackground(false);
    label(QStringLiteral("B"), 2280, 3240, 495, 255, Qt::AlignHCenter)->setAutoFillBackground(false);

    Command1 = button(QStringLiteral("Valider"), 1680, 3840, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Form4::validerFormeReferenceCommune);
}

void Form4::validerFormeReferenceCommune()
{
    donnerConsigne(QStringLiteral("Cliquer sur la zone extérieure à la matière en face des plans de référence."),
                   QStringLiteral("Cliquer sur la zone extérieure à la matière en face des cylindres de référence (attention l'exterieur ne sera pas au même endroit si le cylindre est formé avec un alésage ou un arbre)."));
    // By name, as every reference to a window is: a dialog discarded meanwhile comes back hidden.
    m_context.forms.form4()->hideForm();
}
