#pragma once
#include <QImage>
#include <QString>

namespace picture {

// Pictures whose decoded size passes this are refused rather than allocated.
inline constexpr qint64 largestDecodedBytes = 256LL * 1024 * 1024;

// Sets that bound as the image readers' allocation limit, which load() also holds every picture
// to; once, at start-up.
void installLimits();

// Reads a picture file at its natural size, upright as its orientation tag says.
// A null image when the file is no regular file, no readable picture, cut short, or too large:
// a picture is returned only when every pixel of it came from the file.
QImage load(const QString &fileName);

} // namespace picture
