#include "dialogs/Form2.h"

#include "app/Form1.h"
#include "construction/Specifications.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "toolkit/Context.h"
#include "toolkit/ShapeLayer.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

Form2::Form2(Context &context)
    : FormWindow(context, QStringLiteral("Type de référence"), 3480, 2100, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_fleche_haut.svg")));

    // The frames of the datum letters, as a drawing shows them.
    auto *cadres = new ShapeLayer(this);
    cadres->addRect(2640, 360, 495, 375);
    cadres->addRect(2640, 840, 495, 375);

    Label1 = label(QStringLiteral("Référence simple :"), 360, 480, 1575, 375);
    Label1->setFont(fonts::comic(8.25));
    Option1 = option(QString(), 2040, 480, 375, 195);
    Option1->setChecked(true);
    Label3 = label(QStringLiteral("A"), 2640, 480, 495, 255, Qt::AlignHCenter);
    // The label spans 480 to 735 in height and the frame 360 to 735, with the same left and right
    // edges. A filled background would paint over the sides and the bottom of the frame.
    Label3->setAutoFillBackground(false);

    Label2 = label(QStringLiteral("Référence commune :"), 120, 840, 1815, 375);
    Label2->setFont(fonts::comic(8.25));
    Option2 = option(QString(), 2040, 840, 375, 195);
    Label4 = label(QStringLiteral("A-B"), 2640, 960, 495, 255, Qt::AlignHCenter);
    Label4->setAutoFillBackground(false);

    Command1 = button(QStringLiteral("Valider"), 840, 1440, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Form2::validerTypeReference);
}

Form2::Reference Form2::typeReference() const
{
    // The two options exclude each other: Option1 alone says which.
    return Option1->isChecked() ? Reference::Simple : Reference::Commune;
}

void Form2::validerTypeReference()
{
    hideForm();
    Forms &forms = m_context.forms;
    if (forms.form1()->specCourante() == specification::coaxialite) {
        // A coaxiality's datum is always a cylinder: no shape to ask for.
        const QString texte = typeReference() == Reference::Simple
            ? QStringLiteral("Cliquer sur la zone extérieure à la matière en face du cylindre de référence (attention l'exterieur ne sera pas au même endroit si le cylindre est formé avec un alésage ou un arbre).")
            : QStringLiteral("Cliquer sur la zone extérieure à la matière en face des cylindres de référence (attention l'exterieur ne sera pas au même endroit si le cylindre est formé avec un alésage ou un arbre).");
        m_context.messages.show(texte, QStringLiteral("Construction de la zone de référence"),
                                MessageBox::Icon::Information);
        return;
    }
    if (typeReference() == Reference::Simple)
        forms.form3()->showForm();
    else
        forms.form4()->showForm();
}
