// The coaxiality branch of the datum cylinder's "Valider".
#include "dialogs/Form9.h"

#include "app/Form1.h"
#include "dialogs/Form11.h"
#include "toolkit/Context.h"

#include <QScrollBar>

void Form9::validerCylindreCoaxialite()
{
    Form11 *f11 = m_context.forms.form11();
    Form1 *f1 = m_context.forms.form1();
    f11->showForm();
    hideForm();
    // The toleranced cylinder appears where it last was; its ends are not touched.
    f1->Line7.setDrawMode(LineShape::Invert);
    f1->Line7.setVisible(true);
    f11->HScroll1->setValue(25);
    f1->Line7.setBorderWidth(25);
}
