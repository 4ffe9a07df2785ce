/*
 * Makes French the default locale and adds Qt's own French texts when their translation file
 * loads.
 */
#include "toolkit/Langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void langue::installerFrancais(QCoreApplication &app)
{
    const QLocale francais(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    // Parented to app, since installTranslator takes no ownership.
    auto *qt = new QTranslator(&app);
    if (qt->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
