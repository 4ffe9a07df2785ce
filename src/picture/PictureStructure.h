#pragma once
#include <QByteArray>

class QIODevice;

namespace picture {

// Qt's readers of these formats take a cut file for a whole one and make up the rest, allocate
// what a header announces before reading it (a PNG chunk, an icon's bitmap), or read a pixel at a
// time to the end of what it announces, so the file's own structure is walked first. False only
// when the file ends before data it announces; whatever is merely unusual is left to the reader.
// The device is a random-access file opened for reading; its position is left anywhere.
bool jpegIsWhole(QIODevice &file);
bool bmpIsWhole(QIODevice &file);
bool gifIsWhole(QIODevice &file);
bool xbmIsWhole(QIODevice &file);
bool pngIsWhole(QIODevice &file);
bool tgaIsWhole(QIODevice &file);
bool icoIsWhole(QIODevice &file);

// The check for a format as Qt names it; true for formats whose readers see a cut themselves.
bool isWhole(const QByteArray &format, QIODevice &file);

} // namespace picture
