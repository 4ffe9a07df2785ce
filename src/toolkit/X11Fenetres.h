#pragma once
#include <QMargins>

class QWidget;

// What the window manager of an X11 display needs to be told of a dialog; nothing elsewhere.
namespace x11 {

// A tool window of the application: window managers give it a close box only, no minimise
// or maximise button. The window must have its native window and not be shown yet.
void marquerFenetreOutil(QWidget *window);

// A modal box of the application: a close box only as well, under the same conditions.
void marquerBoiteModale(QWidget *window);

// The frame the window manager will put around the window (left, top, right, bottom), asked of
// it before the window is shown; none without a window manager that answers.
QMargins cadrePrevu(QWidget *window);

} // namespace x11
