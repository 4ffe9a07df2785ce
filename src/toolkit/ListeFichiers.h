#pragma once

class QFileDialog;

namespace fichiers {

// Makes the Open dialog's listing French whatever the desktop's language, and has it tell each
// file's type by its name alone: reading a file to guess its type would freeze the listing on a
// device, a pipe or a slow disk. Qt's own dialog, so that this holds on every desktop.
void preparerDialogue(QFileDialog &dialog);

} // namespace fichiers
