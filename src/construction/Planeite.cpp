#include "construction/Construction.h"

#include "app/Form1.h"
#include "construction/Balayage.h"
#include "construction/Segments.h"
#include "construction/Specifications.h"
#include "geometry/Geometrie.h"
#include "toolkit/Context.h"
#include "verification/Form7.h"

#include <cmath>

bool Construction::construirePlaneite(float X, float Y)
{
    etat.etapePlaneite += 1;
    if (etat.etapePlaneite == 1) {
        etat.xDebut = X;
        etat.yDebut = Y;
        return true;
    }
    etat.xFin = X;
    etat.yFin = Y;

    LineShape &face = m_form1.Line2;
    LineShape &zone = m_form1.Line3;
    // The face is written X1, X2, then Y1, Y2; the zone copies it end by end.
    face.setX1(etat.xDebut);
    face.setX2(etat.xFin);
    face.setY1(etat.yDebut);
    face.setY2(etat.yFin);
    face.setVisible(true);
    zone.setVisible(true);
    poserSegment(zone, segmentDe(face));
    m_context.messages.show(
        QStringLiteral("La largeur de cette zone est la valeur de la tolérance. Cette zone peut s'orienter n'importe comment du temps que la surface réelle peut être comprise dedans."),
        specification::planeite, MessageBox::Icon::Information);

    // A vertical face has the slope of the datum dialogs' vertical datum, so it sweeps sideways.
    const double a = std::atan(geometrie::pente(etat.xDebut, etat.yDebut, etat.xFin, etat.yFin));
    balayageForme(m_context.pump, a, {{zone, ReferenceBalayage::ligne(face)}});
    m_context.forms.form7()->showForm();
    return true;
}
