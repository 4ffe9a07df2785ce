#include "picture/PictureStructure.h"

#include <QIODevice>
#include <climits>
#include <cstring>

namespace {

// A file read forward through a window of bytes, so that a walk from one field to the next
// costs a system call per block, not per field.
class FileBytes
{
public:
    explicit FileBytes(QIODevice &device) : m_device(device), m_size(device.size()) {}

    qint64 size() const { return m_size; }

    // The byte at offset, -1 past the end of the file.
    int at(qint64 offset)
    {
        const quint64 i = quint64(offset - m_start);
        if (i < quint64(m_window.size()))
            return uchar(m_window.constData()[i]);  // the walks' inner loops: no call, no copy
        if (!hold(offset, 1))
            return -1;
        return uchar(m_window.constData()[offset - m_start]);
    }
    // Little- and big-endian fields; -1 when the file ends inside them.
    qint64 le(qint64 offset, int bytes)
    {
        if (!hold(offset, bytes))
            return -1;
        quint64 v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | uchar(m_window.constData()[offset - m_start + i]);
        return qint64(v);
    }
    qint64 be16(qint64 offset)
    {
        if (!hold(offset, 2))
            return -1;
        return uchar(m_window.constData()[offset - m_start]) << 8 | uchar(m_window.constData()[offset - m_start + 1]);
    }
    qint64 be32(qint64 offset)
    {
        if (!hold(offset, 4))
            return -1;
        quint64 v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | uchar(m_window.constData()[offset - m_start + i]);
        return qint64(v);
    }
    // The offset of the next byte equal to value at or after offset, -1 when there is none.
    qint64 find(uchar value, qint64 offset)
    {
        while (hold(offset, 1)) {
            const char *from = m_window.constData() + (offset - m_start);
            const qint64 left = m_window.size() - (offset - m_start);
            if (const void *hit = std::memchr(from, value, size_t(left)))
                return offset + (static_cast<const char *>(hit) - from);
            offset += left;
        }
        return -1;
    }
    // How many times byte a is followed by byte b from offset on, counted up to most; a loop
    // over each window, as a file of hundreds of megabytes must be walked within a second.
    qint64 countPairs(char a, char b, qint64 offset, qint64 most)
    {
        qint64 found = 0;
        bool afterA = false;
        while (found < most && hold(offset, 1)) {
            const char *w = m_window.constData() + (offset - m_start);
            const qint64 n = m_window.size() - (offset - m_start);
            for (qint64 i = 0; i < n && found < most; ++i) {
                if (afterA && w[i] == b)
                    ++found;
                afterA = w[i] == a;
            }
            offset += n;
        }
        return found;
    }
    // The offset of the 0xff that starts the marker after a JPEG scan's entropy-coded data at
    // offset, where a 0xff is followed by a stuffed zero, a restart marker or another 0xff;
    // -1 when the file ends first.
    qint64 scanEnd(qint64 offset)
    {
        while (hold(offset, 2)) {
            const uchar *w = reinterpret_cast<const uchar *>(m_window.constData());
            const qint64 n = m_window.size();
            qint64 i = offset - m_start;
            for (; i + 1 < n; ++i) {
                if (w[i] != 0xff)
                    continue;
                const uchar next = w[i + 1];
                if (next == 0x00 || (next >= 0xd0 && next <= 0xd7))
                    ++i;
                else if (next != 0xff)
                    return m_start + i;
            }
            offset = m_start + i;  // the window's last byte, looked at again with the next one
        }
        return -1;
    }
    // The n bytes from offset, fewer at the end of the file.
    QByteArray bytes(qint64 offset, qint64 n)
    {
        n = qMax<qint64>(0, qMin(n, m_size - offset));
        if (n == 0 || !hold(offset, n))
            return {};
        return m_window.mid(offset - m_start, n);
    }

private:
    static constexpr qint64 blockSize = 64 * 1024;

    bool hold(qint64 offset, qint64 n)
    {
        if (offset < 0 || offset + n > m_size)
            return false;
        if (offset >= m_start && offset + n <= m_start + m_window.size())
            return true;
        if (!m_device.seek(offset))
            return false;
        m_window = m_device.read(qMax(n, blockSize));
        m_start = offset;
        return m_window.size() >= n;
    }

    QIODevice &m_device;
    qint64 m_size;
    QByteArray m_window;
    qint64 m_start = 0;
};

bool isRestart(int marker)
{
    return marker >= 0xd0 && marker <= 0xd7;
}

// Offset just after a chain of GIF data sub-blocks and its zero terminator, -1 when the file
// ends first.
qint64 skipSubBlocks(FileBytes &f, qint64 p)
{
    for (;;) {
        const int n = f.at(p);
        if (n < 0)
            return -1;
        p += 1 + n;
        if (n == 0)
            return p;
    }
}

// Walks an RLE8 or RLE4 bitmap from its first code to its end-of-bitmap code, or to the end of its
// last row, which the reader takes as the end too.
bool rleReachesEnd(FileBytes &f, qint64 p, qint64 rows, bool fourBits)
{
    qint64 y = 0;
    for (;;) {
        const int count = f.at(p), code = f.at(p + 1);
        if (count < 0 || code < 0)
            return false;
        p += 2;
        if (count > 0)
            continue;  // a run of one value
        switch (code) {
        case 0:  // end of row
            if (++y >= rows)
                return true;
            break;
        case 1:  // end of bitmap
            return true;
        case 2: {  // jump
            const int dy = f.at(p + 1);
            if (dy < 0)
                return false;
            p += 2;
            y += dy;
            break;
        }
        default: {  // literal pixels, padded to a whole word
            const qint64 bytes = fourBits ? (code + 1) / 2 : code;
            p += bytes + (bytes & 1);
            if (p > f.size())
                return false;
        }
        }
    }
}

} // namespace

bool picture::jpegIsWhole(QIODevice &file)
{
    FileBytes f(file);
    if (f.at(0) != 0xff || f.at(1) != 0xd8)
        return true;
    // Marker segments carry their length, so an EXIF thumbnail or a comment, end marker included,
    // is stepped over whole; the main image ends at the first end marker after its scan data.
    // Whatever follows it (a phone's motion clip, a camera's trailer) is no concern of ours.
    bool scanned = false;
    qint64 p = 2;
    for (;;) {
        p = f.find(0xff, p);
        if (p < 0)
            return false;
        while (f.at(p) == 0xff)
            ++p;
        const int marker = f.at(p);
        if (marker < 0)
            return false;
        ++p;
        if (marker == 0xd9)
            return scanned;
        if (marker == 0x00 || marker == 0x01 || marker == 0xd8 || isRestart(marker))
            continue;  // no segment follows these
        const qint64 length = f.be16(p);
        if (length < 0)
            return false;
        if (length < 2)
            return true;  // not a structure we know: the reader judges
        p += length;
        if (p > f.size())
            return false;
        if (marker != 0xda)
            continue;
        // Entropy-coded data: a 0xff in it is followed by a stuffed zero or a restart marker;
        // anything else is the next marker.
        scanned = true;
        p = f.scanEnd(p);
        if (p < 0)
            return false;
    }
}

bool picture::bmpIsWhole(QIODevice &file)
{
    FileBytes f(file);
    if (f.at(0) != 'B' || f.at(1) != 'M')
        return true;
    const qint64 dataOffset = f.le(10, 4);
    const qint64 headerSize = f.le(14, 4);
    if (dataOffset < 0 || headerSize < 0)
        return false;
    // The header sizes the reader knows: old OS/2, Windows 3, OS/2 2, Windows 4 and 5.
    if (headerSize != 12 && headerSize != 40 && headerSize != 64 && headerSize != 108 && headerSize != 124)
        return true;
    if (14 + headerSize > f.size())
        return false;
    qint64 width, height, bits, compression = 0, coloursUsed = 0;
    if (headerSize == 12) {
        width = qint16(f.le(18, 2));
        height = qint16(f.le(20, 2));
        bits = f.le(24, 2);
    } else {
        width = qint32(f.le(18, 4));
        height = qint32(f.le(22, 4));
        bits = f.le(28, 2);
        compression = f.le(30, 4);
        coloursUsed = f.le(46, 4);
    }
    if (width <= 0 || height == 0)
        return true;
    height = qAbs(height);

    // The pixels start after the colour table, or further on where the header says so.
    constexpr qint64 rgb = 0, rle8 = 1, rle4 = 2, bitFields = 3;
    qint64 start = 14 + headerSize;
    if (headerSize == 40 && compression == bitFields)
        start += 12;  // the three colour masks
    if (bits <= 8)
        start += (coloursUsed ? coloursUsed : qint64(1) << bits) * (headerSize == 12 ? 3 : 4);
    start = qMax(start, dataOffset);

    if (compression == rgb || compression == bitFields) {
        // Width and height are below 2^31 and bits below 2^16: the row fits in 64 bits, the whole
        // bitmap may not, hence the division.
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        return start <= f.size() && rowBytes <= (f.size() - start) / height;
    }
    if ((compression == rle8 && bits == 8) || (compression == rle4 && bits == 4))
        return rleReachesEnd(f, start, height, compression == rle4);
    return true;
}

bool picture::gifIsWhole(QIODevice &file)
{
    FileBytes f(file);
    const QByteArray signature = f.bytes(0, 6);
    if (signature != "GIF87a" && signature != "GIF89a")
        return true;
    const int screenFlags = f.at(10);
    if (screenFlags < 0 || f.at(12) < 0)
        return false;
    qint64 p = 13;
    if (screenFlags & 0x80)
        p += qint64(3) << ((screenFlags & 7) + 1);  // global colour table
    int images = 0;
    for (;;) {
        const int introducer = f.at(p++);
        switch (introducer) {
        case -1:
            return images > 0;  // a file that lacks only its trailer byte is whole
        case ';':
            return true;
        case '!':  // extension: its label, then its data sub-blocks
            if (f.at(p) < 0 || (p = skipSubBlocks(f, p + 1)) < 0)
                return false;
            break;
        case ',': {  // image: descriptor, local colour table, code size, data sub-blocks
            const int flags = f.at(p + 8);
            if (flags < 0)
                return false;
            p += 9;
            if (flags & 0x80)
                p += qint64(3) << ((flags & 7) + 1);
            if (f.at(p) < 0 || (p = skipSubBlocks(f, p + 1)) < 0)
                return false;
            ++images;
            break;
        }
        default:
            return true;  // not a block we know: the reader judges
        }
    }
}

bool picture::xbmIsWhole(QIODevice &file)
{
    FileBytes f(file);
    // As the reader does: the first line that starts with '#' defines the width, the next one
    // the height, and each "0x" after them is one byte of eight pixels.
    const QByteArray head = f.bytes(0, 4096);
    qsizetype line = head.startsWith('#') ? 0 : head.indexOf("\n#");
    if (line < 0)
        return true;
    if (head[line] == '\n')
        ++line;
    const auto number = [&](qsizetype from, qsizetype &end) {
        end = head.indexOf('\n', from);
        const QList<QByteArray> words = head.mid(from, end < 0 ? -1 : end - from).simplified().split(' ');
        return words.size() == 3 && words[0] == "#define" ? words[2].toLongLong() : 0;
    };
    qsizetype end = 0;
    const qint64 width = number(line, end);
    if (end < 0)
        return true;
    const qint64 height = number(end + 1, end);
    if (width <= 0 || height <= 0 || end < 0)
        return true;
    if (width > INT_MAX || height > INT_MAX)
        return false;  // no picture of ours; and the sums below stay in range
    // Each byte of pixels takes at least two characters of the file.
    if ((width + 7) / 8 > f.size() / 2 / height)
        return false;
    const qint64 needed = (width + 7) / 8 * height;
    return f.countPairs('0', 'x', end, needed) >= needed;
}

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// The chunks of a PNG held in the bytes from start to end, its signature included.
bool pngChunksWhole(FileBytes &f, qint64 start, qint64 end)
{
    // The decoder takes a chunk's length at its word and allocates it before it reads the chunk:
    // every chunk must lie inside the file, up to the end chunk. Millions of empty chunks would
    // each be read, for seconds: no encoder writes more than a few hundred besides the pixels.
    qint64 others = 0;
    for (qint64 p = start + 8;;) {
        const qint64 length = f.be32(p), type = f.be32(p + 4);
        if (length < 0 || type < 0 || p + 12 + length > end)
            return false;
        if (type == 0x49454e44)  // "IEND"
            return true;
        if (type != 0x49444154 && ++others > 10000)  // "IDAT"
            return false;
        p += 12 + length;
    }
}

} // namespace

bool picture::pngIsWhole(QIODevice &file)
{
    FileBytes f(file);
    if (f.bytes(0, 8) != pngSignature)
        return true;
    return pngChunksWhole(f, 0, f.size());
}

bool picture::tgaIsWhole(QIODevice &file)
{
    FileBytes f(file);
    // Uncompressed true colour is all the reader reads; it reads a pixel at a time, so a header
    // declaring pixels that never come would be read to its end.
    const int idLength = f.at(0), mapType = f.at(1), type = f.at(2);
    const qint64 mapLength = f.le(5, 2), mapBits = f.at(7);
    const qint64 width = f.le(12, 2), height = f.le(14, 2), bits = f.at(16);
    if (bits < 0)
        return false;
    if (type != 2)
        return true;
    const qint64 footer = 26;
    const qint64 needed = 18 + idLength + (mapType == 1 ? mapLength * ((mapBits + 7) / 8) : 0) +
                          width * height * ((bits + 7) / 8) + footer;
    return needed <= f.size();
}

bool picture::icoIsWhole(QIODevice &file)
{
    FileBytes f(file);
    const qint64 reserved = f.le(0, 2), type = f.le(2, 2), count = f.le(4, 2);
    if (reserved != 0 || (type != 1 && type != 2))
        return true;
    if (count < 0 || 6 + 16 * count > f.size())
        return false;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * i;
        const qint64 bytes = f.le(entry + 8, 4), offset = f.le(entry + 12, 4);
        if (offset > f.size() || bytes > f.size() - offset)
            return false;
        // The reader decodes the first icon only; the others could all point at one long image.
        if (i > 0)
            continue;
        if (f.bytes(offset, 8) == pngSignature) {
            // An icon in PNG is read by the PNG decoder, from the icon's own bytes.
            if (!pngChunksWhole(f, offset, offset + bytes))
                return false;
            continue;
        }
        // A bitmap: its header, then its colour rows, at the size its own header says (the
        // height counts the mask too).
        const qint64 header = f.le(offset, 4);
        const qint64 width = qint32(f.le(offset + 4, 4)), height = qAbs(qint64(qint32(f.le(offset + 8, 4)))) / 2;
        const qint64 bits = f.le(offset + 14, 2);
        if (header < 40 || width <= 0 || height <= 0 || bits <= 0)
            continue;  // not a bitmap we know: the reader judges
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        if (header > bytes || rowBytes > (bytes - header) / height)
            return false;
    }
    return true;
}

bool picture::isWhole(const QByteArray &format, QIODevice &file)
{
    if (format == "png")
        return pngIsWhole(file);
    if (format == "tga")
        return tgaIsWhole(file);
    if (format == "ico" || format == "cur")
        return icoIsWhole(file);
    if (format == "jpeg")
        return jpegIsWhole(file);
    if (format == "bmp")
        return bmpIsWhole(file);
    if (format == "gif")
        return gifIsWhole(file);
    if (format == "xbm")
        return xbmIsWhole(file);
    return true;
}
