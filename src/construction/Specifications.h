#pragma once
#include <QString>

// The names of the specifications under study, as the specification buttons write them into
// specCourante; every window that branches on it compares them exactly, accents included.
namespace specification {

inline const QString planeite = QStringLiteral("Planéité");
inline const QString cylindricite = QStringLiteral("Cylindricité");
inline const QString inclinaison = QStringLiteral("Inclinaison");
inline const QString parallelisme = QStringLiteral("Parallélisme");
inline const QString perpendicularite = QStringLiteral("Perpendicularité");
inline const QString coaxialite = QStringLiteral("Coaxialité");

// Written once a coaxial zone is built: the trailing blank makes it match no name above, so
// every window takes its last case.
inline const QString coaxialiteConstruite = QStringLiteral("Coaxialité ");

} // namespace specification
