#pragma once
#include <QRect>

class QWidget;

// How the program's windows sit on a desktop, whatever its window manager: the main window at
// the top left where the dialogs' designed places expect it, every other window kept above it
// and within its screen, and a window the program shows in front, with the keyboard.
namespace bureau {

// The frame moved just enough to lie within the area; a frame larger than the area keeps its
// top left corner inside it.
QRect dansLaZone(const QRect &frame, const QRect &zone);

// A window about to be shown moved just enough for its frame to lie within its screen's
// available area.
void garderDansLEcran(QWidget *window);

// Shows the main window with its frame at the top left corner of its screen's available area.
void montrerPrincipale(QWidget *principale);

// Kept above the owner by the window manager (transient for it), without becoming a Qt child of
// it: lifetimes and close boxes stay the window's own. Nothing while the owner has no native
// window.
void garderAuDessus(QWidget *window, const QWidget *owner);

// A modal box: a close box only, kept above the owner, and put back on screen should a window
// manager minimise it all the same, since the program would wait for it with nothing to show.
// The box must not be shown yet.
void preparerBoiteModale(QWidget *box, const QWidget *owner);

// A shown window raised over the others and given the keyboard.
void mettreDevant(QWidget *window);

// The keyboard focus on the window's first control in tab order; a text box's text selected,
// so that what is typed replaces it.
void focusPremierControle(QWidget *window);

} // namespace bureau
