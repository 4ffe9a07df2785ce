#include "picture/PictureLoader.h"

#include "picture/PictureStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixelFormat>
#include <QThread>
#include <atomic>

namespace {

// Within the readers' allocation limit, the one bound of every picture. Checked at 32 bits a pixel
// on the declared size and on the decoded one, as the canvas holds it: a one-bit picture passes
// the readers' own check at an eighth of that.
bool fits(QSize size, int bitsPerPixel = 32)
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit <= 0 || qint64(size.width()) * size.height() * bitsPerPixel / 8 <= limit;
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

QImage picture::load(const QString &fileName)
{
    // A pipe, socket or device would block in open() or never end: regular files only, links
    // followed.
    if (!QFileInfo(fileName).isFile())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray format = QImageReader::imageFormat(&file);
    if (!isWhole(format, file) || !file.seek(0))
        return {};

    QImageReader reader(&file, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && !fits(size))
        return {};
    // Whatever a reader leaves unwritten shows as zero, not as memory freed by someone else:
    // the readers write into a picture of the size and format they announce (and then do not
    // allocate it themselves, hence the limit checked here).
    QImage image;
    const QImage::Format decoded = reader.imageFormat();
    if (size.isValid() && decoded != QImage::Format_Invalid &&
        fits(size, QImage::toPixelFormat(decoded).bitsPerPixel())) {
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
    if (image.isNull() || !fits(image.size()))
        return {};
    return image;
}
