#pragma once
#include <QtGlobal>
#include <array>
#include <functional>

struct Context;
class Form1;

// The exercise state of the main window: what the presses on the drawing mean.
struct EtatExercice
{
    bool modePlaneite = false;
    bool modeCylindricite = false;
    bool modeOrientation = false;
    bool modeCoaxialite = false;
    qint16 etapePlaneite = 0;
    qint16 etapeCylindricite = 0;
    qint16 etapeReference = 0;
    float xDebut = 0, yDebut = 0;
    float xFin = 0, yFin = 0;
    float xExterieur = 0, yExterieur = 0;
};

// The click-driven construction: each press is offered to the armed steps in a fixed order.
// A step returns false to end the processing of the press there.
class Construction
{
public:
    using Etape = std::function<bool(float, float)>;

    Construction(Context &context, Form1 &form1);

    EtatExercice etat;

    void traiterClicDessin(float X, float Y);

    bool placerReferenceCoaxialite(float X, float Y);
    bool placerAxeSpecifie(float X, float Y);
    bool placerReferenceOrientation(float X, float Y);
    bool construireCylindricite(float X, float Y);
    bool construirePlaneite(float X, float Y);

    // Tests put probes in place of the steps, in the order of the press handler (0 to 4).
    void remplacerEtape(int ordre, Etape etape) { m_etapes.at(ordre) = std::move(etape); }

private:
    Context &m_context;
    Form1 &m_form1;
    std::array<Etape, 5> m_etapes;
};
