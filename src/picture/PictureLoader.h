#pragma once
#include <QImage>
#include <QString>

namespace picture {

// Pictures whose decoded size passes this are refused rather than allocated.
inline constexpr qint64 largestDecodedBytes = 256LL * 1024 * 1024;
// No picture within that bound takes more bytes than its pixels at 32 bits, plus room for a
// header, a colour profile or a trailer: a longer file is refused unread.
inline constexpr qint64 largestFileBytes = largestDecodedBytes + 1024 * 1024;
// The SVG reader holds up to about forty bytes for each byte of text it parses, counted against
// the bound before the SVG is drawn; its text, inflated, is held to a sixty-fourth of the bound.
inline constexpr qint64 svgHeldPerTextByte = 48;
inline constexpr qint64 largestSvgBytes = largestDecodedBytes / 64;

// Sets that bound as the image readers' allocation limit, which load() also holds every picture
// to; once, at start-up.
void installLimits();

// Reads a picture file at its natural size, upright as its orientation tag says.
// A null image when the file is no regular file, no readable picture, cut short, or too large:
// a picture is returned only when every pixel of it came from the file, and from that file alone
// (what an SVG links to is left out).
QImage load(const QString &fileName);

} // namespace picture
