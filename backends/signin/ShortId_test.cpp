/*
 * Pins the text ShortId gives for a fixed id, for a changed id and for an empty one.
 */
#include "backends/signin/ShortId.h"

#include <gtest/gtest.h>

#include "backends/signin/Sha256.h"

namespace backends::ShortId_test {
namespace {

TEST(ShortId, NamesAnIdByAShortHashThatRepeatsButDoesNotContainIt) {
    const std::string id = "5f0c2a1e-9b7d-4c3e-8a61-2d4f6b8e0c11";
    const std::string shown = ShortId::Of(id);
    EXPECT_EQ(shown, "\u2026" + Sha256::HexHash(id).substr(0, 4));
    EXPECT_EQ(shown, ShortId::Of(id)) << "the same id reads the same on every line";
    EXPECT_NE(shown, ShortId::Of(id + "x"));
    // Looks for the id's own first four characters, "5f0c", which would show if the id were cut
    // instead of hashed.
    EXPECT_EQ(shown.find(id.substr(0, 4)), std::string::npos);
    EXPECT_EQ(ShortId::Of(""), "(none)");
}

} // namespace
} // namespace backends::ShortId_test
