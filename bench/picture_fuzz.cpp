// Cuts and flips the bytes of seed pictures of every format, made here, and loads each result in
// this one process: no load may hang, and the peak memory must stay within the picture bound
// plus the program's own. The test build has it too, under the sanitizers
// (build-test/tests/picture_fuzz).
//   picture_fuzz [FILES [FOLDER]]   FILES loads (20000), the file being loaded kept in FOLDER
#include "Mesures.h"
#include "picture/PictureLoader.h"
#include "support/FichiersImages.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using fichiers::le;

QByteArray encoded(const QImage &image, const char *format)
{
    bool ok = false;
    const QByteArray data = fichiers::encoded(image, format, &ok);
    if (!ok)
        std::fprintf(stderr, "cannot write %s here\n", format);
    return data;
}

// A small drawing with colours, a gradient of alpha and lines, so that every encoder has work.
QImage drawing(QImage::Format format)
{
    QImage image(48, 32, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 24, 32, QColor(255, 0, 0, 200));
    painter.setPen(QPen(Qt::blue, 3));
    painter.drawLine(0, 31, 47, 0);
    painter.drawEllipse(20, 4, 20, 20);
    return image;
}

QByteArray tga(int width, int height)
{
    QByteArray pixels;
    for (int i = 0; i < width * height; ++i)
        pixels += le(0xff000000u | quint32(i * 2654435761u >> 8), 4);
    return fichiers::tga(width, height, pixels);
}

QByteArray svg()
{
    const QByteArray png = encoded(drawing(QImage::Format_ARGB32).scaled(12, 8), "png");
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"48\" height=\"32\" viewBox=\"0 0 48 32\">"
           "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" "
           "stop-color=\"blue\"/></linearGradient></defs>"
           "<rect width=\"48\" height=\"32\" fill=\"url(#g)\"/><path d=\"M 0 31 L 47 0 Q 20 20 5 5 Z\" "
           "stroke=\"black\" stroke-width=\"2\" fill=\"none\"/><text x=\"4\" y=\"20\" font-size=\"8\">Cote</text>"
           "<use xlink:href=\"#g\"/><image x=\"30\" width=\"12\" height=\"8\" xlink:href=\"data:image/png;base64," +
           png.toBase64() + "\"/></svg>\n";
}

struct Seed
{
    const char *extension;
    QByteArray bytes;
};

std::vector<Seed> seeds()
{
    const QImage rgb = drawing(QImage::Format_RGB32), argb = drawing(QImage::Format_ARGB32);
    QImage mono = rgb.convertToFormat(QImage::Format_Mono);
    // The conversion leaves the bits past the last pixel of each row as they were, and the bitmap
    // writer writes them: zeroed, so that every run damages the same bytes.
    for (int y = 0; y < mono.height(); ++y)
        std::memset(mono.scanLine(y) + (mono.width() + 7) / 8, 0, size_t(mono.bytesPerLine() - (mono.width() + 7) / 8));
    QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8);
    std::vector<Seed> s = {
        {"png", encoded(argb, "png")},       {"png", encoded(indexed, "png")}, {"jpg", encoded(rgb, "jpeg")},
        {"bmp", encoded(rgb, "bmp")},        {"bmp", encoded(indexed, "bmp")}, {"bmp", encoded(mono, "bmp")},
        {"gif", fichiers::gif(48, 32, true)},                {"tif", encoded(argb, "tiff")},   {"webp", encoded(argb, "webp")},
        {"pbm", encoded(mono, "pbm")},       {"pgm", encoded(rgb, "pgm")},     {"ppm", encoded(rgb, "ppm")},
        {"xbm", encoded(mono, "xbm")},       {"xpm", encoded(indexed, "xpm")}, {"ico", encoded(argb.scaled(32, 32), "ico")},
        {"cur", encoded(argb.scaled(32, 32), "cur")}, {"wbmp", encoded(mono, "wbmp")}, {"tga", tga(48, 32)},
        {"svg", svg()},                      {"svgz", fichiers::gzipped(svg())},          {"icns", encoded(argb.scaled(32, 32), "icns")},
    };
    // Plain-text portable maps and a photo-like JPEG, as other programs write them.
    s.push_back({"ppm", QByteArray("P3\n2 2\n255\n255 0 0 0 255 0\n0 0 255 255 255 255\n")});
    s.push_back({"pgm", QByteArray("P2\n2 2\n255\n0 64\n128 255\n")});
    const QImage photo = fichiers::noisy(64, 48);
    s.push_back({"jpg", encoded(photo, "jpeg")});
    {
        QByteArray progressive;
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        writer.write(photo);
        s.push_back({"jpg", progressive});
    }
    // A bitmap in runs of 8 bits: each row a run, a literal stretch and the end of the row.
    QByteArray runs;
    for (int y = 0; y < 32; ++y)
        runs += QByteArray("\x14", 1) + char(y) + QByteArray("\0\x05\x01\x02\x03\x04\x05\0", 8) +
                QByteArray("\x17", 1) + char(255 - y) + QByteArray("\0\0", 2);
    runs += QByteArray("\0\x01", 2);
    QByteArray rle = fichiers::bmpHeader(quint64(54 + 1024 + runs.size()), 54 + 1024, 48, 32, 8, 1,
                                         quint64(runs.size()), 256);
    for (int i = 0; i < 256; ++i)
        rle += le(qRgb(i, 255 - i, i / 2), 4);
    s.push_back({"bmp", rle + runs});
    return s;
}

// One of the ways a file is damaged: cut, bytes flipped, a header field set to an extreme.
QByteArray damaged(const QByteArray &seed, std::mt19937 &random)
{
    QByteArray b = seed;
    const auto at = [&](qsizetype n) { return qsizetype(random() % quint32(qMax<qsizetype>(1, n))); };
    switch (random() % 5) {
    case 0:
        b.truncate(at(b.size()));
        break;
    case 1:
        for (int i = int(1 + random() % 8); i > 0 && !b.isEmpty(); --i)
            b[at(b.size())] ^= char(1 << (random() % 8));
        break;
    case 2: {
        static const quint32 extremes[] = {0xffffffffu, 0x7fffffffu, 0x80000000u, 0xffffu, 0x7fffu, 0u, 0x10000u};
        const quint32 value = extremes[random() % std::size(extremes)];
        const qsizetype p = at(qMin<qsizetype>(b.size(), 64));
        for (int i = 0; i < 4 && p + i < b.size(); ++i)
            b[p + i] = char(random() % 2 ? value >> (8 * i) : value >> (8 * (3 - i)));
        break;
    }
    case 3:
        for (int i = int(1 + random() % 4); i > 0 && !b.isEmpty(); --i)
            b[at(b.size())] = char(random());
        b.truncate(b.size() - at(b.size() / 4 + 1));
        break;
    default: {
        const qsizetype from = at(b.size()), n = at(qMin<qsizetype>(b.size() - from, 256));
        b.insert(at(b.size()), b.mid(from, n));
    }
    }
    return b;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QGuiApplication app(argc, argv);
    picture::installLimits();
    const QStringList args = QCoreApplication::arguments();
    const long files = args.size() > 1 ? args[1].toLong() : 20000;
    QTemporaryDir temporary;
    const QDir folder(args.size() > 2 ? args[2] : temporary.path());

    const std::vector<Seed> all = seeds();
    // A load that takes this long is a hang: the file is left in the folder and the run stops.
    constexpr int hangSeconds = sanitized ? 60 : 10;
    std::atomic<qint64> loadingSince{0};
    std::atomic<bool> done{false};
    QElapsedTimer clock;
    clock.start();
    std::thread watchdog([&] {
        while (!done) {
            const qint64 since = loadingSince;
            if (since && clock.elapsed() - since > hangSeconds * 1000) {
                std::fprintf(stderr, "a load took more than %d s: the file is in %s\n", hangSeconds,
                             qPrintable(folder.path()));
                std::_Exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    // The decoders' own complaints about damaged files go to the standard error, thousands of them;
    // under the sanitizers it stays open for their reports.
    const int standardError = sanitized ? -1 : ::dup(2);
    if (standardError >= 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(null);
    }
    const double before = mesures::peakMiB();
    long shown = 0, refused = 0;
    double slowest = 0;
    QString slowestName;
    std::mt19937 random(20261229);
    for (long i = 0; i < files; ++i) {
        const Seed &seed = all[size_t(i) % all.size()];
        const QByteArray bytes = i < long(all.size()) ? seed.bytes : damaged(seed.bytes, random);
        const QString name = folder.filePath(QStringLiteral("loading.") + QLatin1StringView(seed.extension));
        {
            QFile file(name);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 2;
            }
        }
        const qint64 start = clock.elapsed();
        loadingSince = start ? start : 1;
        const QImage image = picture::load(name);
        loadingSince = 0;
        const double seconds = (clock.elapsed() - start) / 1000.0;
        if (seconds > slowest) {
            slowest = seconds;
            slowestName = QStringLiteral("%1 (seed %2, damage %3)").arg(QLatin1StringView(seed.extension)).arg(i % long(all.size())).arg(i);
        }
        if (i < long(all.size()) && image.isNull() && QByteArray(seed.extension) != "icns")
            std::printf("seed %ld (%s) was refused whole\n", i, seed.extension);
        (image.isNull() ? refused : shown)++;
    }
    done = true;
    watchdog.join();
    if (standardError >= 0) {
        ::dup2(standardError, 2);
        ::close(standardError);
    }
    for (const Seed &seed : all)  // none of them hung or stopped the run: none is worth keeping
        QFile::remove(folder.filePath(QStringLiteral("loading.") + QLatin1StringView(seed.extension)));

    const double peak = mesures::peakMiB();
    const double bound = picture::largestDecodedBytes / (1024.0 * 1024.0);
    std::printf("%ld files from %zu seeds: %ld shown, %ld refused; slowest load %.3f s (%s); peak memory %.0f MiB "
                "before, %.0f MiB after (bound %.0f MiB)%s\n",
                files, all.size(), shown, refused, slowest, qPrintable(slowestName), before, peak, bound,
                sanitized ? ", under the sanitizers" : "");
    if (!sanitized && peak - before > bound) {
        std::printf("peak memory past the bound\n");
        return 1;
    }
    return 0;
}
