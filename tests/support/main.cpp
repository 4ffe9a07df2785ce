#include "picture/PictureLoader.h"
#include "toolkit/FormWindow.h"
#include "toolkit/Langue.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quevrin"));
    langue::installerFrancais(app);  // as the program does
    fonts::installDefault();
    picture::installLimits();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
