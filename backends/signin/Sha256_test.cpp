/*
 * Checks Sha256 against fixed digests and keys, both through its one-shot functions and through
 * separate Update and Finish calls. Several inputs sit at or near the 64-byte block size, where
 * buffering and padding change course. The last test covers the text comparison that token
 * checking relies on.
 */
#include "backends/signin/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace backends::Sha256_test {
namespace {

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string input;
        std::string hex;
    };
    // The third input is 56 bytes: with the 0x80 marker and the 8-byte length it needs 65, one
    // more than a block holds, so it takes two blocks. The million letters fill exactly 15,625
    // blocks.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Exactly one block of input: the padding spills into a second block.
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // Cut to 20 characters so that a failure does not print a million letters. Both runs of
        // 'a' leave the same trace; the expected digest tells them apart.
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(Sha256::HexHash(c.input), c.hex);
    }
}

TEST(Sha256, FeedingInChunksGivesTheSameDigest) {
    const std::string text = "The quick brown fox jumps over the lazy dog, then over the sleeping cat, twice.";
    // The text is 79 bytes, so it crosses a block boundary. Splits 0 and 79 make one of the two
    // updates empty, 55 and 56 leave a part-filled buffer for the second call to complete, and 64
    // ends the first call exactly on a block.
    for (size_t split : {size_t(0), size_t(1), size_t(55), size_t(56), size_t(64), text.size()}) {
        Sha256 sha;
        sha.Update(std::string_view(text).substr(0, split));
        sha.Update(std::string_view(text).substr(split));
        EXPECT_EQ(Sha256::ToHex(sha.Finish()), Sha256::HexHash(text)) << split;
    }
}

TEST(Sha256, HmacMatchesTheStandardVectors) {
    struct Case {
        std::string key;
        std::string message;
        std::string hex;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // A key longer than a block is hashed first.
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(c.key, c.message)), c.hex);
    }
}

TEST(Sha256, Pbkdf2MatchesTheStandardVectors) {
    struct Case {
        std::string password;
        std::string salt;
        uint32_t iterations;
        const char* key;
    };
    // The second row adds one chained HMAC, XORed into the first row's result, so a broken chain
    // passes at 1 and fails at 2.
    const Case cases[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        // A password longer than a block is hashed first, as HMAC keys are.
        {std::string(100, 'x'), "pepper", 3, "8a936c3eeed271d196543d0387f6bc76eb235366174f4306fa4324f80d394b11"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sha256::ToHex(Sha256::Pbkdf2(c.password, c.salt, c.iterations)), c.key) << c.iterations;
    }
}

TEST(Sha256, ConstantTimeEqualsComparesWholeTexts) {
    EXPECT_TRUE(Sha256::ConstantTimeEquals("abc", "abc"));
    EXPECT_TRUE(Sha256::ConstantTimeEquals("", ""));
    EXPECT_FALSE(Sha256::ConstantTimeEquals("abc", "abd"));
    // A shared prefix is not enough: lengths 3 and 4 must compare unequal.
    EXPECT_FALSE(Sha256::ConstantTimeEquals("abc", "abcd"));
}

} // namespace
} // namespace backends::Sha256_test
