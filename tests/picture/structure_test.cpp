#include "picture/PictureStructure.h"
#include "support/FichiersImages.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace {

using fichiers::le;

QByteArray encoded(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    bool saved = false;
    const QByteArray data = fichiers::encoded(image, format, &saved);
    EXPECT_TRUE(saved) << format;
    return data;
}

QByteArray bmp(qint64 width, qint64 height)
{
    return fichiers::bmpHeader(0, 54, width, height) + QByteArray(64, '\0');
}

// A PNG whose second chunk says it is longer than all that follows.
QByteArray pngWithLongChunk()
{
    return fichiers::withChunkPastItsEnd(encoded({40, 30}, "png"));
}

// An icon directory of one entry, holding the given bytes.
QByteArray ico(const QByteArray &entry, qint64 declaredBytes = -1)
{
    return le(0, 2) + le(1, 2) + le(1, 2) + QByteArray("\x20\x20\0\0", 4) + le(1, 2) + le(32, 2) +
           le(quint64(declaredBytes < 0 ? entry.size() : declaredBytes), 4) + le(22, 4) + entry;
}
// A bitmap's header as an icon holds it: the height counts the mask too.
QByteArray iconBitmap(qint64 width, qint64 height, int pixelBytes)
{
    return le(40, 4) + le(quint64(width), 4) + le(quint64(height * 2), 4) + le(1, 2) + le(32, 2) +
           QByteArray(24, '\0') + QByteArray(pixelBytes, '\x7f');
}

QByteArray tga(int width, int height, int pixels)
{
    return fichiers::tga(width, height, QByteArray(4 * pixels, '\x40'));
}

struct Structure
{
    const char *name;
    bool (*isWhole)(QIODevice &);
    QByteArray (*bytes)();
    bool whole;
    friend void PrintTo(const Structure &c, std::ostream *os) { *os << c.name; }
};

class StructureTest : public ::testing::TestWithParam<Structure>
{
};

TEST_P(StructureTest, TellsACutFile)
{
    QByteArray data = GetParam().bytes();
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(GetParam().isWhole(buffer), GetParam().whole);
}

// The largest sizes a header can hold: the sums are made where they cannot overflow, which the
// sanitizers of the test build would stop on.
INSTANTIATE_TEST_SUITE_P(
    Files, StructureTest,
    ::testing::Values(
        Structure{"BmpWhole", picture::bmpIsWhole, [] { return encoded({64, 48}, "bmp"); }, true},
        Structure{"BmpOf2147483647Squared", picture::bmpIsWhole, [] { return bmp(2147483647, 2147483647); }, false},
        Structure{"BmpOf2147483647ByMinus2147483648", picture::bmpIsWhole,
                  [] { return bmp(2147483647, 0x80000000); }, false},
        Structure{"XbmWhole", picture::xbmIsWhole, [] { return encoded({64, 48}, "xbm"); }, true},
        Structure{"XbmOfTheLargestSizes", picture::xbmIsWhole,
                  [] {
                      return QByteArray("#define a_width 9223372036854775807\n#define a_height 9223372036854775807\n"
                                        "static char a_bits[] = { 0x00 };\n");
                  },
                  false},
        Structure{"PngWhole", picture::pngIsWhole, [] { return encoded({40, 30}, "png"); }, true},
        Structure{"PngWithAChunkLongerThanTheFile", picture::pngIsWhole, pngWithLongChunk, false},
        Structure{"IcoWhole", picture::icoIsWhole, [] { return encoded({32, 32}, "ico"); }, true},
        Structure{"IcoEntryPastTheFile", picture::icoIsWhole, [] { return ico(iconBitmap(32, 32, 4096), 1 << 20); }, false},
        Structure{"IcoBitmapDeclaring2147483647Squared", picture::icoIsWhole,
                  [] { return ico(iconBitmap(2147483647, 1073741823, 64)); }, false},
        Structure{"IcoHoldingAPngWithALongChunk", picture::icoIsWhole, [] { return ico(pngWithLongChunk()); }, false},
        Structure{"TgaWhole", picture::tgaIsWhole, [] { return tga(40, 30, 40 * 30); }, true},
        Structure{"TgaOf65535SquaredWithoutPixels", picture::tgaIsWhole, [] { return tga(65535, 65535, 0); }, false}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
