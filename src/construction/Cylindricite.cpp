#include "construction/Construction.h"

#include "app/Form1.h"
#include "construction/Balayage.h"
#include "construction/Segments.h"
#include "construction/Specifications.h"
#include "geometry/Geometrie.h"
#include "toolkit/Context.h"
#include "verification/Form7.h"

#include <cmath>

bool Construction::construireCylindricite(float X, float Y)
{
    etat.etapeCylindricite += 1;
    if (etat.etapeCylindricite == 1) {
        etat.xDebut = X;
        etat.yDebut = Y;
        return false;
    }
    if (etat.etapeCylindricite == 2) {
        etat.xFin = X;
        etat.yFin = Y;
        m_context.messages.show(QStringLiteral("Cliquer maintenant sur un point de l'axe."),
                                specification::cylindricite, MessageBox::Icon::Information);
        return true;
    }

    const geometrie::Segment opposee =
        geometrie::generatriceOpposee(etat.xDebut, etat.yDebut, etat.xFin, etat.yFin, X, Y);
    LineShape &bande1 = m_form1.Line3;
    LineShape &bande2 = m_form1.Line4;
    bande1.setVisible(true);
    poserSegment(bande1, {{etat.xDebut, etat.yDebut}, {etat.xFin, etat.yFin}});
    bande2.setVisible(true);
    poserSegment(bande2, opposee);
    m_context.messages.show(
        QStringLiteral("La largeur de ces zones est la valeur de la tolérance. Elles peuvent s'orienter n'importe comment du temps que la surface réelle peut être comprise dedans."),
        specification::cylindricite, MessageBox::Icon::Information);

    const double a = std::atan(geometrie::pente(etat.xDebut, etat.yDebut, etat.xFin, etat.yFin));
    // The first band follows the stored points, which a flatness step may rewrite meanwhile; the
    // second keeps the opposite outline as computed, unrounded.
    balayageForme(m_context.pump, a,
                  {{bande1, ReferenceBalayage::points(etat.xDebut, etat.yDebut, etat.xFin, etat.yFin)},
                   {bande2, ReferenceBalayage::fixe(opposee.A.x, opposee.A.y, opposee.B.x, opposee.B.y)}});
    m_context.forms.form7()->showForm();
    return true;
}
