#include "toolkit/PictureLoader.h"

#include <QFile>
#include <QImageReader>

namespace {

// The JPEG decoder fills a cut file with grey and calls it a success; a whole file ends with
// its end-of-image marker.
bool jpegIsWhole(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = qMin<qint64>(file.size(), 4096);
    file.seek(file.size() - tail);
    return file.read(tail).contains(QByteArray("\xff\xd9", 2));
}

} // namespace

QImage picture::load(const QString &fileName)
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > largestDecodedBytes)
        return {};
    QImageReader::setAllocationLimit(int(largestDecodedBytes / (1024 * 1024)));
    if (reader.format() == "jpeg" && !jpegIsWhole(fileName))
        return {};
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() * 4 > largestDecodedBytes)
        return {};
    return image;
}
