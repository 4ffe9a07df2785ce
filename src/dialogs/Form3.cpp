#include "dialogs/Form3.h"

#include "toolkit/Context.h"
#include "toolkit/ShapeLayer.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

Form3::Form3(Context &context)
    : DialogueForme(context, QStringLiteral("Forme de la référence A"), 5145, 3090, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleche_haut.svg")));

    // How each kind of datum is indicated on a drawing, beside its option.
    auto *dessin = new ShapeLayer(this);

    // A plane seen edge-on, its datum triangle resting on it.
    indicationReference(dessin, 2400, 960);
    dessin->addLine(3600, 720, 3600, 1320, 2);

    // A cylinder from the side: the triangle stands in line with the diameter's dimension line.
    indicationReference(dessin, 2520, 1680);
    dessin->addLine(3720, 1320, 3720, 2160, 2);
    dessin->addLine(4440, 1320, 4440, 2160, 2);
    dessin->addLine(4080, 1200, 4080, 2280, 1, Qt::black, Qt::DashDotLine);
    coteDiametre(dessin, 3720, 4440, 1680);

    Label1 = label(QStringLiteral("En fonction de son indication la référence peut-être :"), 360, 240, 4095, 375);
    Label1->setFont(fonts::comic(8.25));
    Option1 = option(QStringLiteral("Un plan"), 600, 720, 1695, 255);
    Option1->setFont(fonts::comic(8.25));
    Option1->setChecked(true);
    Option2 = option(QStringLiteral("Un axe de cylindre"), 600, 1440, 1815, 255);
    Option2->setFont(fonts::comic(8.25));

    // The datum letters, transparent over their frames.
    label(QStringLiteral("A"), 2400, 840, 495, 255, Qt::AlignHCenter)->setAutoFillBackground(false);
    label(QStringLiteral("A"), 2520, 1560, 495, 255, Qt::AlignHCenter)->setAutoFillBackground(false);

    Command1 = button(QStringLiteral("Valider"), 1560, 2280, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Form3::validerFormeReference);
}

void Form3::validerFormeReference()
{
    donnerConsigne(QStringLiteral("Cliquer sur la zone extérieure à la matière en face du plan de référence."),
                   QStringLiteral("Cliquer sur la zone extérieure à la matière en face du cylindre de référence (attention l'exterieur ne sera pas au même endroit si le cylindre est formé avec un alésage ou un arbre)."));
    // By name, as every reference to a window is: a dialog discarded meanwhile comes back hidden.
    m_context.forms.form3()->hideForm();
}
