#include "toolkit/PictureLoader.h"

#include <QImageReader>

QImage picture::load(const QString &fileName)
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > largestDecodedBytes)
        return {};
    QImageReader::setAllocationLimit(int(largestDecodedBytes / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() * 4 > largestDecodedBytes)
        return {};
    return image;
}
