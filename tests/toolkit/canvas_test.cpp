#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

namespace {

// A canvas of 60 x 40 pixels: white on the left half, black on the right half.
class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = std::make_unique<Canvas>(nullptr, QSize(60, 40));
        canvas->resize(60, 40);
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < 40; ++y)
            for (int x = 30; x < 60; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        canvas->setPicture(picture);
    }
    QRgb pixel(int x, int y) { return canvas->image().pixel(x, y) & 0xffffff; }

    std::unique_ptr<Canvas> canvas;
};

constexpr QRgb turquoise = 0x00ffff;
constexpr QRgb white = 0xffffff;
constexpr QRgb black = 0x000000;

TEST_F(CanvasTest, RedMaskNotPenShowsTurquoiseOverWhiteAndKeepsBlack)
{
    LineShape band(0, 300, 900, 300, true, 10, LineShape::MaskNotPen, LineShape::Solid, QColor(255, 0, 0));
    canvas->addLine(&band);
    EXPECT_EQ(pixel(10, 20), turquoise);
    EXPECT_EQ(pixel(45, 20), black);
    EXPECT_EQ(pixel(10, 5), white) << "outside the band";
}

TEST_F(CanvasTest, InvertTurnsWhiteBlackAndBlackWhite)
{
    LineShape line(0, 300, 900, 300, true, 6, LineShape::Invert, LineShape::Solid, QColor(192, 0, 0));
    canvas->addLine(&line);
    EXPECT_EQ(pixel(10, 20), black);
    EXPECT_EQ(pixel(45, 20), white);
}

TEST_F(CanvasTest, WidePenHitsEachPixelOnce)
{
    // Inverting twice would give back the picture: a wide stroke must be filled once.
    LineShape line(75, 75, 375, 450, true, 9, LineShape::Invert, LineShape::Solid, Qt::black);
    canvas->addLine(&line);
    const QImage img = canvas->image();
    int inverted = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            inverted += (img.pixel(x, y) & 0xffffff) == black;
    EXPECT_GT(inverted, 100);
    EXPECT_EQ(pixel(15, 20), black) << "centre of the stroke";
}

TEST_F(CanvasTest, DashDotOnlyOnAOnePixelPen)
{
    auto gapsAlong = [&](int width) {
        LineShape line(0, 150, 435, 150, true, width, LineShape::CopyPen, LineShape::DashDot, Qt::red);
        canvas->addLine(&line);
        const QImage img = canvas->image();
        int gaps = 0;
        for (int x = 0; x < 29; ++x)
            gaps += (img.pixel(x, 10) & 0xffffff) == white;
        line.setVisible(false);
        canvas->image();
        return gaps;
    };
    EXPECT_GT(gapsAlong(1), 0);
    EXPECT_EQ(gapsAlong(3), 0);
}

TEST_F(CanvasTest, LinesStackInTheirOrder)
{
    // A copy-pen line below an inverting one is inverted where they cross; not the other way.
    LineShape below(0, 300, 900, 300, true, 8, LineShape::CopyPen, LineShape::Solid, QColor(0, 0, 255));
    LineShape above(150, 0, 150, 600, true, 4, LineShape::Invert, LineShape::Solid, Qt::black);
    canvas->addLine(&below);
    canvas->addLine(&above);
    EXPECT_EQ(pixel(10, 20), 0xffff00u) << "blue inverted is yellow";
    EXPECT_EQ(pixel(10, 5), black);
    EXPECT_EQ(pixel(20, 20), 0x0000ffu);
}

TEST_F(CanvasTest, EndsAreRoundedToWholePixels)
{
    LineShape line(150, 150, 600, 150, true, 1, LineShape::CopyPen, LineShape::Solid, Qt::red);
    canvas->addLine(&line);
    canvas->image();
    const long frames = canvas->framesPresented();
    line.setY1(157.0f);  // 157 twips is still pixel 10
    line.setY2(157.0f);
    EXPECT_FALSE(canvas->presentPending()) << "less than a pixel changes nothing on screen";
    EXPECT_EQ(canvas->framesPresented(), frames);
    line.setY1(158.0f);
    EXPECT_TRUE(canvas->presentPending());
    line.setY1(150.0f);
    line.setY1(158.0f);
    EXPECT_FALSE(canvas->presentPending()) << "moved away and back between frames";
}

TEST_F(CanvasTest, ZeroLengthWideLineIsADot)
{
    LineShape dot(300, 300, 300, 300, true, 10, LineShape::CopyPen, LineShape::Solid, QColor(0, 0, 255));
    canvas->addLine(&dot);
    EXPECT_EQ(pixel(20, 20), 0x0000ffu);
    EXPECT_EQ(pixel(23, 20), 0x0000ffu);
}

TEST_F(CanvasTest, HiddenLineDrawsNothingAndKeepsItsEnds)
{
    LineShape line(0, 300, 900, 300, false, 10, LineShape::MaskNotPen, LineShape::Solid, Qt::red);
    canvas->addLine(&line);
    line.setX1(30);
    EXPECT_EQ(pixel(10, 20), white);
    EXPECT_EQ(line.X1(), 30.0f);
    line.setVisible(true);
    EXPECT_EQ(pixel(10, 20), turquoise);
}

// Each line has its bit in a 64-bit change mask: one more would go unseen, so it is refused.
TEST(CanvasDeathTest, MoreItemsThanTheChangeMaskHoldsAreRefused)
{
    EXPECT_DEATH(
        {
            Canvas canvas(nullptr, QSize(10, 10));
            std::deque<LineShape> lines(65);
            for (LineShape &line : lines)
                canvas.addLine(&line);
        },
        "more items than the change mask holds");
}

// Zones computed with a near-vertical slope can put an end anywhere, even past the range of
// int: the part on the drawing keeps its direction, and nothing is undefined on the way.
struct FarCase
{
    const char *name;
    float x1, y1, x2, y2;
    QPoint on, off;  // a pixel the band must cover, one it must not
    friend void PrintTo(const FarCase &c, std::ostream *os) { *os << c.name; }
};

class FarEnds : public CanvasTest, public ::testing::WithParamInterface<FarCase>
{
};

TEST_P(FarEnds, DrawWhatLiesOnTheDrawingAlongTheLine)
{
    const FarCase &c = GetParam();
    LineShape band(c.x1, c.y1, c.x2, c.y2, true, 3, LineShape::MaskNotPen, LineShape::Solid, Qt::red);
    canvas->addLine(&band);
    if (c.on.x() >= 0) {
        EXPECT_EQ(pixel(c.on.x(), c.on.y()), turquoise);
    }
    EXPECT_EQ(pixel(c.off.x(), c.off.y()), white);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, FarEnds,
    ::testing::Values(
        // From (0, 0) along the slope 1/2: pixel (20, 10) is on it, (20, 20) off it.
        FarCase{"far_along_a_slope", 0, 0, 1e30f, 5e29f, {20, 10}, {20, 20}},
        FarCase{"far_both_ways", -3e38f, -1.5e38f, 3e38f, 1.5e38f, {20, 10}, {20, 20}},
        FarCase{"infinite_end", 0, 150, std::numeric_limits<float>::infinity(), 150, {20, 10}, {20, 25}},
        FarCase{"nan_end", 0, 150, std::numeric_limits<float>::quiet_NaN(), 150, {-1, -1}, {20, 25}},
        FarCase{"wholly_off_the_drawing", 3e9f, 3e9f, 4e9f, 3e9f, {-1, -1}, {20, 10}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
