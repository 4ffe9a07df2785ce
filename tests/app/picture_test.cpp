#include "support/Harness.h"

#include "toolkit/Canvas.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

class PictureTest : public ProgramTest
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString save(const char *name, QSize size, const char *format,
                 QImageIOHandler::Transformations transform = QImageIOHandler::TransformationNone)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(255, 0, 0));  // marks the top left corner
        QImageWriter writer(path(name), format);
        writer.setTransformation(transform);
        EXPECT_TRUE(writer.write(image)) << name << writer.errorString().toStdString();
        return path(name);
    }
    QString bytes(const char *name, const QByteArray &data)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path(name);
    }
    void load(const QString &file)
    {
        p().files.answer = file;
        f1().chargerImage();
    }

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
        if (!QImageWriter::supportedImageFormats().contains(c.format)) {
            ADD_FAILURE() << c.format << " cannot be written here";
            continue;
        }
        load(save(c.name, c.size, c.format));
        EXPECT_EQ(f1().arriereplan->drawingSize(), c.size) << c.name;
    }
    // Qt reads GIF but cannot write it: a one-pixel file by hand.
    load(bytes("g.gif", QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 35)));
    EXPECT_EQ(f1().arriereplan->drawingSize(), QSize(1, 1));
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

    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage noisy(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                noisy.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        noisy.save(&buffer, "jpeg");
    }
    // A bitmap header that announces 30000 x 30000 pixels of 32 bits.
    QByteArray huge("BM", 2);
    auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) huge.append(char((v >> (8 * i)) & 0xff)); };
    auto le16 = [&](quint16 v) { huge.append(char(v & 0xff)); huge.append(char(v >> 8)); };
    le32(54 + 64); le32(0); le32(54);
    le32(40); le32(30000); le32(30000); le16(1); le16(32); le32(0); le32(0); le32(2835); le32(2835); le32(0); le32(0);
    huge.append(QByteArray(64, '\0'));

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
