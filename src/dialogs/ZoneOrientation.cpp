#include "dialogs/ZoneOrientation.h"

#include "app/Form1.h"
#include "construction/Balayage.h"
#include "construction/Segments.h"
#include "construction/Specifications.h"
#include "dialogs/Form6.h"
#include "toolkit/Context.h"
#include "verification/Form8.h"

#include <QLineEdit>
#include <QPushButton>

void construireZoneOrientation(Context &context)
{
    Forms &forms = context.forms;
    const QString spec = forms.form1()->specCourante();
    if (spec == specification::perpendicularite) {
        forms.form6()->Text1->setText(QStringLiteral("90"));
        forms.form6()->Command1->click();
    } else if (spec == specification::parallelisme) {
        context.messages.show(
            QStringLiteral("La surface tolérancée doit se trouver comprise dans la zone de tolérance de largeur  la valeur de l'intervalle de tolérance et pouvant se déplacer selon l'animation suivante."),
            QStringLiteral("Zone de tolérance"), MessageBox::Icon::Information);
        Form1 &f1 = *forms.form1();
        poserSegment(f1.Line4, segmentDe(f1.Line2));
        f1.Line4.setVisible(true);
        balayageParallele(context.pump, f1.Line2, f1.Line4);
        forms.form8()->showForm();
    } else {
        forms.form6()->showForm();
    }
}
