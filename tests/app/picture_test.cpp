#include "support/FichiersImages.h"
#include "support/Harness.h"

#include "picture/PictureLoader.h"
#include "toolkit/Canvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Shared by the simple tests and, through PictureFileTest, by the table. save and bytes return the
// full path of the file they wrote, so a call can be passed straight to load.
class PictureTest : public ProgramTest
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString save(const char *name, QSize size, const char *format,
                 QImageIOHandler::Transformations transform = QImageIOHandler::TransformationNone)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Read back in LoadingKeepsTheConstruction, which uses PNG because a lossless format keeps
        // one odd pixel exactly.
        image.setPixel(0, 0, qRgb(255, 0, 0));  // marks the top left corner
        QImageWriter writer(path(name), format);
        // The pixels are stored as they are and the rotation goes into the file as a tag: 60 x 40
        // with Rotate90 must therefore be shown as 40 x 60.
        writer.setTransformation(transform);
        EXPECT_TRUE(writer.write(image)) << name << writer.errorString().toStdString();
        return path(name);
    }
    QString bytes(const char *name, const QByteArray &data)
    {
        QFile file(path(name));
        // EXPECT and not ASSERT, which GoogleTest allows only in functions returning void. The
        // QFile closes on return, so the data is on disk before the caller loads it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path(name);
    }
    void load(const QString &file)
    {
        // The answer stays set for later calls; CancelChangesNothing empties it to stand for a
        // dialog closed without a choice.
        p().files.answer = file;
        f1().chargerImage();
    }

    // Removes the folder and the files in it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(PictureTest, CommonFormatsLoadAtNaturalSize)
{
    struct Case
    {
        const char *name, *format;
        QSize size;
    };
    const Case cases[] = {{"a.png", "png", {120, 80}},  {"b.bmp", "bmp", {640, 480}},
                          {"c.jpg", "jpeg", {900, 700}}, {"d.tif", "tiff", {50, 60}},
                          {"e.webp", "webp", {70, 30}}};
    for (const Case &c : cases) {
        // A format this Qt cannot write is a failure of the test and not a silent skip, but the
        // remaining formats are still tried.
        if (!QImageWriter::supportedImageFormats().contains(c.format)) {
            ADD_FAILURE() << c.format << " cannot be written here";
            continue;
        }
        load(save(c.name, c.size, c.format));
        EXPECT_EQ(f1().arriereplan->drawingSize(), c.size) << c.name;
    }
    // Qt reads GIF but cannot write it: a one-pixel file by hand.
    load(bytes("g.gif", QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02" "D\x01\x00;", 35)));
    EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(1, 1));
    // The messages add up over the whole test, so one check here covers the GIF and the formats
    // loaded before it.
    EXPECT_TRUE(p().messages.shown.empty());
}

TEST_F(PictureTest, PhotoIsShownUprightAsItsTagSays)
{
    load(save("photo.jpg", {60, 40}, "jpeg", QImageIOHandler::TransformationRotate90));
    EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(40, 60));
}

TEST_F(PictureTest, LoadingKeepsTheConstruction)
{
    f1().choisirPlaneite();
    f1().Line3.setVisible(true);
    load(save("a.png", {100, 100}, "png"));
    EXPECT_TRUE(f1().Line3.Visible());
    EXPECT_EQ(f1().specCourante(), QStringLiteral("Planéité"));
    EXPECT_TRUE(p().etat().modePlaneite);
    const QImage shown = f1().arriereplan->image();
    // The mask drops the alpha byte, leaving red, green and blue to compare with pure red.
    EXPECT_EQ(shown.pixel(0, 0) & 0xffffff, 0xff0000u) << "from the top left corner";
}

TEST_F(PictureTest, CancelChangesNothing)
{
    load(save("a.png", {100, 90}, "png"));
    p().files.answer.reset();
    f1().chargerImage();
    EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(100, 90));
    EXPECT_TRUE(p().messages.shown.empty());
}

TEST_F(PictureTest, UnreadableFileIsToldAndTheOldPictureStays)
{
    load(save("good.png", {100, 90}, "png"));

    const QByteArray jpeg = fichiers::encoded(fichiers::noisy(300, 300), "jpeg");
    // A bitmap header that announces 30000 x 30000 pixels of 32 bits.
    const QByteArray huge = fichiers::bmpHeader(54 + 64, 54, 30000, 30000) + QByteArray(64, '\0');

    const struct
    {
        const char *name;
        QByteArray data;
    } cases[] = {{"garbage.png", QByteArray("this is not a picture at all, only words", 40)},
                 {"empty.jpg", QByteArray()},
                 {"cut.jpg", jpeg.left(jpeg.size() / 2)},
                 {"huge.bmp", huge}};
    for (const auto &c : cases) {
        p().messages.shown.clear();
        load(bytes(c.name, c.data));
        ASSERT_EQ(p().messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(p().messages.shown[0].text, QStringLiteral("Impossible de lire l'image : ") + QString::fromLatin1(c.name));
        EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("quevrin"));
        EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Critical);
        EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(100, 90)) << c.name;
    }
}

} // namespace

namespace {

// Fixture files, made here byte by byte where Qt cannot write them or would not cut them.

using fichiers::be16;
using fichiers::gif;
using fichiers::le;

QByteArray encoded(const QImage &image, const char *format)
{
    bool saved = false;
    const QByteArray data = fichiers::encoded(image, format, &saved);
    EXPECT_TRUE(saved) << format;
    return data;
}

// A photograph-like JPEG: noise keeps its scan data long.
QByteArray jpeg(int width, int height)
{
    return encoded(fichiers::noisy(width, height), "jpeg");
}
qsizetype scanStart(const QByteArray &jpeg)
{
    return jpeg.indexOf(QByteArray("\xff\xda", 2));
}
// Bytes after the end marker, as a phone's motion clip or a camera's trailer; never 0xff.
QByteArray trailer(qsizetype size)
{
    QByteArray t("\0\0\0\x18" "ftypmp42", 12);
    while (t.size() < size)
        t.append(char(t.size() % 251));
    return t.left(size);
}
// An EXIF block right after the start marker, holding a whole thumbnail JPEG.
QByteArray withExifThumbnail(const QByteArray &main)
{
    const QByteArray thumbnail = jpeg(32, 24);
    QByteArray tiff("II*\0", 4);
    tiff += le(8, 4) + le(0, 2) + le(14, 4);  // IFD0, empty, then IFD1
    tiff += le(2, 2) + le(0x0201, 2) + le(4, 2) + le(1, 4) + le(44, 4);
    tiff += le(0x0202, 2) + le(4, 2) + le(1, 4) + le(quint32(thumbnail.size()), 4) + le(0, 4);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff + thumbnail;
    return main.left(2) + QByteArray("\xff\xe1", 2) + be16(int(payload.size()) + 2) + payload + main.mid(2);
}

QByteArray jpegWithThumbnailCutInItsScan()
{
    const QByteArray main = jpeg(300, 200);
    const QByteArray whole = withExifThumbnail(main);
    // The difference in size is the length of the inserted block, which shifts the main scan by as
    // much. The cut falls 600 bytes after that scan's marker, so the thumbnail is complete with
    // its own end marker while the main picture has lost its end.
    return whole.left(whole.size() - main.size() + scanStart(main) + 600);
}
QByteArray jpegWhoseOnlyEndMarkerIsInAComment()
{
    const QByteArray main = jpeg(64, 48);
    const QByteArray note("scanned \xff\xd9 by the school", 24);
    const QByteArray whole = main.left(2) + QByteArray("\xff\xfe", 2) + be16(int(note.size()) + 2) + note + main.mid(2);
    // Half of the main picture is dropped, and its end marker with it. The marker bytes inside the
    // comment remain, so a mere search for them would take the file for a whole one.
    return whole.left(whole.size() - main.size() / 2);
}

QByteArray bmpHeader(int width, int height, int bits, int compression, int colours, qsizetype pixelBytes)
{
    const int offset = 14 + 40 + colours * 4;
    QByteArray b = fichiers::bmpHeader(quint64(offset + pixelBytes), quint64(offset), width, height, bits, compression,
                                       quint64(pixelBytes), colours);
    for (int i = 0; i < colours; ++i)
        b += le(qRgb(i, 255 - i, i * 3 % 256), 4);  // every entry a different colour
    return b;
}
// Each row: a run, a literal stretch that needs padding, a run, end of row; then end of bitmap.
// With stopAfterFirstRow the end of bitmap comes after the bottom row: the rest is never written.
QByteArray bmpRle(int bits, bool stopAfterFirstRow = false)
{
    const int width = 40, height = 30, literal = 5;
    QByteArray data;
    for (int y = 0; y < height; ++y) {
        const char value = char(bits == 8 ? 1 + y : (1 + y % 15) * 17);
        data += char(20) + QByteArray(1, value);
        data += QByteArray(1, '\0') + char(literal);
        const int literalBytes = bits == 8 ? literal : (literal + 1) / 2;
        data += QByteArray(literalBytes, char(bits == 8 ? 3 : 0x34)) + QByteArray(literalBytes & 1, '\0');
        data += char(width - 20 - literal) + QByteArray(1, value);
        data += QByteArray("\0\0", 2);
        if (stopAfterFirstRow)
            break;
    }
    data += QByteArray("\0\1", 2);
    return bmpHeader(width, height, bits, bits == 8 ? 1 : 2, 1 << bits, data.size()) + data;
}

QByteArray pngWithTransparentBlack()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    // Transparent and black at once: a reader that merely dropped the alpha would show black where
    // the window's colour is expected.
    image.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 30; ++y)
        image.setPixel(30, y, qRgba(0, 0, 255, 255));
    return encoded(image, "png");
}

QByteArray xbm(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    return encoded(image, "xbm");
}

QByteArray png(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // A uniform picture compresses to a small file, so even huge dimensions cost little disk
    // space.
    image.fill(0);
    return encoded(image, "png");
}

// A red square, for an SVG to hold in a data: address.
QByteArray redPng()
{
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    return encoded(red, "png");
}

// The pipe a file of the test links to, made by the test before the file.
QByteArray linkedPipe;

// A blue SVG that holds a red square and links to the pipe.
QByteArray svgLinkingToAPipe()
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"40\" height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#0000ff\"/>"
                      "<image x=\"20\" width=\"10\" height=\"10\" xlink:href=\"") +
           linkedPipe + "\"/><image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64," +
           redPng().toBase64() + "\"/></svg>";
}
// The same, held by another SVG as its picture.
QByteArray svgHoldingAnSvgThatLinksToAPipe()
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"40\" height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#0000ff\"/>"
                      "<image width=\"40\" height=\"30\" xlink:href=\"data:image/svg+xml;base64,") +
           svgLinkingToAPipe().toBase64() + "\"/></svg>";
}

QByteArray gzipped(const QByteArray &text)
{
    bool compressed = false;
    const QByteArray out = fichiers::gzipped(text, &compressed);
    EXPECT_TRUE(compressed);
    return out;
}
QByteArray svgWithComment(qsizetype commentBytes)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\"><!--" +
           QByteArray(commentBytes, ' ') + "--><rect width=\"40\" height=\"30\"/></svg>";
}

// An icon of 128 x 128 whose only block of run-length pixels stops after a few runs. Its reader
// announces no size, so nothing zeroes the rest.
QByteArray cutIcns()
{
    QByteArray runs = QByteArray(4, '\0');
    for (int i = 0; i < 23; ++i)
        runs += QByteArray("\x85\x11", 2);
    using fichiers::be32;
    const QByteArray entry = "it32" + be32(quint32(8 + runs.size())) + runs;
    return "icns" + be32(quint32(8 + entry.size())) + entry;
}

// A frame of 30000 x 30000 in the header, a 40 x 30 layer in it.
QByteArray mngWithHugeFrame()
{
    return fichiers::mng(30000, 30000, png(40, 30, QImage::Format_RGB32));
}

QByteArray pngWithChunkPastItsEnd()
{
    return fichiers::withChunkPastItsEnd(png(40, 30, QImage::Format_RGB32));
}

// Uncompressed true colour, with the footer the reader asks for; pixels blue.
QByteArray tga(int width, int height, int pixels)
{
    return fichiers::tga(width, height, QByteArray("\xff\0\0\xff", 4).repeated(pixels));
}

using fichiers::tiffOf2147483647Squared;

// What must follow loading one file: the drawing at its size, or the message (empty size).
struct PictureFile
{
    const char *name;
    const char *file;
    QByteArray (*bytes)();  // nullptr: a named pipe
    QSize loaded;
    QPoint paper{-1, -1};   // a transparent pixel, which shows the window through it
    qint64 sparseSize = 0;  // the file made that long, with nothing written after its bytes
    QPoint red{-1, -1};     // a pixel of the red square of the file, and one of its blue
    QPoint blue{-1, -1};
    bool linksToPipe = false;  // the file links to a pipe of the test, which it must not open
    friend void PrintTo(const PictureFile &c, std::ostream *os) { *os << c.name; }
};

class PictureFileTest : public PictureTest, public ::testing::WithParamInterface<PictureFile>
{
};

// Opens the writing end of a pipe whenever a reader holds it open, so that a reader blocked in
// open() is let go instead of hanging the test; tells whether that ever happened.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path) : m_path(QFile::encodeName(path))
    {
        // Started in the constructor's body, once the members it reads have been initialised.
        m_thread = std::thread([this] {
            while (!m_stop) {
                // Without blocking, opening a pipe for writing fails as long as nobody has it open
                // for reading, so a success proves that a reader is there. It also releases a
                // reader waiting in open(), and the close that follows gives that reader an end of
                // file.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    // Needed when the test leaves early: destroying a thread that has not been joined ends the
    // whole program.
    ~PipeWatch() { stop(); }
    bool readerOpenedIt()
    {
        // The thread is joined before the flag is read, so the answer is final; the watch does not
        // start again afterwards.
        stop();
        return m_opened;
    }

private:
    void stop()
    {
        m_stop = true;
        // False after the first join, which lets both readerOpenedIt and the destructor call stop.
        if (m_thread.joinable())
            m_thread.join();
    }
    QByteArray m_path;
    // Atomic because the test's thread and the watching thread both use them.
    std::atomic<bool> m_stop = false, m_opened = false;
    std::thread m_thread;
};

TEST_P(PictureFileTest, IsShownWholeOrRefused)
{
    const PictureFile &c = GetParam();
    load(save("before.png", {100, 90}, "png"));
    const QString file = path(c.file);
    std::unique_ptr<PipeWatch> watch;
    if (c.bytes) {
        if (c.linksToPipe) {
            const QString pipe = path("linked.fifo");
            ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            watch = std::make_unique<PipeWatch>(pipe);
            linkedPipe = QFile::encodeName(pipe);
        }
        bytes(c.file, c.bytes());
        if (c.sparseSize) {
            ASSERT_TRUE(QFile::resize(file, c.sparseSize));
        }
    } else {
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        watch = std::make_unique<PipeWatch>(file);
    }

    load(file);

    if (watch) {
        EXPECT_FALSE(watch->readerOpenedIt()) << "a pipe is refused without being opened";
    }
    if (c.loaded.isEmpty()) {
        ASSERT_EQ(p().messages.shown.size(), 1u);
        EXPECT_EQ(p().messages.shown[0].text, QStringLiteral("Impossible de lire l'image : ") + QString::fromLatin1(c.file));
        EXPECT_EQ(p().messages.shown[0].title, QStringLiteral("quevrin"));
        EXPECT_EQ(p().messages.shown[0].icon, MessageBox::Icon::Critical);
        EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(100, 90)) << "the picture before stays";
    } else {
        EXPECT_TRUE(p().messages.shown.empty()) << p().messages.lastText().toStdString();
        EXPECT_EQ(f1().arriereplan->drawingSize(), c.loaded);
    }
    if (c.red.x() >= 0) {
        EXPECT_EQ(f1().arriereplan->image().pixel(c.red), qRgb(255, 0, 0));
    }
    if (c.blue.x() >= 0) {
        EXPECT_EQ(f1().arriereplan->image().pixel(c.blue), qRgb(0, 0, 255));
    }
    if (c.paper.x() >= 0) {
        const QRgb window = f1().arriereplan->palette().color(QPalette::Window).rgb();
        EXPECT_EQ(f1().arriereplan->image().pixel(c.paper), window);
    }
}

const QSize message;

INSTANTIATE_TEST_SUITE_P(
    Files, PictureFileTest,
    ::testing::Values(
        PictureFile{"TransparentGif", "clear.gif", [] { return gif(40, 30, true); }, {40, 30}, {5, 5}},
        PictureFile{"ArgbPngOnTransparentBlack", "clear.png", pngWithTransparentBlack, {40, 30}, {5, 5}},
        PictureFile{"JpegWith5000BytesAfterItsEnd", "trailer.jpg", [] { return jpeg(300, 200) + trailer(5000); }, {300, 200}},
        PictureFile{"JpegWith1MiBAfterItsEnd", "motion.jpg", [] { return jpeg(300, 200) + trailer(1 << 20); }, {300, 200}},
        PictureFile{"JpegWithThumbnailCutInItsScan", "thumb.jpg", jpegWithThumbnailCutInItsScan, message},
        PictureFile{"JpegCutWithEndMarkerAppended", "grey.jpg",
                    [] { return jpeg(300, 200).left(8000) + QByteArray("\xff\xd9", 2); }, message},
        PictureFile{"JpegWhoseOnlyEndMarkerIsInAComment", "comment.jpg", jpegWhoseOnlyEndMarkerIsInAComment, message},
        PictureFile{"BmpCutAfterItsFirstRows", "rows.bmp",
                    [] { return encoded(QImage(64, 48, QImage::Format_RGB32), "bmp").left(54 + 1000); }, message},
        PictureFile{"BmpDeclaring8000x8000WithoutPixels", "empty.bmp",
                    [] { return bmpHeader(8000, 8000, 24, 0, 0, 0) + QByteArray(64, '\0'); }, message},
        PictureFile{"Rle8BmpWhole", "rle8.bmp", [] { return bmpRle(8); }, {40, 30}},
        PictureFile{"Rle4BmpWhole", "rle4.bmp", [] { return bmpRle(4); }, {40, 30}},
        PictureFile{"Rle8BmpCut", "cut.bmp",
                    [] {
                        const QByteArray whole = bmpRle(8);
                        const qsizetype header = 14 + 40 + 256 * 4;
                        return whole.left(header + (whole.size() - header) / 10);
                    },
                    message},
        PictureFile{"GifCutInHalf", "half.gif", [] { return gif(64, 48, false).chopped(gif(64, 48, false).size() / 2); }, message},
        PictureFile{"GifLackingOnlyItsTrailer", "notrailer.gif", [] { return gif(64, 48, false).chopped(1); }, {64, 48}},
        PictureFile{"XbmCutShort", "short.xbm", [] { const QByteArray x = xbm(64, 48); return x.left(x.size() / 2); }, message},
        // One bit a pixel passes the readers' allocation limit at 50 MB, and 1.6 GB once shown.
        PictureFile{"OneBitPng20000x20000", "huge.png", [] { return png(20000, 20000, QImage::Format_Mono); }, message},
        // A page scanned at 600 dpi is above Qt's own limit of 128 MB.
        PictureFile{"A4ScanAt600Dpi", "scan.png", [] { return png(4960, 7016, QImage::Format_RGB32); }, {4960, 7016}},
        PictureFile{"NamedPipe", "pipe.png", nullptr, message},
        // Read from the chosen file alone: what it links to is left out, what it holds is drawn.
        PictureFile{.name = "SvgLinkingToAPipe", .file = "link.svg", .bytes = svgLinkingToAPipe, .loaded = {40, 30},
                    .red = {5, 5}, .blue = {25, 5}, .linksToPipe = true},
        PictureFile{.name = "SvgHoldingAnSvgThatLinksToAPipe", .file = "nested.svg", .bytes = svgHoldingAnSvgThatLinksToAPipe,
                    .loaded = {40, 30}, .red = {-1, -1}, .blue = {25, 5}, .linksToPipe = true},
        // No announced size, so no zeroed picture to decode into: the format is refused.
        PictureFile{"CutIcnsWithNoAnnouncedSize", "cut.icns", cutIcns, message},
        PictureFile{"MngWithAHugeFrame", "huge.mng", mngWithHugeFrame, message},
        PictureFile{"PngWithAChunkLongerThanTheFile", "chunk.png", pngWithChunkPastItsEnd, message},
        PictureFile{"CompressedSvg", "small.svgz", [] { return gzipped(svgWithComment(1000)); }, {40, 30}},
        PictureFile{"CompressedSvgInflatingPastTheBound", "bomb.svgz",
                    [] { return gzipped(svgWithComment(2 * picture::largestSvgBytes)); }, message},
        // What the SVG reader holds for a long text is counted before the picture is drawn.
        PictureFile{"SvgOfALongTextAnd8000x8000", "long.svg",
                    [] { return svgWithComment(3 << 20).replace("width=\"40\" height=\"30\"", "width=\"8000\" height=\"8000\""); },
                    message},
        PictureFile{"TgaWhole", "whole.tga", [] { return tga(40, 30, 40 * 30); }, {40, 30}},
        PictureFile{"TgaWhosePixelsNeverCome", "cut.tga", [] { return tga(1000, 1000, 10); }, message},
        PictureFile{.name = "Sparse200GbStartingAsAJpeg", .file = "sparse.jpg",
                    .bytes = [] { return jpeg(64, 48).left(600); }, .loaded = message, .sparseSize = 200LL << 30},
        PictureFile{.name = "Sparse20GbStartingAsAnXbm", .file = "sparse.xbm",
                    .bytes = [] { return QByteArray("#define a_width 100\n#define a_height 100\nstatic char a_bits[] = {"); },
                    .loaded = message, .sparseSize = 20LL << 30},
        PictureFile{"BmpOf2147483647Squared", "huge.bmp",
                    [] { return bmpHeader(2147483647, 2147483647, 32, 0, 0, 0) + QByteArray(64, '\0'); }, message},
        PictureFile{"TiffOf2147483647Squared", "huge.tif", tiffOf2147483647Squared, message},
        PictureFile{"SvgOf10To9Squared", "huge.svg",
                    [] { return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000000\" height=\"1000000000\"/>"); },
                    message}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(PictureTest, CutJpegIsRefusedWithTheDecodersWarningsSwitchedOff)
{
    // The warnings of the decoder may be silenced (QT_LOGGING_RULES): the file's own structure
    // still tells a cut file.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
    // The filter rules apply to the whole process, so they are cleared on leaving the test, even
    // through a failed ASSERT.
    const struct Restore
    {
        ~Restore() { QLoggingCategory::setFilterRules(QString()); }
    } restore;
    load(save("before.png", {100, 90}, "png"));
    const struct
    {
        const char *name;
        QByteArray data;
    } cases[] = {{"half.jpg", jpeg(300, 200).left(8000)},
                 {"thumb.jpg", jpegWithThumbnailCutInItsScan()},
                 {"comment.jpg", jpegWhoseOnlyEndMarkerIsInAComment()}};
    for (const auto &c : cases) {
        p().messages.shown.clear();
        load(bytes(c.name, c.data));
        EXPECT_EQ(p().messages.lastText(), QStringLiteral("Impossible de lire l'image : ") + QString::fromLatin1(c.name));
        EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(100, 90)) << c.name;
    }
}

TEST_F(PictureTest, PixelsAReaderNeverWritesShowColourZero)
{
    // A whole RLE bitmap may end early: the rows it skips take the palette's first colour.
    load(bytes("early.bmp", bmpRle(8, true)));
    ASSERT_EQ(f1().arriereplan->drawingSize(), QSize(40, 30));
    const QImage shown = f1().arriereplan->image();
    // BMP rows run from the bottom up, so the single row written is shown at y = 29. Its run uses
    // index 1, which bmpHeader's palette defines as red 1, green 254, blue 3; index 0 is 0, 255,
    // 0.
    EXPECT_EQ(shown.pixel(5, 29), qRgb(1, 254, 3)) << "the bottom row, from the file";
    // Samples rows 0, 7, 14, 21 and 28, the last one lying directly above the written row.
    for (int y = 0; y < 29; y += 7)
        EXPECT_EQ(shown.pixel(5, y), qRgb(0, 255, 0)) << y;
}

TEST_F(PictureTest, WaitCursorIsBackAfterAGoodAndABadFile)
{
    load(save("good.png", {100, 90}, "png"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Starts as true so that the test also fails if the callback is never run.
    bool waitWhileTold = true;
    // Runs while the message is open; overrideCursor() is null when no override is set, which
    // turns into false here.
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) { waitWhileTold = QGuiApplication::overrideCursor(); };
    load(bytes("bad.jpg", jpeg(300, 200).left(1000)));
    ASSERT_EQ(p().messages.shown.size(), 1u);
    EXPECT_FALSE(waitWhileTold) << "the pupil reads the message with the ordinary cursor";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
