#include "construction/Construction.h"

bool Construction::placerReferenceCoaxialite(float, float)
{
    return true;
}

bool Construction::placerReferenceOrientation(float, float)
{
    return true;
}

bool Construction::placerAxeSpecifie(float, float)
{
    return true;
}
