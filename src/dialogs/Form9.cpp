#include "dialogs/Form9.h"

#include "app/Form1.h"
#include "construction/Specifications.h"
#include "dialogs/Form5.h"
#include "dialogs/ZoneOrientation.h"
#include "toolkit/SvgPicture.h"
#include "toolkit/Context.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

Form9::Form9(Context &context)
    : DialogueReference(context, QStringLiteral("Placer la référence"), 7695, 3075, Placement::Designed, 7635, 7815)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleches_barres.svg")));
    setFont(fonts::comic(8.25));

    // Created first so that every caption lies above them; the second set above the first.
    Image1 = svgPicture(this, QStringLiteral(":/form9_image1.svg"), 4320, 360);
    Image2 = svgPicture(this, QStringLiteral(":/form9_image2.svg"), 6000, 360);
    Image3 = svgPicture(this, QStringLiteral(":/form9_image3.svg"), 5160, 1560);
    // This set runs the other way round: Image4 lies low, near the place of Image3, and Image6 at
    // the left, near that of Image1. The captions do not move, so exchanging Image4 and Image6
    // would put each above the wrong text.
    Image4 = svgPicture(this, QStringLiteral(":/form9_image4.svg"), 5160, 1440);
    Image5 = svgPicture(this, QStringLiteral(":/form9_image5.svg"), 6000, 120);
    Image6 = svgPicture(this, QStringLiteral(":/form9_image6.svg"), 4320, 120);

    Label1 = label(QStringLiteral("Placer le cylindre de manière à ce qu'il soit tangent à l'extérieur de la matière tout  en limitant les écarts avec la surface réelle."),
                   240, 120, 4095, 735);
    Label5 = label(QStringLiteral("Pour ce faire : Cliquer sur l'image pour placer les extrémités de l'axe de la référence et lorsque le résultat est convenable valider."),
                   240, 960, 3975, 735, Qt::AlignHCenter);
    Option1 = option(QStringLiteral("Placer le coté 1"), 480, 1800, 1695, 255);
    Option1->setChecked(true);
    Option2 = option(QStringLiteral("Placer le coté 2"), 2280, 1800, 1695, 255);
    HScroll1 = hscroll(480, 2280, 1215, 255, 2, 300, 10, 20);
    // The slot is connected after the bar is built, so Line2 keeps its width until the value next
    // changes.
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form9::reglerDiametreReference);
    Label2 = label(QStringLiteral("Modifier le diamètre"), 1920, 2280, 2295, 255);
    Command3 = button(QStringLiteral("Valider"), 1440, 2640, 1575, 375);
    connect(Command3, &QPushButton::clicked, this, &Form9::validerReferenceCylindre);
    Label3 = label(QStringLiteral("OK pour un arbre"), 4320, 1080, 1815, 375, Qt::AlignHCenter);
    Label4 = label(QStringLiteral("OK pour un alésage"), 6000, 1080, 1695, 375, Qt::AlignHCenter);
    Label6 = label(QStringLiteral("Tangence du mauvais coté"), 5160, 2400, 1815, 495, Qt::AlignHCenter);
}

void Form9::reglerDiametreReference()
{
    // The drawn diameter only: no geometry uses it.
    m_context.forms.form1()->Line2.setBorderWidth(HScroll1->value());
}

void Form9::validerReferenceCylindre()
{
    m_context.forms.form5()->hideForm();
    if (m_context.forms.form1()->specCourante() == specification::coaxialite) {
        validerCylindreCoaxialite();
        return;
    }
    construireZoneOrientation(m_context);
    m_context.forms.form9()->hideForm();
}
