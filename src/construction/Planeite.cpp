#include "construction/Construction.h"

bool Construction::construirePlaneite(float, float)
{
    return true;
}
