// Loads one picture file through "Charger une image", as a pupil would, and prints how long it
// took and the process's peak memory. Run it under `/usr/bin/time -v` for the outside view.
//   picture_bench FILE
//   picture_bench --write FILE WIDTH HEIGHT [opaque]   writes a drawing on transparent paper
//                                                      (white paper with "opaque") as PNG
#include "app/Form1.h"
#include "picture/PictureLoader.h"
#include "toolkit/Canvas.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/Services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>

namespace {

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
    void pumpEvents() override {}
};

// The process's peak resident set so far, in MiB, from the kernel's own count.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

int writeDrawing(const QString &file, int width, int height, bool opaque)
{
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 3));
        for (int x = 0; x < width; x += 97)
            painter.drawLine(x, 0, width - 1 - x, height - 1);
        for (int y = 0; y < height; y += 89)
            painter.drawLine(0, y, width - 1, y);
    }
    QImageWriter writer(file, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
        return 1;
    }
    std::printf("wrote %s, %d x %d, %s paper\n", qPrintable(file), width, height,
                opaque ? "white" : "transparent");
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
    const double before = peakMiB();

    QElapsedTimer clock;
    clock.start();
    form1.chargerImage();
    const QImage shown = form1.arriereplan->image();
    const double seconds = clock.nsecsElapsed() / 1e9;

    const QSize size = form1.arriereplan->drawingSize();
    std::printf("%s: drawing %d x %d in %.3f s; peak memory %.0f MiB before loading, %.0f MiB after "
                "(one picture at 32 bits: %.0f MiB)\n",
                qPrintable(args[1]), size.width(), size.height(), seconds, before, peakMiB(),
                double(size.width()) * size.height() * 4 / (1024 * 1024));
    return shown.isNull() ? 1 : 0;
}
