#pragma once
#include <QImage>
#include <QString>

namespace picture {

// Pictures whose decoded size passes this are refused rather than allocated.
inline constexpr qint64 largestDecodedBytes = 256LL * 1024 * 1024;

// Reads a picture file at its natural size, upright as its orientation tag says.
// A null image when the file is no readable picture or too large.
QImage load(const QString &fileName);

} // namespace picture
