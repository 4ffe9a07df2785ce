#include "support/Harness.h"

TEST_F(ProgramTest, StartsInDesignState)
{
    EXPECT_TRUE(f1().specCourante().isEmpty());
    EXPECT_FALSE(f1().Line2.Visible());
    EXPECT_TRUE(f1().Line8.Visible());
    EXPECT_FALSE(forms().exists(7));
}
