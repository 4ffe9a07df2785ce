#pragma once

class QCoreApplication;

namespace langue {

// Qt's own dialogs (the Open dialog, the message boxes' buttons) speak French, as the rest of
// the program does, whatever the language of the session.
void installerFrancais(QCoreApplication &app);

} // namespace langue
