// Loads one picture file through "Charger une image", as a pupil would, and prints how long it
// took and the process's peak memory. Run it under `/usr/bin/time -v` for the outside view.
//   picture_bench                                      makes the largest picture that fits and the
//                                                      worst files a pupil could choose, loads each
//                                                      in a process of its own, prints a table
//   picture_bench FILE
//   picture_bench --write FILE WIDTH HEIGHT [opaque]   writes a drawing on transparent paper
//                                                      (white paper with "opaque") as PNG
#include "Mesures.h"
#include "app/Form1.h"
#include "picture/PictureLoader.h"
#include "toolkit/Canvas.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/Services.h"
#include "support/FichiersImages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <vector>
#include <sys/stat.h>

namespace {

// Writes each message to the standard output instead of waiting for an answer, which would
// otherwise be counted in the loading time.
class PrintedMessages : public MessageBox
{
public:
    using MessageBox::MessageBox;

protected:
    void showModal(const QString &text, const QString &, Icon) override
    {
        std::printf("message: %s\n", qPrintable(text));
    }
};

// Answers the file dialog with the path from the command line, so that chargerImage runs without
// anyone choosing.
class ChosenFile : public FileDialog
{
public:
    ChosenFile(LoopNesting &nesting, QString file) : FileDialog(nesting), m_file(std::move(file)) {}

protected:
    std::optional<QString> chooseFile() override { return m_file; }

private:
    QString m_file;
};

class NoPump : public EventPump
{
public:
    using EventPump::EventPump;

protected:
    // Processes no events, so a pump made during loading adds no event handling to the measured
    // time.
    void pumpEvents() override {}
};

// Returns the exit status that main passes on: 0 once written, 1 when the writer fails.
int writeDrawing(const QString &file, int width, int height, bool opaque)
{
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
    {
        // The inner block destroys the painter before the image is handed to the writer.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 3));
        // Each stroke is mirrored left to right on its way down: in a width of 1000, x = 97 at the
        // top ends at 902 at the bottom.
        for (int x = 0; x < width; x += 97)
            painter.drawLine(x, 0, width - 1 - x, height - 1);
        for (int y = 0; y < height; y += 89)
            painter.drawLine(0, y, width - 1, y);
    }
    // The format is given, so the file is PNG whatever its extension.
    QImageWriter writer(file, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
        return 1;
    }
    std::printf("wrote %s, %d x %d, %s paper\n", qPrintable(file), width, height,
                opaque ? "white" : "transparent");
    return 0;
}

using fichiers::encoded;

QByteArray svgOpening(qint64 width, qint64 height)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           QByteArray::number(width) + "\" height=\"" + QByteArray::number(height) + "\">";
}
// As many small shapes as fit in the text an SVG may have.
QByteArray largestSvg()
{
    QByteArray svg = svgOpening(2000, 1500);
    for (int i = 0; svg.size() < picture::largestSvgBytes - 100; ++i)
        svg += "<rect x=\"" + QByteArray::number(i * 7 % 1995) + "\" y=\"" + QByteArray::number(i * 13 % 1495) +
               "\" width=\"5\" height=\"5\"/>\n";
    return svg + "</svg>";
}
QByteArray bmpHeader(qint64 width, qint64 height)
{
    // Unsigned, so that the largest sizes wrap as the 32-bit field does instead of overflowing.
    return fichiers::bmpHeader(54 + quint64(width) * quint64(height) * 4, 54, width, height);
}

struct Made
{
    QString file;
    const char *what;
};

// The largest picture that fits the bound, and the worst files met so far.
std::vector<Made> makeFiles(const QDir &dir)
{
    std::vector<Made> made;
    const auto write = [&](const char *name, const QByteArray &data, const char *what, qint64 sparse = 0) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(data);
            if (sparse)
                file.resize(sparse);
        }
        made.push_back({file.fileName(), what});
    };
    {
        // 8192 x 8191 at 32 bits, just within the bound, as a bitmap written row by row.
        QFile file(dir.filePath(QStringLiteral("largest.bmp")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bmpHeader(8192, 8191));
            const QByteArray row(8192 * 4, '\x60');
            for (int y = 0; y < 8191; ++y)
                file.write(row);
        }
        made.push_back({file.fileName(), "largest picture within the bound"});
    }
    write("scan.png", encoded([] {
        QImage scan(4960, 7016, QImage::Format_RGB32);
        scan.fill(Qt::white);
        return scan;
    }(), "png"), "A4 page scanned at 600 dpi");
    write("largest.svg", largestSvg(), "SVG of the largest text allowed");
    ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("linked.fifo"))).constData(), 0600);
    write("link.svg", svgOpening(40, 30) + "<image width=\"10\" height=\"10\" xlink:href=\"" +
                          QFile::encodeName(dir.filePath(QStringLiteral("linked.fifo"))) + "\"/></svg>",
          "SVG linking to a pipe");
    write("bomb.svgz", fichiers::gzipped(svgOpening(40, 30) + "<!--" + QByteArray(600 << 20, ' ') + "--></svg>"),
          "compressed SVG of 600 MiB");
    write("huge.svg", svgOpening(1000000000, 1000000000) + "</svg>", "SVG of 10^9 x 10^9");
    write("chunk.png", fichiers::withChunkPastItsEnd(encoded(QImage(40, 30, QImage::Format_RGB32), "png")),
          "PNG with a 2 GiB chunk");
    const QByteArray layer = encoded(QImage(40, 30, QImage::Format_RGB32), "png");
    write("huge.mng", fichiers::mng(30000, 30000, layer), "MNG with a frame of 30000 x 30000");
    write("huge.bmp", bmpHeader(2147483647, 2147483647) + QByteArray(64, '\0'), "BMP of 2147483647 x 2147483647");
    write("huge.tif", fichiers::tiffOf2147483647Squared(), "TIFF of 2147483647 x 2147483647");
    write("cut.tga", fichiers::tgaHeader(8000, 8000) + QByteArray(8, '\0') + "TRUEVISION-XFILE.\0",
          "TGA of 8000 x 8000 without its pixels");
    {
        // Files as long as the limit whose structure must be walked to its end.
        const qint64 length = picture::largestDecodedBytes;
        QFile xbm(dir.filePath(QStringLiteral("endless.xbm")));
        if (xbm.open(QIODevice::WriteOnly)) {
            xbm.write("#define a_width 8000\n#define a_height 8000\nstatic char a_bits[] = {");
            const QByteArray zeros(1 << 20, '0');
            while (xbm.size() < length)
                xbm.write(zeros);
        }
        made.push_back({xbm.fileName(), "XBM of 256 MiB, one line of zeros"});
        QFile jpeg(dir.filePath(QStringLiteral("stuffed.jpg")));
        if (jpeg.open(QIODevice::WriteOnly)) {
            jpeg.write(QByteArray("\xff\xd8\xff\xda\0\x08\x01\x01\0\0\x3f\0", 12));
            QByteArray stuffed;
            for (int i = 0; i < (1 << 19); ++i)
                stuffed += QByteArray("\xff\0", 2);
            while (jpeg.size() < length)
                jpeg.write(stuffed);
        }
        made.push_back({jpeg.fileName(), "JPEG of 256 MiB, a scan of stuffed bytes never ending"});
        const auto repeated = [&](const char *name, const QByteArray &head, const QByteArray &unit, const char *what) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(head);
                QByteArray block;
                while (block.size() < (1 << 20))
                    block += unit;
                while (file.size() < length)
                    file.write(block);
            }
            made.push_back({file.fileName(), what});
        };
        repeated("runs.bmp",
                 fichiers::bmpHeader(quint64(length), 54 + 1024, 100, 100, 8, 1, 0, 256) + QByteArray(1024, '\0'),
                 QByteArray("\x01\x05", 2), "RLE bitmap of 256 MiB, runs that never end a row");
        repeated("blocks.gif", QByteArray("GIF89a\x10\0\x10\0\0\0\0!\xf9", 15), QByteArray("\x01\0", 2),
                 "GIF of 256 MiB, one extension of one-byte blocks");
    }
    {
        // A WebP followed by 200 MiB of anything: its reader reads the whole file.
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::white);
        QByteArray webp = encoded(small, "webp");
        webp.append(QByteArray(200 << 20, '\x5a'));
        write("long.webp", webp, "WebP of 40 x 30 followed by 200 MiB");
        QByteArray text = svgOpening(8000, 8000) + "<!--" + QByteArray(64 << 10, ' ') + "-->";
        write("wide.svg", text + "<rect width=\"8000\" height=\"8000\" fill=\"red\"/></svg>",
              "SVG of 8000 x 8000");
    }
    write("sparse.jpg", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11), "200 GiB sparse, a JPEG's start", 200LL << 30);
    write("sparse.xbm", "#define a_width 100\n#define a_height 100\nstatic char a_bits[] = {",
          "20 GiB sparse, an XBM's start", 20LL << 30);
    return made;
}

// Each file in a process of its own, so that each peak is its own.
int loadEach()
{
    QTemporaryDir dir;
    std::printf("making the files in %s\n", qPrintable(dir.path()));
    std::fflush(stdout);
    const std::vector<Made> files = makeFiles(QDir(dir.path()));
    std::printf("\n| file | result | time | peak before | peak after |\n|---|---|---|---|---|\n");
    for (const Made &m : files) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {m.file});
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            std::printf("| %s | still loading after 60 s | | | |\n", m.what);
            continue;
        }
        // The child's last line: "<file>: drawing W x H in T s; peak memory B MiB before loading, A MiB after ..."
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        const bool refused = lines.size() > 1 && lines[lines.size() - 2].startsWith("message:");
        const QByteArray last = lines.last();
        const auto field = [&](const char *before, const char *after) {
            const qsizetype from = last.indexOf(before);
            if (from < 0)
                return QByteArray("?");
            const qsizetype start = from + qsizetype(std::strlen(before));
            return last.mid(start, last.indexOf(after, start) - start);
        };
        std::printf("| %s | %s | %s s | %s MiB | %s MiB |\n", m.what,
                    refused ? "refused" : ("drawing " + field("drawing ", " in")).constData(),
                    field(" in ", " s;").constData(), field("peak memory ", " MiB before").constData(),
                    field("loading, ", " MiB after").constData());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 5 && args[1] == QStringLiteral("--write"))
        return writeDrawing(args[2], args[3].toInt(), args[4].toInt(),
                            args.size() > 5 && args[5] == QStringLiteral("opaque"));
    if (args.size() == 1)
        return loadEach();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: picture_bench FILE | --write FILE WIDTH HEIGHT [opaque]\n");
        return 2;
    }
    picture::installLimits();
    fonts::installDefault();

    LoopNesting nesting;
    PrintedMessages messages(nesting);
    NoPump pump(nesting);
    ChosenFile files(nesting, args[1]);
    Context context(messages, pump, files, [] {});
    Form1 &form1 = *context.forms.form1();
    form1.show();
    form1.arriereplan->image();  // the window's own buffer, before the picture
    const double before = mesures::peakMiB();

    QElapsedTimer clock;
    clock.start();
    form1.chargerImage();
    const QImage shown = form1.arriereplan->image();
    const double seconds = clock.nsecsElapsed() / 1e9;

    const QSize size = form1.arriereplan->drawingSize();
    std::printf("%s: drawing %d x %d in %.3f s; peak memory %.0f MiB before loading, %.0f MiB after "
                "(one picture at 32 bits: %.0f MiB)\n",
                qPrintable(args[1]), size.width(), size.height(), seconds, before, mesures::peakMiB(),
                double(size.width()) * size.height() * 4 / (1024 * 1024));
    return shown.isNull() ? 1 : 0;
}
