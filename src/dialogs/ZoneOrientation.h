#pragma once

struct Context;

// The zone that a datum dialog's "Valider" builds, by the specification under study: the
// inclined zone at 90 degrees, the parallel zone, or the angle dialog for any other.
void construireZoneOrientation(Context &context);

