#include "picture/SvgText.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <zlib.h>

namespace {

// Inflates a gzip stream block by block, giving up as soon as the text passes maxBytes.
QByteArray gunzip(QIODevice &file, qint64 maxBytes)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray text;
    constexpr qint64 block = 64 * 1024;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        QByteArray in = file.read(block);
        if (in.isEmpty())
            break;  // cut before the end of its stream
        z.next_in = reinterpret_cast<Bytef *>(in.data());
        z.avail_in = uInt(in.size());
        while (z.avail_in > 0 && status != Z_STREAM_END) {
            const qint64 before = text.size();
            if (before >= maxBytes + 1)
                break;
            const qint64 room = qMin(block, maxBytes + 1 - before);
            text.resize(before + room);
            z.next_out = reinterpret_cast<Bytef *>(text.data() + before);
            z.avail_out = uInt(room);
            status = inflate(&z, Z_NO_FLUSH);
            text.resize(before + room - z.avail_out);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                inflateEnd(&z);
                return {};
            }
        }
        if (text.size() > maxBytes) {
            inflateEnd(&z);
            return {};
        }
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? text : QByteArray();
}

bool isImage(QStringView qualifiedName)
{
    return qualifiedName == u"image" || qualifiedName.endsWith(u":image");
}

bool isHref(QStringView qualifiedName)
{
    return qualifiedName == u"href" || qualifiedName.endsWith(u":href");
}

// An embedded picture as the SVG reader decodes it: the base64 text after "base64,".
bool keepImage(const QXmlStreamAttributes &attributes, const std::function<bool(const QByteArray &)> &keepEmbedded)
{
    bool linked = false;
    for (const QXmlStreamAttribute &a : attributes) {
        if (!isHref(a.qualifiedName()))
            continue;
        linked = true;
        const QString href = a.value().trimmed().toString();
        if (!href.startsWith(QLatin1StringView("data"), Qt::CaseInsensitive))
            return false;
        const qsizetype at = href.lastIndexOf(QLatin1StringView("base64,"));
        if (at >= 0 && !keepEmbedded(QByteArray::fromBase64(href.mid(at + 7).toLatin1())))
            return false;
    }
    return linked;
}

} // namespace

QByteArray picture::svgText(QIODevice &file, qint64 maxBytes)
{
    if (file.peek(2) == QByteArray("\x1f\x8b", 2))
        return gunzip(file, maxBytes);
    if (file.size() > maxBytes)
        return {};
    return file.readAll();
}

QByteArray picture::withoutLinks(const QByteArray &svg, const std::function<bool(const QByteArray &)> &keepEmbedded)
{
    QXmlStreamReader in(svg);
    // Prefixes stay as written: the SVG reader finds "xlink:href" by that name.
    in.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int skipped = 0;  // depth inside a left-out element
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            if (skipped || (isImage(in.qualifiedName()) && !keepImage(in.attributes(), keepEmbedded))) {
                ++skipped;
                break;
            }
            writer.writeStartElement(in.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : in.attributes())
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            if (skipped)
                --skipped;
            else
                writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (skipped)
                break;
            if (in.isCDATA())
                writer.writeCDATA(in.text().toString());
            else
                writer.writeCharacters(in.text().toString());
            break;
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:  // comments, the document type, processing instructions, unresolved entities
            break;
        }
    }
    if (in.hasError())
        return {};
    return out;
}
