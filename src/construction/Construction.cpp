#include "construction/Construction.h"

#include "app/Form1.h"

Construction::Construction(Context &context, Form1 &form1)
    : m_context(context), m_form1(form1),
      m_etapes{[this](float x, float y) { return placerReferenceCoaxialite(x, y); },
               [this](float x, float y) { return placerAxeSpecifie(x, y); },
               [this](float x, float y) { return placerReferenceOrientation(x, y); },
               [this](float x, float y) { return construireCylindricite(x, y); },
               [this](float x, float y) { return construirePlaneite(x, y); }}
{
}

void Construction::traiterClicDessin(float X, float Y)
{
    // Each test is made on the state as the steps before it left it; no else between them.
    // A step runs from a copy: a nested press may replace nothing under a running one.
    auto run = [this, X, Y](int ordre) {
        const Etape etape = m_etapes[ordre];
        return etape(X, Y);
    };
    if (!m_form1.Line7.Visible() && etat.modeCoaxialite)
        if (!run(0))
            return;
    if (m_form1.Line7.Visible() && etat.modeCoaxialite)
        if (!run(1))
            return;
    if (etat.modeOrientation && etat.etapeReference < 5)
        if (!run(2))
            return;
    if (etat.modeCylindricite && etat.etapeCylindricite < 3)
        if (!run(3))
            return;
    if (etat.modePlaneite && etat.etapePlaneite < 2)
        run(4);
}
