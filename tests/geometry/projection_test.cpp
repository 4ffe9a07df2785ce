/*
 * Checks the perpendicular projection of an axis segment onto the endless line through a datum
 * segment. Each row is run with its end points in several orders, made by echange, and every
 * result is compared with rounded coordinates and then with exact geometric conditions in
 * expectProjection. The result is an optional: a datum reduced to one point gives no segment.
 */
#include "geometry/Projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using geometrie::Point;
using geometrie::Trait;

struct ProjectionCase
{
    const char *name;
    Trait reference, axe;
    // End 1 belongs to the left end of the axis, whichever point of the axis is written first.
    Point fin1, fin2;  // expected to two decimals
};

void PrintTo(const ProjectionCase &c, std::ostream *os)
{
    *os << c.name;
}

Trait echange(const Trait &t)
{
    return {t.X2, t.Y2, t.X1, t.Y1};
}

// The end lies on the datum's line and the segment from the projected point to it is square
// to that line.
void expectProjection(const Trait &ref, float px, float py, const Point &e, const char *quoi)
{
    // The datum must have a length, since n divides below. Dividing by it turns both products into
    // distances in drawing units, so 1e-9 means the same for a short and a long datum.
    const double ux = ref.X2 - ref.X1, uy = ref.Y2 - ref.Y1;
    const double n = std::hypot(ux, uy);
    // The cross product is zero when e is on the line, even beyond the datum's ends; the dot
    // product on the next line is zero when the projecting segment is square to it.
    const double surLaLigne = ((e.x - ref.X1) * uy - (e.y - ref.Y1) * ux) / n;
    const double equerre = ((px - e.x) * ux + (py - e.y) * uy) / n;
    EXPECT_NEAR(surLaLigne, 0, 1e-9) << quoi << " off the datum's line";
    EXPECT_NEAR(equerre, 0, 1e-9) << quoi << " not square to the datum";
}

class ProjectionTest : public ::testing::TestWithParam<ProjectionCase>
{
};

TEST_P(ProjectionTest, LeftEndOfTheAxisGivesEndOneRightEndGivesEndTwo)
{
    const ProjectionCase &c = GetParam();
    // Also true for an axis of one point, so that row runs with two orders instead of four.
    const bool axeVertical = c.axe.X1 == c.axe.X2;
    // Which end of either line is end 1 does not matter, but for a vertical axis, whose left end
    // is its end 2 by the strict comparison.
    for (int variante = 0; variante < 4; ++variante) {
        // Bit 0 swaps the datum and bit 1 the axis: variant 3 swaps both.
        const bool refEchangee = variante & 1, axeEchange = variante & 2;
        // Swapping a vertical axis would exchange the expected ends; the table has a separate row
        // for that order.
        if (axeEchange && axeVertical)
            continue;
        const Trait ref = refEchangee ? echange(c.reference) : c.reference;
        const Trait axe = axeEchange ? echange(c.axe) : c.axe;
        SCOPED_TRACE(::testing::Message() << "datum swapped " << refEchangee << ", axis swapped " << axeEchange);
        const std::optional<geometrie::Segment> zone = geometrie::projectionAxe(ref, axe);
        // Leaves the test on an empty result, before the optional is dereferenced.
        ASSERT_TRUE(zone.has_value());
        EXPECT_NEAR(zone->A.x, c.fin1.x, 0.01);
        EXPECT_NEAR(zone->A.y, c.fin1.y, 0.01);
        EXPECT_NEAR(zone->B.x, c.fin2.x, 0.01);
        EXPECT_NEAR(zone->B.y, c.fin2.y, 0.01);
        // True when the second point is the left one or the X are equal; C is then that second
        // point. For vertical_axis C is (3000, 4000), which lands on (3178.22, 2217.82). Reading
        // the row rather than the swapped copy is enough, because the left end stays the same.
        const bool gaucheEnFin1 = !(c.axe.X2 > c.axe.X1);
        const float xC = gaucheEnFin1 ? c.axe.X2 : c.axe.X1, yC = gaucheEnFin1 ? c.axe.Y2 : c.axe.Y1;
        const float xD = gaucheEnFin1 ? c.axe.X1 : c.axe.X2, yD = gaucheEnFin1 ? c.axe.Y1 : c.axe.Y2;
        expectProjection(ref, xC, yC, zone->A, "end 1");
        expectProjection(ref, xD, yD, zone->B, "end 2");
    }
}

// In the first row the point (2000, 2600) is (1000, 600) from A and the datum is (4000, 400):
// 4240000 / 16160000 = 0.26238 of the datum, hence (2049.50, 2104.95).
INSTANTIATE_TEST_SUITE_P(
    Axes, ProjectionTest,
    ::testing::Values(
        ProjectionCase{"inside_the_datum", {1000, 2000, 5000, 2400}, {2000, 2600, 4000, 2500},
                       {2049.50, 2104.95}, {4019.80, 2301.98}},
        ProjectionCase{"both_swapped", {5000, 2400, 1000, 2000}, {4000, 2500, 2000, 2600},
                       {2049.50, 2104.95}, {4019.80, 2301.98}},
        ProjectionCase{"beyond_b", {1000, 2000, 3000, 2400}, {4000, 2700, 6000, 2500},
                       {4019.23, 2603.85}, {5903.85, 2980.77}},
        ProjectionCase{"c_left_of_a", {1000, 2000, 5000, 2400}, {500, 2600, 4000, 2500},
                       {564.36, 1956.44}, {4019.80, 2301.98}},
        ProjectionCase{"more_than_a_right_angle_apart", {1000, 1000, 1500, 4000}, {2000, 4000, 2500, 1000},
                       {1513.51, 4081.08}, {1040.54, 1243.24}},
        // Layouts a slope cannot take.
        ProjectionCase{"vertical_datum", {1000, 1000, 1000, 4000}, {2000, 2600, 4000, 2500},
                       {1000, 2600}, {1000, 2500}},
        ProjectionCase{"vertical_axis", {1000, 2000, 5000, 2400}, {3000, 2000, 3000, 4000},
                       {3178.22, 2217.82}, {2980.20, 2198.02}},
        ProjectionCase{"vertical_axis_swapped", {1000, 2000, 5000, 2400}, {3000, 4000, 3000, 2000},
                       {2980.20, 2198.02}, {3178.22, 2217.82}},
        ProjectionCase{"c_straight_below_b", {1000, 2000, 3000, 2400}, {3000, 2600, 5000, 2700},
                       {3038.46, 2407.69}, {4980.77, 2796.15}},
        ProjectionCase{"axis_of_one_point", {1000, 2000, 5000, 2400}, {2000, 2600, 2000, 2600},
                       {2049.50, 2104.95}, {2049.50, 2104.95}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ProjectionAxe, NothingToProjectOntoWhenTheDatumIsOnePoint)
{
    // A single point gives no direction to project along, even when the axis is that same point,
    // as in the second call.
    EXPECT_FALSE(geometrie::projectionAxe({2000, 3000, 2000, 3000}, {2000, 2600, 4000, 2500}).has_value());
    EXPECT_FALSE(geometrie::projectionAxe({2000, 3000, 2000, 3000}, {2000, 3000, 2000, 3000}).has_value());
}

} // namespace
