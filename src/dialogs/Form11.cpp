#include "dialogs/Form11.h"

#include "app/Form1.h"
#include "construction/Segments.h"
#include "construction/Specifications.h"
#include "geometry/Projection.h"
#include "toolkit/Context.h"
#include "toolkit/SvgPicture.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

Form11::Form11(Context &context)
    : DialoguePlacement(context, QStringLiteral("Création de l'axe spécifié"), 7590, 3090, Placement::Designed, 7635, 7635)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_crayon.svg")));
    setFont(fonts::comic(8.25));

    // Each caption is created after its picture, so that it lies above it.
    Label1 = label(QStringLiteral("Placer le cylindre avec la même technique que pour la référence mais en désignant le cylindre dont l'axe est tolérancé."),
                   120, 120, 4095, 735);
    Label5 = label(QStringLiteral("Pour ce faire : Cliquer sur l'image pour placer les extrémités de l'axe et lorsque le résultat est convenable valider."),
                   120, 960, 3975, 735, Qt::AlignHCenter);
    Option1 = option(QStringLiteral("Placer le coté 1"), 360, 1800, 1695, 255);
    // With this option checked, coteAPlacer() gives end 1 until the pupil picks the other one.
    Option1->setChecked(true);
    Option2 = option(QStringLiteral("Placer le coté 2"), 2160, 1800, 1695, 255);
    HScroll1 = hscroll(360, 2280, 1215, 255, 2, 300, 10, 25);
    Label2 = label(QStringLiteral("Modifier le diamètre"), 1800, 2280, 2295, 255);
    Command3 = button(QStringLiteral("Valider"), 1320, 2640, 1575, 375);
    Image1 = svgPicture(this, QStringLiteral(":/form9_image1.svg"), 4320, 240);
    Label3 = label(QStringLiteral("OK pour un arbre"), 4200, 1080, 1815, 375, Qt::AlignHCenter);
    Image2 = svgPicture(this, QStringLiteral(":/form9_image2.svg"), 6000, 240);
    Label4 = label(QStringLiteral("OK pour un alésage"), 5880, 1080, 1695, 375, Qt::AlignHCenter);
    Image3 = svgPicture(this, QStringLiteral(":/form9_image3.svg"), 5040, 1560);
    Label6 = label(QStringLiteral("Tangence du mauvais coté"), 5040, 2400, 1815, 495, Qt::AlignHCenter);

    // Connected once the bar is built, so its initial setting does not touch Line7. The coaxiality
    // branch of Form9 sets both the bar and the pen to 25, because a bar already at 25 would emit
    // no valueChanged.
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form11::reglerDiametreAxeSpecifie);
    connect(Command3, &QPushButton::clicked, this, &Form11::validerAxeSpecifie);
}

void Form11::validerAxeSpecifie()
{
    Form1 *f1 = m_context.forms.form1();
    hideForm();
    // The toleranced cylinder becomes its thin axis, dash-dot now that the pen is one pixel.
    f1->Line7.setDrawMode(LineShape::CopyPen);
    f1->Line7.setBorderWidth(1);

    const LineShape &l2 = f1->Line2;
    const LineShape &l7 = f1->Line7;
    const std::optional<geometrie::Segment> zone =
        geometrie::projectionAxe({l2.X1(), l2.Y1(), l2.X2(), l2.Y2()}, {l7.X1(), l7.Y1(), l7.X2(), l7.Y2()});
    if (!zone) {
        m_context.messages.show(QStringLiteral("Attention le logiciel n'arrive pas toujours à gérer les surfaces verticales : recommencer en les inclinant légèrement."),
                                QString(), MessageBox::Icon::Critical);
        return;
    }
    poserSegment(f1->Line3, *zone);
    f1->Line3.setVisible(true);
    f1->Line2.setVisible(false);
    f1->setSpecCourante(specification::coaxialiteConstruite);
}

void Form11::reglerDiametreAxeSpecifie()
{
    // A pen width only, shown or not: the zone does not depend on it.
    m_context.forms.form1()->Line7.setBorderWidth(HScroll1->value());
}
