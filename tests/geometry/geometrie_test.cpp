/*
 * Checks the plane geometry helpers against worked numbers, from simple slopes up to the inclined
 * zone drawn from a datum. The rows of each table go one by one through the TEST_P body of their
 * fixture, and the name field labels them in the report. Comparisons are exact where the rounding
 * itself is the expected result, and have a tolerance where only a position counts. The zone tests
 * chain three calls: penteReference gives the slope, droiteReference the line through a point with
 * that slope, and segmentIncline the segment that starts on that line.
 */
#include "geometry/Geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using geometrie::penteVerticale;

struct PenteCase
{
    const char *name;
    float x1, y1, x2, y2;
    // Held in double so that a row can demand the rounding of a float: 1/3 is expected as
    // double(1.0f / 3.0f), about 0.33333334, and a quotient computed in double would fail.
    double expected;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the row.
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

// The first row is (1800 - 3000) / (6000 - 1200) = -1200 / 4800 = -0.25. When both X are equal the
// result is penteVerticale whatever the direction, even if the two points coincide.
INSTANTIATE_TEST_SUITE_P(
    Segments, PenteTest,
    ::testing::Values(PenteCase{"worked_example", 1200, 3000, 6000, 1800, -0.25},
                      PenteCase{"rounded_to_float", 0, 0, 3, 1, double(1.0f / 3.0f)},
                      PenteCase{"horizontal", 100, 50, 20, 50, 0.0},
                      PenteCase{"vertical_down", 300, 100, 300, 900, penteVerticale},
                      PenteCase{"vertical_up", 300, 900, 300, 100, penteVerticale},
                      PenteCase{"same_point", 300, 300, 300, 300, penteVerticale}),
    [](const auto &row) { return std::string(row.param.name); });

struct OpposeeCase
{
    const char *name;
    float x1, y1, x2, y2;  // the outline pressed, P1 then P2
    float X, Y;            // the axis point
    // A is where P1 lands and B where P2 lands, so swapping the points of the outline swaps the
    // expected ends too.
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

// Both ends move by twice the perpendicular vector from the outline to the axis point. In the
// sloping row the axis point is 100 away along (-0.6, 0.8), so the shift is (-120, 160) and (300,
// 300) becomes (180, 460).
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
    [](const auto &row) { return std::string(row.param.name); });

// The datum's slope keeps its precision: single, or the vertical one in double.
struct PenteRefCase
{
    const char *name;
    float x1, y1, x2, y2;
    bool verticale;
    // Not compared when verticale is true; the rows put 0 there.
    float valeur;
    geometrie::Axe axe;
};

void PrintTo(const PenteRefCase &c, std::ostream *os)
{
    *os << c.name;
}

class PenteReferenceTest : public ::testing::TestWithParam<PenteRefCase>
{
};

TEST_P(PenteReferenceTest, SlopeAndSteppedAxis)
{
    const PenteRefCase &c = GetParam();
    const geometrie::PenteReference m = geometrie::penteReference(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(m.verticale, c.verticale);
    if (!c.verticale) {
        EXPECT_EQ(m.valeur, c.valeur);
    }
    EXPECT_EQ(m.enDouble(), c.verticale ? penteVerticale : double(c.valeur));
    // X is expected only when the run is longer than the rise; equal lengths, as in exactly_45,
    // and a zero-length datum give Y.
    EXPECT_EQ(geometrie::axeParcouru(c.x1, c.y1, c.x2, c.y2), c.axe);
}

using geometrie::Axe;

// In the last row the literal 16777217.0f is already 16777216 when it is passed, because floats
// are 2 apart from there on; the two X are therefore equal and the datum counts as vertical.
INSTANTIATE_TEST_SUITE_P(
    Datums, PenteReferenceTest,
    ::testing::Values(PenteRefCase{"horizontal", 1000, 3000, 5000, 3000, false, 0, Axe::X},
                      PenteRefCase{"sloping", 1000, 4000, 5000, 1000, false, -0.75f, Axe::X},
                      PenteRefCase{"a_third", 0, 0, 3, 1, false, 1.0f / 3.0f, Axe::X},
                      PenteRefCase{"steep", 0, 0, 1, 3, false, 3, Axe::Y},
                      PenteRefCase{"exactly_45", 1000, 3000, 3000, 1000, false, -1, Axe::Y},
                      PenteRefCase{"vertical", 3000, 1000, 3000, 4000, true, 0, Axe::Y},
                      PenteRefCase{"zero_length", 2000, 3000, 2000, 3000, true, 0, Axe::Y},
                      // The run rounds to zero in single precision.
                      PenteRefCase{"run_below_a_float_step", 16777216.0f, 0, 16777217.0f, 5, true, 0, Axe::Y}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Normale, PointsTowardsLargerYExceptForAVerticalDatum)
{
    // Slope 1 has the unit normal (-1, 1) / sqrt(2), so Y is positive. The vertical datum gives
    // (-1, 0) instead, its Y within a tiny remainder.
    const auto n = geometrie::normale(geometrie::penteReference(1000, 1000, 2000, 2000));
    EXPECT_NEAR(n.x, -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(n.y, std::sqrt(0.5), 1e-15);
    const auto v = geometrie::normale(geometrie::penteReference(5000, 1000, 5000, 4000));
    EXPECT_EQ(v.x, -1);
    EXPECT_NEAR(v.y, 0, 1e-16);
}

TEST(AngleInclinaison, TheProductWithThePiOfTheFieldFirst)
{
    // Multiplying before dividing matters for the last bit, so the expected value is written in
    // the same order. With 3.1415, 90 degrees gives 1.57075 and not 1.570796; the inequality below
    // fails if a more exact pi is used.
    EXPECT_EQ(geometrie::angleInclinaison(45), 45 * 3.1415 / 180);
    EXPECT_EQ(geometrie::angleInclinaison(90), 1.57075);
    EXPECT_NE(geometrie::angleInclinaison(90), M_PI / 2);
}

// The inclined zone from its foot.
struct InclineCase
{
    const char *name;
    float x1, y1, x2, y2;  // the datum
    // Says whether u is the X or the Y of the foot; the other coordinate comes from the datum
    // line.
    Axe axe;
    double u;
    double degres;
    double xA, yA, xB, yB;
};

void PrintTo(const InclineCase &c, std::ostream *os)
{
    *os << c.name;
}

class SegmentInclineTest : public ::testing::TestWithParam<InclineCase>
{
};

TEST_P(SegmentInclineTest, FootOnTheDatumLineAndFarEnd6000Away)
{
    const InclineCase &c = GetParam();
    const auto m = geometrie::penteReference(c.x1, c.y1, c.x2, c.y2);
    // The line is anchored at the second point of the datum, and the feet in the table are read
    // off that line.
    const auto droite = geometrie::droiteReference(c.x2, c.y2, m);
    const auto s = geometrie::segmentIncline(droite, c.axe, c.u, geometrie::angleInclinaison(c.degres));
    // The table gives its far ends rounded, hence the wide tolerance here; the length needs no
    // rounded figure and is held to 1e-9.
    EXPECT_NEAR(s.A.x, c.xA, 0.005);
    EXPECT_NEAR(s.A.y, c.yA, 0.005);
    EXPECT_NEAR(s.B.x, c.xB, 0.005);
    EXPECT_NEAR(s.B.y, c.yB, 0.005);
    EXPECT_NEAR(std::hypot(s.B.x - s.A.x, s.B.y - s.A.y), 6000, 1e-9);
}

// In sloping_foot_on_line the slope is -0.75 through (5000, 1000), so at X = 3000 the foot has Y =
// 1000 + 0.75 * 2000 = 2500. At 0 degrees the zone follows the datum towards smaller X: 6000 *
// (-0.8, 0.6) leads to (-1800, 6100).
INSTANTIATE_TEST_SUITE_P(
    Zones, SegmentInclineTest,
    ::testing::Values(
        InclineCase{"horizontal_45", 1000, 3000, 5000, 3000, Axe::X, 5000, 45, 5000, 3000, 757.261, -1242.542},
        // "90" is 1.57075: the far end lies 0.28 twip towards smaller X.
        InclineCase{"horizontal_90", 1000, 3000, 5000, 3000, Axe::X, 4000, 90, 4000, 3000, 3999.722, -3000},
        InclineCase{"vertical_90", 3000, 1000, 3000, 4000, Axe::Y, 2500, 90, 3000, 2500, 9000, 2499.722},
        InclineCase{"sloping_foot_on_line", 1000, 4000, 5000, 1000, Axe::X, 3000, 0, 3000, 2500, -1800, 6100},
        InclineCase{"steep_foot_on_line", 0, 0, 1000, 3000, Axe::Y, 1500, 0, 500, 1500, -1397.37, -4192.1}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(SegmentIncline, TheFootsOtherCoordinateKeepsThePrecisionOfU)
{
    // From a float u on a sloping line the foot is computed in float: 3001.5, where the same
    // value of u in double gives 3001.49976.
    const auto m = geometrie::penteReference(1000, 2318, 5003, 3001.5f);
    const auto droite = geometrie::droiteReference(5003, 3001.5f, m);
    const double alpha = geometrie::angleInclinaison(45);
    // The two calls differ only in the suffix of the literal, so the type of u decides the
    // precision. Both results are narrowed to float before comparing.
    EXPECT_EQ(float(geometrie::segmentIncline(droite, Axe::X, 5003.0f, alpha).A.y), 3001.5f);
    EXPECT_EQ(float(geometrie::segmentIncline(droite, Axe::X, 5003.0, alpha).A.y), 3001.49976f);
    // The intercept stays single precision: 548.75, not 548.750043.
    EXPECT_EQ(geometrie::droiteReference(5000, 3000, geometrie::penteReference(1000, 1039, 5000, 3000)).b, 548.75f);
}

} // namespace
