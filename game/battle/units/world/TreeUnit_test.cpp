/*
 * Checks that every new engine restarts the GUID source at its seed, while items made in one
 * engine still differ from each other.
 */
#include "game/battle/units/world/TreeUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Game::Units::TreeUnit_test {
namespace {

TEST(TreeUnit, GuidsDifferAndRepeatFromRunToRun) {
    std::vector<std::string> first, second;
    for (std::vector<std::string>* run : {&first, &second}) {
        engine::Engine engine;
        for (int i = 0; i < 3; ++i) {
            run->push_back(TreeUnit().Guid());
        }
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[1]);
    // 32 hex digits and four dashes.
    EXPECT_EQ(first[0].size(), 36u);
}

} // namespace
} // namespace Game::Units::TreeUnit_test
