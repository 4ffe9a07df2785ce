// Placing the datum (Line2) and the toleranced cylinder (Line7) by clicks on the drawing.
#include "construction/Construction.h"

#include "app/Form1.h"
#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form9.h"
#include "toolkit/Context.h"

#include <initializer_list>

namespace {

using Forme = DialogueForme::Forme;
using Reference = Form2::Reference;
using Surfaces = DialogueReference::Surfaces;
using Cote = DialoguePlacement::Cote;

QString texteCylindreSimple()
{
    return QStringLiteral("Orienter et placer le cylindre de référence pour qu'il soit tangent à l'extérieur de la surface de référence.");
}

QString texteCylindreCommun()
{
    return QStringLiteral("Orienter et placer le cylindre de référence pour qu'il soit tangent à l'extérieur des 2 surfaces de référence.");
}

// The wizard's answers are asked through the registry at every use: a dialog never opened, or
// discarded by its close box, comes back hidden with its design values.
bool simple(Context &c) { return c.forms.form2()->typeReference() == Reference::Simple; }
bool commun(Context &c) { return c.forms.form2()->typeReference() == Reference::Commune; }
bool planSimple(Context &c) { return c.forms.form3()->forme() == Forme::Plan; }
bool cylindreSimple(Context &c) { return c.forms.form3()->forme() == Forme::Cylindre; }
bool planCommun(Context &c) { return c.forms.form4()->forme() == Forme::Plan; }
bool cylindreCommun(Context &c) { return c.forms.form4()->forme() == Forme::Cylindre; }

// A row's condition with every part evaluated, left to right as a braced list is, none skipped
// as && would skip it: each question is asked, and its dialog created, even when an earlier
// part already rules the row out.
bool toutes(std::initializer_list<bool> parties)
{
    for (bool partie : parties)
        if (!partie)
            return false;
    return true;
}

// The point outside the material becomes the datum's end 2; then the instruction and the
// dialog, with its pictures chosen once the pupil has read it.
void premierClic(Context &c, Form1 &f1, EtatExercice &e, float X, float Y, Forme forme,
                 const QString &texte, Surfaces surfaces)
{
    e.xExterieur = X;
    e.yExterieur = Y;
    f1.Line2.setX2(e.xExterieur);
    f1.Line2.setY2(e.yExterieur);
    if (forme == Forme::Cylindre)
        f1.Line2.setBorderWidth(20);
    c.messages.show(texte, QStringLiteral("Création de la référence"), MessageBox::Icon::Information);
    if (forme == Forme::Cylindre) {
        c.forms.form9()->montrerImages(surfaces);
        c.forms.form9()->showForm();
    } else {
        c.forms.form5()->montrerImages(surfaces);
        c.forms.form5()->showForm();
    }
}

// The end chosen in the dialog goes to the click and the datum shows.
void clicSuivant(Context &c, Form1 &f1, EtatExercice &e, float X, float Y, Forme forme)
{
    const Cote cote = forme == Forme::Cylindre ? c.forms.form9()->coteAPlacer() : c.forms.form5()->coteAPlacer();
    if (cote == Cote::Un) {
        f1.Line2.setX1(X);
        f1.Line2.setY1(Y);
    } else {
        f1.Line2.setX2(X);
        f1.Line2.setY2(Y);
    }
    f1.Line2.setVisible(true);
    if (forme == Forme::Cylindre) {
        f1.Line2.setDrawMode(LineShape::MaskNotPen);
        c.forms.form9()->showForm();
    } else {
        c.forms.form5()->showForm();
    }
    e.etapeReference -= 1;
}

} // namespace

// Each row's condition is made when its turn comes, every question of it asked (so a dialog it
// names is created even when the counter rules the row out), on the state earlier rows left.
bool Construction::placerReferenceCoaxialite(float X, float Y)
{
    Context &c = m_context;
    etat.etapeReference += 1;

    if (toutes({etat.etapeReference == 1, simple(c)}))
        premierClic(c, m_form1, etat, X, Y, Forme::Cylindre, texteCylindreSimple(), Surfaces::Une);
    if (toutes({etat.etapeReference == 1, commun(c)}))
        premierClic(c, m_form1, etat, X, Y, Forme::Cylindre, texteCylindreCommun(), Surfaces::Deux);

    // After the first click the datum's type no longer matters.
    if (toutes({etat.etapeReference == 2, simple(c)}))
        clicSuivant(c, m_form1, etat, X, Y, Forme::Cylindre);
    if (toutes({etat.etapeReference == 2, commun(c)}))
        clicSuivant(c, m_form1, etat, X, Y, Forme::Cylindre);
    return true;
}

bool Construction::placerReferenceOrientation(float X, float Y)
{
    Context &c = m_context;
    etat.etapeReference += 1;

    if (toutes({etat.etapeReference == 1, planSimple(c), simple(c)}))
        premierClic(c, m_form1, etat, X, Y, Forme::Plan,
                    QStringLiteral("Orienter et placer le plan de référence pour qu'il soit tangent à l'extérieur de la surface de référence."),
                    Surfaces::Une);
    if (toutes({etat.etapeReference == 1, cylindreSimple(c), simple(c)}))
        premierClic(c, m_form1, etat, X, Y, Forme::Cylindre, texteCylindreSimple(), Surfaces::Une);
    if (toutes({etat.etapeReference == 1, planCommun(c), commun(c)}))
        premierClic(c, m_form1, etat, X, Y, Forme::Plan,
                    QStringLiteral("Orienter et placer le plan de référence commune pour qu'il soit tangent à l'extérieur des 2 surfaces de référence."),
                    Surfaces::Deux);
    if (toutes({etat.etapeReference == 1, cylindreCommun(c), commun(c)}))
        premierClic(c, m_form1, etat, X, Y, Forme::Cylindre, texteCylindreCommun(), Surfaces::Deux);

    if (toutes({etat.etapeReference == 2, simple(c), planSimple(c)}))
        clicSuivant(c, m_form1, etat, X, Y, Forme::Plan);
    if (toutes({etat.etapeReference == 2, commun(c), planCommun(c)}))
        clicSuivant(c, m_form1, etat, X, Y, Forme::Plan);
    if (toutes({etat.etapeReference == 2, simple(c), cylindreSimple(c)}))
        clicSuivant(c, m_form1, etat, X, Y, Forme::Cylindre);
    if (toutes({etat.etapeReference == 2, commun(c), cylindreCommun(c)}))
        clicSuivant(c, m_form1, etat, X, Y, Forme::Cylindre);
    return true;
}

bool Construction::placerAxeSpecifie(float X, float Y)
{
    if (m_context.forms.form11()->coteAPlacer() == DialoguePlacement::Cote::Un) {
        m_form1.Line7.setX1(X);
        m_form1.Line7.setY1(Y);
    } else {
        m_form1.Line7.setX2(X);
        m_form1.Line7.setY2(Y);
    }
    return true;
}
