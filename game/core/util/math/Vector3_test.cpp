/*
 * Checks that axis indices reach the right fields and that other indices throw.
 */
#include "game/core/util/math/Vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/util/math/Vector2.h"

namespace Game::Core::Vector3_test {
namespace {

TEST(Vector3, AxesByIndex) {
    Vector3<std::string> axes("x", "y", "z");
    // The operator returns a reference, so assigning through index 1 changes y itself.
    axes[1] = "up";
    EXPECT_EQ(axes.y, "up");
    EXPECT_EQ(axes[2], "z");
    EXPECT_THROW(axes[3], std::out_of_range);
    EXPECT_THROW(axes[-1], std::out_of_range);
}

TEST(Vector2, OnlyTwoAxes) {
    Vector2<int> size(3, 4);
    EXPECT_EQ(size[0] * size[1], 12);
    EXPECT_THROW(size[2], std::out_of_range);
}

} // namespace
} // namespace Game::Core::Vector3_test
