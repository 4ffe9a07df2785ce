#include "geometry/Geometrie.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using geometrie::penteVerticale;

struct PenteCase
{
    const char *name;
    float x1, y1, x2, y2;
    double expected;
};

void PrintTo(const PenteCase &c, std::ostream *os)
{
    *os << c.name;
}

class PenteTest : public ::testing::TestWithParam<PenteCase>
{
};

TEST_P(PenteTest, SinglePrecisionSlopeOrTheVerticalOne)
{
    const PenteCase &c = GetParam();
    EXPECT_EQ(geometrie::pente(c.x1, c.y1, c.x2, c.y2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, PenteTest,
    ::testing::Values(PenteCase{"worked_example", 1200, 3000, 6000, 1800, -0.25},
                      PenteCase{"rounded_to_float", 0, 0, 3, 1, double(1.0f / 3.0f)},
                      PenteCase{"horizontal", 100, 50, 20, 50, 0.0},
                      PenteCase{"vertical_down", 300, 100, 300, 900, penteVerticale},
                      PenteCase{"vertical_up", 300, 900, 300, 100, penteVerticale},
                      PenteCase{"same_point", 300, 300, 300, 300, penteVerticale}),
    [](const auto &info) { return std::string(info.param.name); });

struct OpposeeCase
{
    const char *name;
    float x1, y1, x2, y2;  // the outline pressed, P1 then P2
    float X, Y;            // the axis point
    double xA, yA, xB, yB;
};

void PrintTo(const OpposeeCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpposeeTest : public ::testing::TestWithParam<OpposeeCase>
{
};

TEST_P(OpposeeTest, CarriesTheOutlineToTheFarSideOfTheAxis)
{
    const OpposeeCase &c = GetParam();
    const geometrie::Segment s = geometrie::generatriceOpposee(c.x1, c.y1, c.x2, c.y2, c.X, c.Y);
    EXPECT_NEAR(s.A.x, c.xA, 1e-9);
    EXPECT_NEAR(s.A.y, c.yA, 1e-9);
    EXPECT_NEAR(s.B.x, c.xB, 1e-9);
    EXPECT_NEAR(s.B.y, c.yB, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, OpposeeTest,
    ::testing::Values(
        OpposeeCase{"left_to_right", 300, 300, 900, 300, 600, 450, 300, 600, 900, 600},
        OpposeeCase{"right_to_left", 900, 300, 300, 300, 600, 450, 900, 600, 300, 600},
        OpposeeCase{"sloping", 300, 300, 700, 600, 440, 530, 180, 460, 580, 760},
        OpposeeCase{"sloping_swapped", 700, 600, 300, 300, 440, 530, 580, 760, 180, 460},
        OpposeeCase{"axis_point_on_the_outline", 300, 300, 700, 600, 500, 450, 300, 300, 700, 600},
        OpposeeCase{"axis_above_the_outline", 300, 600, 900, 600, 500, 450, 300, 300, 900, 300},
        // Cases a slope from P1 to the axis point cannot take.
        OpposeeCase{"axis_point_straight_below_p1", 300, 300, 900, 300, 300, 450, 300, 600, 900, 600},
        OpposeeCase{"axis_point_straight_above_p1", 300, 300, 700, 600, 300, 100, 492, 44, 892, 344},
        OpposeeCase{"vertical_axis_on_the_right", 300, 300, 300, 900, 450, 600, 600, 300, 600, 900},
        OpposeeCase{"vertical_upwards_axis_on_the_left", 300, 900, 300, 300, 200, 600, 100, 900, 100, 300},
        OpposeeCase{"same_point_twice", 300, 300, 300, 300, 450, 300, 600, 300, 600, 300}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
