/*
 * Checks the raster by drawing on small pictures and reading the pixels back through `At`. `Inked`
 * turns a picture into the list of coordinates that hold the ink colour, so a test can compare an
 * exact count and look up single pixels. The clipping test runs a table of shapes, each on a new
 * 10 × 8 picture; the other two cover the starting state with single-pixel writes, and the fill of
 * a turned square.
 */
#include "app/snapshots/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace app::Raster_test {
namespace {

constexpr Rgb Back{0, 0, 0};
constexpr Rgb Ink{255, 128, 1};

// The pixels that took the ink, as "x,y" in row order.
std::vector<std::string> Inked(const Raster& raster) {
    std::vector<std::string> inked;
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            if (raster.At(x, y) == Ink) {
                inked.push_back(std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    return inked;
}

size_t InkedCount(const Raster& raster) {
    return Inked(raster).size();
}

TEST(Raster, StartsInItsBackgroundAndAnswersTheBackgroundOutside) {
    Raster raster(4, 3, Rgb{1, 2, 3});
    EXPECT_EQ(raster.Pixels().size(), 4u * 3u * 3u);
    EXPECT_EQ(raster.At(3, 2), (Rgb{1, 2, 3}));
    // In a row-by-row buffer an unchecked (4, 0) would land on (0, 1), so the count below goes
    // over the whole picture to catch a write that wrapped.
    raster.Set(-1, 0, Ink);
    raster.Set(4, 0, Ink);
    raster.Set(0, 3, Ink);
    EXPECT_EQ(InkedCount(raster), 0u) << "setting outside changes nothing";
    raster.Set(3, 2, Ink);
    EXPECT_EQ(raster.At(3, 2), Ink);
    EXPECT_EQ(raster.At(7, 7), (Rgb{1, 2, 3}));
}

// Each shape on a 10 × 8 picture, most of them partly or wholly outside it:
// what is inside is drawn exactly, the rest is cut away.
struct ClipCase {
    const char* name;
    // A plain function pointer is enough: the lambdas below capture nothing and reach the ink and
    // the limits as namespace constants.
    void (*draw)(Raster&);
    size_t inked;
    std::vector<std::string> mustHave;
};

// Far beyond `int`, and its square beyond `float`, while the distance between two such corners,
// 2e30, is still finite.
const float Huge = 1.0e30f;
const float NotANumber = std::numeric_limits<float>::quiet_NaN();

TEST(Raster, ClipsEveryShapeAtThePictureEdges) {
    const ClipCase cases[] = {
        {"rect over the top-left corner", [](Raster& r) { r.FillRect(-5, -5, 3, 2, Ink); }, 6, {"0,0", "2,1"}},
        {"rect over the bottom-right corner", [](Raster& r) { r.FillRect(8, 6, 100, 100, Ink); }, 4, {"9,7"}},
        {"rect wholly outside", [](Raster& r) { r.FillRect(10, 0, 20, 8, Ink); }, 0, {}},
        {"square inside",
         [](Raster& r) {
             const engine::Vector2 c[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
             r.FillPolygon(c, Ink);
         },
         16,
         {"2,2", "5,5"}},
        {"square over the top-left corner",
         [](Raster& r) {
             const engine::Vector2 c[] = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
             r.FillPolygon(c, Ink);
         },
         9,
         {"0,0", "2,2"}},
        {"square over the right edge, wound the other way",
         [](Raster& r) {
             const engine::Vector2 c[] = {{8, 0}, {8, 2}, {30, 2}, {30, 0}};
             r.FillPolygon(c, Ink);
         },
         4,
         {"8,0", "9,1"}},
        {"polygon with far corners covers the picture",
         [](Raster& r) {
             const engine::Vector2 c[] = {{-Huge, -Huge}, {Huge, -Huge}, {Huge, Huge}, {-Huge, Huge}};
             r.FillPolygon(c, Ink);
         },
         80,
         {"0,0", "9,7"}},
        {"polygon with a NaN corner is left out",
         [](Raster& r) {
             // Two of the corners are valid and lie on the picture, yet the whole polygon has to
             // go, not just the bad corner.
             const engine::Vector2 c[] = {{0, 0}, {NotANumber, 0}, {5, 5}};
             r.FillPolygon(c, Ink);
         },
         0,
         {}},
        {"circle at the corner keeps its quarter",
         [](Raster& r) {
             r.FillCircle({0, 0}, 2.5f, Ink);
         },
         // Centres (0.5,0.5), (1.5,0.5), (0.5,1.5), (1.5,1.5) lie within 2.5;
         // (2.5,0.5) and (0.5,2.5) lie at 2.55, just outside.
         4,
         {"0,0", "1,1"}},
        {"dot smaller than a pixel still marks it",
         [](Raster& r) {
             // The centre of pixel (9, 7) is (9.5, 7.5), about 0.57 away and so outside the
             // radius; the pixel counts because the dot's own centre falls in it.
             r.FillCircle({9.9f, 7.9f}, 0.1f, Ink);
         },
         1,
         {"9,7"}},
        {"dot outside marks nothing",
         [](Raster& r) {
             // Flooring -0.5 gives column -1; cutting off the fraction would give 0 and mark (0,
             // 3).
             r.FillCircle({-0.5f, 3.0f}, 0.1f, Ink);
         },
         0,
         {}},
        {"huge circle covers the picture",
         [](Raster& r) {
             r.FillCircle({5, 4}, Huge, Ink);
         },
         80,
         {"0,0", "9,7"}},
        {"line across from far outside",
         [](Raster& r) {
             r.DrawLine({-100.0f, 4.5f}, {100.0f, 4.5f}, Ink);
         },
         10,
         {"0,4", "9,4"}},
        {"diagonal line leaving at the bottom",
         [](Raster& r) {
             // Passes through the pixels (i, i), and row 7 is the last, so 8 are inked and columns
             // 8 and 9 stay empty.
             r.DrawLine({-5, -5}, {20, 20}, Ink);
         },
         8,
         {"0,0", "7,7"}},
        {"line wholly outside",
         [](Raster& r) {
             r.DrawLine({-5, -1}, {20, -1}, Ink);
         },
         0,
         {}},
        {"line between far points",
         [](Raster& r) {
             r.DrawLine({0.5f, -1.0e6f}, {0.5f, 1.0e6f}, Ink);
         },
         8,
         {"0,0", "0,7"}},
        // Beyond what floats can subtract: nothing rather than garbage.
        {"line whose length overflows",
         [](Raster& r) {
             // Both ends are finite, but their difference, 6e38, exceeds the largest float (about
             // 3.4e38) and becomes infinite.
             r.DrawLine({-3.0e38f, 1.0f}, {3.0e38f, 1.0f}, Ink);
         },
         0,
         {}},
        {"polygon whose edges overflow",
         [](Raster& r) {
             const engine::Vector2 c[] = {{-3.0e38f, -3.0e38f}, {3.0e38f, 3.0e38f}, {-3.0e38f, 3.0e38f}};
             r.FillPolygon(c, Ink);
         },
         0,
         {}},
        {"line of one point",
         [](Raster& r) {
             // A line without length has no direction to step along. Its pixel comes from
             // flooring; rounding would give (3, 4).
             r.DrawLine({3.2f, 3.7f}, {3.2f, 3.7f}, Ink);
         },
         1,
         {"3,3"}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Raster raster(10, 8, Back);
        c.draw(raster);
        const std::vector<std::string> inked = Inked(raster);
        EXPECT_EQ(inked.size(), c.inked);
        for (const std::string& pixel : c.mustHave) {
            EXPECT_NE(std::find(inked.begin(), inked.end(), pixel), inked.end()) << pixel;
        }
    }
}

TEST(Raster, ATurnedBoxFillsItsDiamondAndNotTheCornersAroundIt) {
    Raster raster(21, 21, Back);
    // A square of side 10·√2 turned 45° about (10.5, 10.5).
    const engine::Vector2 diamond[] = {{10.5f, 0.5f}, {20.5f, 10.5f}, {10.5f, 20.5f}, {0.5f, 10.5f}};
    raster.FillPolygon(diamond, Ink);
    EXPECT_EQ(raster.At(10, 10), Ink);
    EXPECT_EQ(raster.At(10, 1), Ink);
    EXPECT_EQ(raster.At(19, 10), Ink);
    EXPECT_EQ(raster.At(2, 2), Back);
    EXPECT_EQ(raster.At(18, 18), Back);
    // Rows grow by two pixels towards the middle, as a diamond's do.
    int middle = 0;
    int nearTop = 0;
    for (int x = 0; x < 21; ++x) {
        middle += raster.At(x, 10) == Ink;
        nearTop += raster.At(x, 2) == Ink;
    }
    // Row 10 has its centres at y = 10.5, where the diamond spans 0.5 to 20.5. The centres of the
    // first and last pixel lie exactly on the edges and just one of them counts, hence 20 and not
    // 21. Row 2, at y = 2.5, spans 8.5 to 12.5 and gives 4 in the same way.
    EXPECT_EQ(middle, 20);
    EXPECT_EQ(nearTop, 4);
}

} // namespace
} // namespace app::Raster_test
