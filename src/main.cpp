#include "app/Form1.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/PictureLoader.h"
#include "toolkit/QtServices.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quevrin"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.7"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone_programme.svg")));

    fonts::installDefault();
    picture::installLimits();

    QtMessageBox messages;
    QtEventPump pump;
    QtFileDialog files;
    // Closing the main window ends the program at once, even from inside an animation.
    Context context(messages, pump, files, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    messages.attach(context.forms);
    pump.attach(context.forms);
    files.attach(context.forms);

    Form1 *form1 = context.forms.form1();
    pump.setCanvas(form1->arriereplan);
    form1->show();
    return app.exec();
}
