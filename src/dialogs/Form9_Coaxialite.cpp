// The coaxiality branch of the datum cylinder's "Valider".
#include "dialogs/Form9.h"

void Form9::validerCylindreCoaxialite()
{
}
