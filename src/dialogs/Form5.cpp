/*
 * The dialog guides the placing of a datum plane and, on "Valider", hands over to
 * construireZoneOrientation, which picks the next step from the current specification. Two sets of
 * pictures share one area, and montrerImages, inherited from DialogueReference, chooses which set
 * is seen.
 */
#include "dialogs/Form5.h"

#include "dialogs/ZoneOrientation.h"
#include "toolkit/Context.h"
#include "toolkit/SvgPicture.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

Form5::Form5(Context &context)
    : DialogueReference(context, QStringLiteral("Placer la référence"), 6240, 3540, Placement::Designed, 9075, 7095)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleches_barres.svg")));
    setFont(fonts::comic(8.25));

    // Created first so that every caption lies above them; the second set above the first.
    Image1 = svgPicture(this, QStringLiteral(":/form5_image1.svg"), 4320, 0);
    Image2 = svgPicture(this, QStringLiteral(":/form5_image2.svg"), 4320, 1080);
    Image3 = svgPicture(this, QStringLiteral(":/form5_image3.svg"), 4320, 2280);
    // Image4 and Image5 take exactly the places of Image1 and Image2, and Image6 nearly that of
    // Image3. The constructor hides neither set, so montrerImages has to be called for the
    // pictures to match the datum. The three captions serve both sets.
    Image4 = svgPicture(this, QStringLiteral(":/form5_image4.svg"), 4320, 0);
    Image5 = svgPicture(this, QStringLiteral(":/form5_image5.svg"), 4320, 1080);
    Image6 = svgPicture(this, QStringLiteral(":/form5_image6.svg"), 4440, 2160);

    Label1 = label(QStringLiteral("Placer le plan de référence de manière à ce qu'il soit tangent à l'extérieur de la matière tout  en limitant les écarts avec la surface réelle."),
                   240, 120, 3855, 735);
    Label5 = label(QStringLiteral("Pour ce faire : Cliquer sur l'image pour placer les extrémités de la référence et lorsque le résultat est convenable valider."),
                   240, 960, 3975, 735, Qt::AlignHCenter);
    Option1 = option(QStringLiteral("Placer le coté 1"), 480, 1800, 1695, 255);
    // End 1 is thus the one coteAPlacer() reports at first.
    Option1->setChecked(true);
    Option2 = option(QStringLiteral("Placer le coté 2"), 2280, 1800, 1695, 255);
    Command3 = button(QStringLiteral("Valider"), 1440, 2520, 1575, 375);
    connect(Command3, &QPushButton::clicked, this, &Form5::validerReferencePlane);
    Label2 = label(QStringLiteral("Plan bien placé"), 4320, 840, 1935, 255, Qt::AlignHCenter);
    Label3 = label(QStringLiteral("Ne limite pas les écarts"), 4320, 2040, 1935, 255, Qt::AlignHCenter);
    Label4 = label(QStringLiteral("Coté intérieur de la matière"), 4320, 3000, 1935, 495, Qt::AlignHCenter);
}

void Form5::validerReferencePlane()
{
    // For "Parallélisme" this returns after the whole sweep, and for "Perpendicularité" after the
    // click that it simulates in Form6. Otherwise it just opens Form6, and the zone is built when
    // that dialog is validated.
    construireZoneOrientation(m_context);
    // Last: the dialog stays usable during the message, the animation and a nested "Valider".
    m_context.forms.form5()->hideForm();
}
