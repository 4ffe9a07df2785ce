// The cost of presenting one step of a zone over a small picture and over a 20-megapixel photo:
// each repaint is bounded by the changed rectangle, so the picture's size should not show.
#include "Mesures.h"
#include "app/Form1.h"
#include "picture/PictureLoader.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A photo-like picture: gradients and strokes, so that the JPEG is of a real photo's weight.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(230, 240, 255));
    sky.setColorAt(1, QColor(120, 90, 60));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(Qt::black, 5));
    for (int x = 0; x < width; x += 173)
        painter.drawLine(x, 0, width - x, height);
    return image;
}

// Microseconds per presentation of a 25-pixel band moved by one pixel at a time.
double repaintMicroseconds(Form1 &form1, int steps)
{
    LineShape &band = form1.Line3;
    band.setX1(1500);
    band.setY1(1500);
    band.setX2(6000);
    band.setY2(2500);
    band.setVisible(true);
    form1.arriereplan->presentPending();
    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 1; i <= steps; ++i) {
        band.setY1(1500 + 15 * i);
        band.setY2(2500 + 15 * i);
        clock.start();
        form1.arriereplan->presentPending();
        total += clock.nsecsElapsed();
    }
    return total / 1e3 / steps;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    picture::installLimits();
    fonts::installDefault();
    LoopNesting nesting;
    mesures::AnsweredMessages messages(nesting);
    mesures::ChosenFile files(nesting);
    QtEventPump pump(nesting);
    Context context(messages, pump, files, [] {});
    Form1 &form1 = *context.forms.form1();
    form1.show();
    mesures::settle(300);

    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.png")), big = dir.filePath(QStringLiteral("big.jpg"));
    photo(570, 377).save(small);
    QImageWriter writer(big, "jpeg");
    writer.setQuality(90);
    writer.write(photo(5472, 3648));

    constexpr int steps = 200;
    for (const QString &file : {small, big}) {
        files.file = file;
        QElapsedTimer clock;
        clock.start();
        form1.chargerImage();
        const double load = clock.nsecsElapsed() / 1e9;
        mesures::settle(100);
        const QSize size = form1.arriereplan->drawingSize();
        std::printf("%d x %d picture (%.1f megapixels): loaded in %.3f s; one step of the zone presented in %.0f us\n",
                    size.width(), size.height(), size.width() * size.height() / 1e6, load,
                    repaintMicroseconds(form1, steps));
    }
    return 0;
}
