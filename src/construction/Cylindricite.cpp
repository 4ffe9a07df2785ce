#include "construction/Construction.h"

bool Construction::construireCylindricite(float, float)
{
    return true;
}
