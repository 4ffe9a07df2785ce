#pragma once
#include <QByteArray>
#include <functional>

class QIODevice;

namespace picture {

// The text of an SVG file, inflated when it is gzip-compressed; empty when it is longer than
// maxBytes once inflated (found out before more is held), or cut.
QByteArray svgText(QIODevice &file, qint64 maxBytes);

// The same document without what the SVG reader would fetch from other files: an <image> is
// kept only when it holds its picture in a data: address and keepEmbedded(the decoded bytes)
// says so. Processing instructions and the document type go too. Empty when the text is no
// well-formed XML.
QByteArray withoutLinks(const QByteArray &svg, const std::function<bool(const QByteArray &)> &keepEmbedded);

} // namespace picture
