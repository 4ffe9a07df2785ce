#include "app/Form1.h"
#include "picture/PictureLoader.h"
#include "toolkit/Bureau.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/Langue.h"
#include "toolkit/QtServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// Read before any window system is reached, so that --version answers without a display.
// The program takes no other argument; Qt's own and any other are left alone.
bool versionDemandee(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(arguments);
    return parser.isSet(version);
}

} // namespace

int main(int argc, char *argv[])
{
    // QUEVRIN_VERSION comes from the project version in CMakeLists.txt.
    if (versionDemandee(argc, argv)) {
        std::printf("quevrin %s\n", QUEVRIN_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quevrin"));
    QApplication::setApplicationVersion(QStringLiteral(QUEVRIN_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone_programme.svg")));

    langue::installerFrancais(app);
    fonts::installDefault();
    picture::installLimits();

    LoopNesting nesting;
    QtMessageBox messages(nesting);
    QtEventPump pump(nesting);
    QtFileDialog files(nesting);
    // Closing the main window ends the program at once, even from inside an animation.
    Context context(messages, pump, files, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });

    Form1 *form1 = context.forms.form1();
    pump.setCanvas(form1->arriereplan);
    messages.setOwner(form1);
    files.setOwner(form1);
    bureau::montrerPrincipale(form1);
    return app.exec();
}
