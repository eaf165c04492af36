/*
 * Checks Base64 in both directions against known pairs, and that malformed texts decode to
 * nothing.
 */
#include "game/online/server/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Online::Base64_test {
namespace {

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
    // The lengths cover no, one and two padding characters; the last pair has bytes above 0x7F and
    // reaches '+' and '/', the end of the alphabet.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain);
    }
    const std::string json = "{\"name\":\"Ütö\",\"list\":[1,2,3]}";
    EXPECT_EQ(Base64::Decode(Base64::Encode(json)), json);
}

TEST(Base64, RefusesTextThatIsNotExactlyAnEncoding) {
    // "-_8=" is "+/8=" in the URL-safe alphabet, which must be refused as well.
    for (const char* text : {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9v!", "=Zm9", "Zm=v", "Zm9v\n", "-_8="}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
}

} // namespace
} // namespace Game::Online::Base64_test
