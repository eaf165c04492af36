/*
 * Checks version comparison with a table of pairs, then how Evaluate acts when one or both limits
 * are empty.
 */
#include "backends/gameserver/UpdatePolicy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace backends::UpdatePolicy_test {
namespace {

TEST(UpdatePolicy, ComparesDottedVersionsByNumber) {
    struct Case {
        std::string a;
        std::string b;
        std::optional<int> result;
    };
    // "1.10" against "1.9" proves that parts compare as numbers, not as text. The last entry has
    // ten digits, one more than a part may have.
    const Case cases[] = {
        {"1.2.3", "1.2.3", 0},
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"1.9", "1.10", -1},
        {"2", "1.99.99", 1},
        {"0.0.1", "0.0.0", 1},
        {"1.2.3", "1.2.4", -1},
        {"1..2", "1.2", std::nullopt},
        {"", "1", std::nullopt},
        {"1.2-beta", "1.2", std::nullopt},
        {"v1", "1", std::nullopt},
        {"1.2.", "1.2", std::nullopt},
        {"1234567890", "1", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the failing pair in the output, as the loop shares one expectation line.
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(UpdatePolicy::CompareVersions(c.a, c.b), c.result);
    }
}

TEST(UpdatePolicy, EmptyRulesAskNothing) {
    EXPECT_EQ(UpdatePolicy{}.Evaluate("0.0.1"), UpdateCheckAction::NONE);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((UpdatePolicy{"", "2.0", ""}.Evaluate("1.0")), UpdateCheckAction::RECOMMEND);
    EXPECT_EQ((UpdatePolicy{"2.0", "", ""}.Evaluate("1.0")), UpdateCheckAction::FORCE);
    EXPECT_EQ(UpdatePolicy{}.Evaluate("one"), std::nullopt);
}

} // namespace
} // namespace backends::UpdatePolicy_test
