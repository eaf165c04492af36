/*
 * Checks 2D rectangles, 3D boxes and colours against results worked out by hand, mostly at edges
 * and with odd input. Each test builds its own values and shares nothing with the others, so they
 * can run in any order. Where one rule has many inputs, a local table drives a loop and the
 * failing input is streamed into the message.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine::Shapes_test {
namespace {

TEST(Rect, ContainsIsHalfOpen) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The low edges belong to the rectangle and the high edges do not: (0, 0) is in, while x = 10
    // and y = 5 are out.
    const Case cases[] = {{{0, 0}, true},     {{9.99f, 4.99f}, true}, {{10, 2}, false}, {{5, 5}, false},
                          {{-0.01f, 1}, false}, {{5, 2.5f}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // Two rectangles sharing an edge never both hold a point of it.
    const Rect right(10, 0, 10, 5);
    EXPECT_FALSE(r.Contains(Vector2(10, 1)) && right.Contains(Vector2(10, 1)));
    EXPECT_FALSE(r.Overlaps(right));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 2, 2)));
    // A negative size reaches back from the corner, so this rectangle covers 0 to 10 by 0 to 5.
    EXPECT_TRUE(Rect(10, 5, -10, -5).Contains(Vector2(1, 1)));
}

TEST(Bounds, EncapsulateClosestPointAndRay) {
    // Centre and full size, not corners: size 2 around the origin spans -1 to 1 on each axis.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(3, 0, 0));
    // The nearest point is x = 3, so the gap of 2 gives 4.
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 4.0f);
    float distance = 0;
    EXPECT_TRUE(b.IntersectRay(Ray({-11, 0, 0}, {1, 0, 0}), distance));
    EXPECT_FLOAT_EQ(distance, 10.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({-11, 5, 0}, {1, 0, 0})));
    // This box starts at x = 3, exactly where b ends: touching faces count as intersecting, unlike
    // rectangles that share an edge.
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {1, 1, 1})));
}

TEST(ColorUtility, ParsesAndWritesHtmlColours) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    // Short forms double each digit, so the alpha 8 in #0F08 reads as 0x88 = 136.
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}},          {"#00ff0080", true, {0, 1, 0, 128.0f / 255.0f}},
        {"#F0F", true, {1, 0, 1, 1}},             {"#0F08", true, {0, 1, 0, 136.0f / 255.0f}},
        {"white", true, {1, 1, 1, 1}},            {"FF0000", false, {}},
        {"#GG0000", false, {}},                   {"#12345", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // A grey that no valid case yields, so a failed parse that wrote to its output would show.
        Color parsed{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, parsed), c.ok) << c.text;
        if (c.ok) {
            EXPECT_NEAR(parsed.r, c.color.r, 1e-4f) << c.text;
            EXPECT_NEAR(parsed.g, c.color.g, 1e-4f) << c.text;
            EXPECT_NEAR(parsed.b, c.color.b, 1e-4f) << c.text;
            EXPECT_NEAR(parsed.a, c.color.a, 1e-4f) << c.text;
        } else {
            EXPECT_EQ(parsed, Color(0.5f, 0.5f, 0.5f, 0.5f)) << c.text;
        }
    }
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0, 1}), "FF8000");
    // Channels are clamped before scaling: 2 gives FF, -1 gives 00, and 0.5 * 255 = 127.5 rounds
    // up to 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2, -1, 0.2f, 0.5f}), "FF003380");
}

TEST(Color, HsvRoundTrips) {
    // Grey and black have no hue of their own, yet must still come back unchanged.
    const Color colours[] = {{1, 0, 0}, {0.2f, 0.6f, 0.4f}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.1f, 0.7f}, {0, 0, 0}};
    for (const Color& c : colours) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV({0, 0, 1}, h, s, v);
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-5f);
    // With the last argument false, a brightness of 2 comes back as 1.
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, false), Color(1, 0, 0, 1));
}

} // namespace
} // namespace engine::Shapes_test
