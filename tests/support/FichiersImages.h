#pragma once
// Picture files made byte by byte, for the picture tests and benchmarks: Qt cannot write some of
// these formats, and would never write a damaged or lying header.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <zlib.h>

namespace fichiers {

// The low bytes of v, least significant first, as most picture headers hold their fields.
inline QByteArray le(quint64 v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}
inline QByteArray be16(int v)
{
    return QByteArray(1, char(v >> 8)) + char(v & 0xff);
}
inline QByteArray be32(quint32 v)
{
    return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}

// The image as the writer of that format makes it; ok, when given, says whether it could.
inline QByteArray encoded(const QImage &image, const char *format, bool *ok = nullptr)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const bool saved = image.save(&buffer, format);
    if (ok)
        *ok = saved;
    return data;
}

// The text compressed as gzip does; ok, when given, says whether zlib took and finished it.
inline QByteArray gzipped(const QByteArray &text, bool *ok = nullptr)
{
    z_stream z{};
    const bool started = deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) == Z_OK;
    QByteArray out(qsizetype(deflateBound(&z, uLong(text.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const bool finished = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    if (ok)
        *ok = started && finished;
    return out;
}

// A photograph-like picture: noise keeps a JPEG's scan data long.
inline QImage noisy(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    return image;
}

// A bitmap's file header and information header, each field as given; palette and pixels follow.
inline QByteArray bmpHeader(quint64 fileBytes, quint64 pixelsAt, qint64 width, qint64 height, int bits = 32,
                            int compression = 0, quint64 imageBytes = 0, int colours = 0)
{
    return "BM" + le(fileBytes, 4) + le(0, 4) + le(pixelsAt, 4) + le(40, 4) + le(quint64(width), 4) +
           le(quint64(height), 4) + le(1, 2) + le(quint64(bits), 2) + le(quint64(compression), 4) +
           le(imageBytes, 4) + le(2835, 4) + le(2835, 4) + le(quint64(colours), 4) + le(0, 4);
}

// A GIF of one image whose codes stay at one width: a clear code before the table would grow.
// Two global colours, black and blue; the left half colour 0, the right half colour 1.
inline QByteArray gif(int width, int height, bool transparent)
{
    QByteArray g("GIF89a");
    g += le(quint64(width), 2) + le(quint64(height), 2) + char(0x80) + char(0) + char(0);
    g += QByteArray("\0\0\0\0\0\xff", 6);
    if (transparent)
        g += QByteArray("\x21\xf9\x04\x01\0\0\0\0", 8);  // colour 0 is transparent
    g += char(',') + le(0, 2) + le(0, 2) + le(quint64(width), 2) + le(quint64(height), 2) + char(0);
    const int codeSize = 2, clear = 1 << codeSize;
    g += char(codeSize);
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += codeSize + 1; count >= 8; count -= 8, bits >>= 8)
            codes += char(bits & 0xff);
    };
    int sinceClear = clear - 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (sinceClear == clear - 2) {
                put(clear);
                sinceClear = 0;
            }
            put(x >= width / 2 ? 1 : 0);
            ++sinceClear;
        }
    put(clear + 1);
    if (count > 0)
        codes += char(bits & 0xff);
    for (qsizetype i = 0; i < codes.size(); i += 255)
        g += char(qMin<qsizetype>(255, codes.size() - i)) + codes.mid(i, 255);
    return g + char(0) + char(';');
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + typed +
           be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

// The PNG's signature and header, then a chunk that says it is longer than all that follows.
inline QByteArray withChunkPastItsEnd(const QByteArray &png)
{
    return png.left(8 + 25) + QByteArray("\x7f\xff\xff\xf0zTXtabc", 11);
}

// An MNG whose header announces a frame of that size, holding the chunks of the PNG as its layer.
inline QByteArray mng(quint32 width, quint32 height, const QByteArray &layer)
{
    return QByteArray("\x8aMNG\r\n\x1a\n", 8) +
           pngChunk("MHDR", be32(width) + be32(height) + be32(1) + be32(0) + be32(0) + be32(0) + be32(1)) +
           layer.mid(8) + pngChunk("MEND", {});
}

// Uncompressed true colour at 32 bits; the footer the reader asks for follows the pixels.
inline QByteArray tgaHeader(int width, int height)
{
    return QByteArray(2, '\0') + char(2) + QByteArray(9, '\0') + le(quint64(width), 2) + le(quint64(height), 2) +
           char(32) + char(8);
}
inline QByteArray tga(int width, int height, const QByteArray &pixels)
{
    return tgaHeader(width, height) + pixels + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18);
}

inline QByteArray tiffOf2147483647Squared()
{
    QByteArray t = QByteArray("II*\0", 4) + le(8, 4) + le(9, 2);
    const quint32 entries[][3] = {{256, 4, 2147483647}, {257, 4, 2147483647}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                                  {273, 4, 200},        {277, 3, 1},          {278, 4, 2147483647}, {279, 4, 100}};
    for (const auto &e : entries)
        t += le(e[0], 2) + le(e[1], 2) + le(1, 4) + le(e[2], 4);
    return t + le(0, 4) + QByteArray(200, '\0');
}

} // namespace fichiers
