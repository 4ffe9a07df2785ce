#include "picture/PictureLoader.h"

#include "picture/PictureStructure.h"
#include "picture/SvgText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixelFormat>
#include <QThread>
#include <atomic>

namespace {

// Within the readers' allocation limit, the one bound of every picture, and within what is left
// of it (an SVG's embedded pictures take their share). Checked at 32 bits a pixel on the declared
// size and on the decoded one, as the canvas holds it: a one-bit picture passes the readers' own
// check at an eighth of that. Sizes come from headers, up to 2^31 - 1 each way: the product of
// the two fits in 64 bits, and the bits a pixel are divided out rather than multiplied in.
bool fits(QSize size, int bitsPerPixel = 32, qint64 budget = picture::largestDecodedBytes)
{
    qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit <= 0 || limit > budget)
        limit = budget;
    if (size.width() < 0 || size.height() < 0 || limit < 0)
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    return pixels <= limit / qMax(1, bitsPerPixel) * 8;
}

// The JPEG decoder meets an end marker in the middle of its data, fills the rest with grey and
// calls it a success; all it does is warn. Those warnings are caught while a JPEG is decoded.
class JpegCutWarnings
{
public:
    JpegCutWarnings() : m_thread(QThread::currentThread())
    {
        s_current.store(this);
        m_previous = qInstallMessageHandler(&JpegCutWarnings::handle);
    }
    ~JpegCutWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_current.store(nullptr);
    }
    JpegCutWarnings(const JpegCutWarnings &) = delete;
    JpegCutWarnings &operator=(const JpegCutWarnings &) = delete;

    bool heard() const { return m_heard; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        JpegCutWarnings *self = s_current.load();
        if (!self)
            return;
        // "Premature end of JPEG file", "Corrupt JPEG data: premature end of data segment".
        if (QThread::currentThread() == self->m_thread && context.category &&
            qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
            text.contains(QLatin1StringView("remature end")))
            self->m_heard = true;
        self->m_previous(type, context, text);
    }

    static inline std::atomic<JpegCutWarnings *> s_current = nullptr;
    QThread *m_thread;
    QtMessageHandler m_previous = nullptr;
    bool m_heard = false;
};

} // namespace

void picture::installLimits()
{
    QImageReader::setAllocationLimit(int(largestDecodedBytes / (1024 * 1024)));
}

namespace {

// What a reader can be trusted with: its reader announces the picture's size and format before
// decoding, or writes every pixel of the picture it makes itself. ICNS and MNG announce no size
// (a cut ICNS "loads" as whatever the heap held) and hold no part drawing: they are refused.
bool offered(const QByteArray &format)
{
    static const QList<QByteArray> formats = {"bmp", "gif", "jpeg", "png", "pbm", "pgm", "ppm", "xbm", "xpm",
                                              "tiff", "webp", "svg", "svgz", "ico", "cur", "tga", "wbmp"};
    return formats.contains(format);
}

QImage decode(QIODevice &device, const QByteArray &format, qint64 budget);

// The format as Qt's readers tell it from the file (its name's extension tried first). The XBM
// reader can only tell by decoding the whole file, to its end however long its data line: an XBM
// is known here by its header as that reader takes it, the first line that starts with '#'
// within the first 4 KiB, each line before it under 300 bytes, a "#define name number".
QByteArray formatOf(QFile &file)
{
    const QByteArray start = file.peek(4096);
    for (qsizetype from = 0; from < start.size();) {
        qsizetype end = start.indexOf('\n', from);
        if (end < 0)
            end = start.size();
        if (end - from >= 299)
            break;
        if (start[from] == '#') {
            const QList<QByteArray> words = start.mid(from, end - from).simplified().split(' ');
            bool number = false;
            if (words.size() == 3 && words[0] == "#define")
                words[2].toLongLong(&number);
            if (number)
                return "xbm";
            break;
        }
        from = end + 1;
    }
    return QImageReader::imageFormat(&file);
}

// An SVG read from its own bytes, so that its reader never opens another file: pictures it
// links to are left out, embedded ones drawn when they pass every check a file does, within
// what is left of the bound.
QImage decodeSvg(QFile &file)
{
    const QByteArray text = picture::svgText(file, picture::largestSvgBytes);
    if (text.isEmpty())
        return {};
    qint64 budget = picture::largestDecodedBytes - picture::svgHeldPerTextByte * text.size();
    QByteArray svg = picture::withoutLinks(text, [&budget](const QByteArray &embedded) {
        QByteArray bytes = embedded;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QByteArray format = QImageReader::imageFormat(&buffer);
        if (!offered(format) || format == "svg" || format == "svgz" || !picture::isWhole(format, buffer) ||
            !buffer.seek(0))
            return false;
        const QImage image = decode(buffer, format, budget);
        if (image.isNull())
            return false;
        budget -= qint64(image.width()) * image.height() * 4;
        return true;
    });
    if (svg.isEmpty())
        return {};
    QBuffer buffer(&svg);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, "svg", budget);
}

QImage decode(QIODevice &device, const QByteArray &format, qint64 budget)
{
    QImageReader reader(&device, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && !fits(size, 32, budget))
        return {};
    // Whatever a reader leaves unwritten shows as zero, not as memory freed by someone else:
    // the readers write into a picture of the size and format they announce (and then do not
    // allocate it themselves, hence the limit checked here).
    QImage image;
    const QImage::Format decoded = reader.imageFormat();
    if (size.isValid() && decoded != QImage::Format_Invalid &&
        fits(size, QImage::toPixelFormat(decoded).bitsPerPixel(), budget)) {
        image = QImage(size, decoded);
        image.fill(0);
    }
    if (format == "jpeg") {
        const JpegCutWarnings warnings;
        if (!reader.read(&image) || warnings.heard())
            return {};
    } else if (!reader.read(&image)) {
        return {};
    }
    if (image.isNull() || !fits(image.size(), 32, budget))
        return {};
    return image;
}

} // namespace

QImage picture::load(const QString &fileName)
{
    // A pipe, socket or device would block in open() or never end: regular files only, links
    // followed.
    if (!QFileInfo(fileName).isFile())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Walking a file of many gigabytes takes minutes: none of them holds a picture that fits.
    if (file.size() > largestFileBytes)
        return {};
    const QByteArray format = formatOf(file);
    if (!offered(format) || !file.seek(0))
        return {};
    if (format == "svg" || format == "svgz")
        return decodeSvg(file);
    if (!isWhole(format, file) || !file.seek(0))
        return {};
    // The WebP reader holds the whole file while it decodes.
    return decode(file, format, largestDecodedBytes - (format == "webp" ? file.size() : 0));
}
