/*
 * Checks that nested lists are separate and that spare ones are reused, with buffer address and
 * capacity as the evidence.
 */
#include "kit/core/ScratchList.h"

#include <gtest/gtest.h>

namespace kit::ScratchList_test {
namespace {

TEST(ScratchList, ANestedListIsItsOwnAndEveryListComesBackEmptyWithItsRoom) {
    int* outerData = nullptr;
    {
        ScratchList<int> outer;
        outer->assign({1, 2, 3});
        {
            ScratchList<int> inner;
            EXPECT_TRUE(inner->empty()) << "not the list in use above";
            inner->push_back(9);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3})) << "the inner walk left it alone";
        outer->reserve(64);
        outerData = outer->data();
    }
    // inner went back first and outer after it, so the stack now hands out outer's buffer.
    ScratchList<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 64u) << "the last list given back is taken first, with its room";
    EXPECT_EQ(again->data(), outerData);
}

} // namespace
} // namespace kit::ScratchList_test
