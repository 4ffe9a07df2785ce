#pragma once
#include <QByteArray>

class QIODevice;

namespace picture {

// Qt's readers of these formats take a cut file for a whole one and make up the rest, so the
// file's own structure is walked first. False only when the file ends before data it announces;
// whatever is merely unusual is left to the reader. The device is a random-access file opened for
// reading; its position is left anywhere.
bool jpegIsWhole(QIODevice &file);
bool bmpIsWhole(QIODevice &file);
bool gifIsWhole(QIODevice &file);
bool xbmIsWhole(QIODevice &file);

// The check for a format as Qt names it; true for formats whose readers see a cut themselves.
bool isWhole(const QByteArray &format, QIODevice &file);

} // namespace picture
