/*
 * Lays out the help window in its constructor: five numbered steps, a separator line and a list of
 * limitations. The texts are fixed and the positions are in twips, so a longer text needs a taller
 * label and lower positions for what follows it.
 */
#include "app/Form10.h"

#include "toolkit/ShapeLayer.h"

#include <QIcon>
#include <QLabel>
#include <QStringList>

Form10::Form10(Context &context)
    : FormWindow(context, QStringLiteral("Aide"), 5670, 6855, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_aide.svg")));
    setFont(fonts::comic(8.25));

    // The line at 4200 runs between the fifth step, which ends at 2880 + 975 = 3855, and the
    // limitations, which start at 4440.
    auto *separateur = new ShapeLayer(this);
    separateur->addLine(480, 4200, 5040, 4200);

    // The four numbers are left, top, width and height. The labels share the left edge 120 and the
    // width 5295, so they end at 5415 in a window 5670 wide.
    Label1 = label(QStringLiteral("1- A l'aide du menu CHARGER UNE IMAGE, insérer le plan de la pièce à étudier."),
                   120, 240, 5295, 615);
    Label2 = label(QStringLiteral("2- Dans l'encadré SPECIFICATION A ETUDIER choisir  le type de spécification pour laquelle vous souhaitez tracer la zone de tolérance."),
                   120, 840, 5295, 735);
    Label3 = label(QStringLiteral("3- Suivre les instructions pas à pas en prenant bien soin de lire les instructions succésives."),
                   120, 1680, 5295, 615);
    Label4 = label(QStringLiteral("4- Une animation de la zone de tolérance apparait, cela veut dire que cette dernière peut se trouver n'importe ou selon l'animation."),
                   120, 2280, 5295, 615);
    Label5 = label(QStringLiteral("5- Une boite de dialogue VERIFICATION MANUELLE s'ouvre, elle permet de déplacer la zone de tolérance sur la surface que vous voulez étudier et de vérifier la valeur (indicative) de la zone de tolérance en modifiant sa largeur."),
                   120, 2880, 5295, 975);
    // One line under the other: a line break where the original relied on runs of blanks.
    const QStringList limitations{
        QStringLiteral("Quelques limitations du didacticiel :"),
        QStringLiteral("> La référence commune cylindrique doit être effectuée entre"),
        QStringLiteral("des cylindres de mêmes diamètres"),
        QStringLiteral("> La surface étudiée ne peut être que plane pour les"),
        QStringLiteral("spécifications d'orientation"),
        QStringLiteral("> Toutes les spécifications du Quevrin ne sont pas disponibles"),
        QStringLiteral("> Les tracés sont plans et ne permettent pas d'appréhender la"),
        QStringLiteral("nature spatiale de la zone de tolérance."),
    };
    // One label holds all eight lines, with a break between entries and none after the last. It
    // ends at 4440 + 2055 = 6495 in a window 6855 high, so there is little room for more entries.
    Label6 = label(limitations.join(QLatin1Char('\n')), 120, 4440, 5295, 2055);

    // Plain text, so that the two blanks after "choisir" and the ">" are shown as written.
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5, Label6})
        l->setTextFormat(Qt::PlainText);
}
