/*
 * Checks the pairs the broad phase reports against a plain double loop over the same boxes.
 * AllOverlapping works out the expected list, and FindPairs has to match it exactly, order and
 * absence of repeats included. The first test feeds unrelated layouts to one BroadPhase; the
 * second changes a single fleet through a table of steps. Both therefore also show that what an
 * earlier call left behind does not alter a later answer. Fixed seeds repeat the same random
 * layouts from run to run.
 */
#include "engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "kit/dotnet/SeededRandom.h"

namespace engine::BroadPhase_test {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Every pair tested against every other: what the broad phase must find.
Pairs AllOverlapping(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving) {
    Pairs pairs;
    // The smaller index comes first and the pairs rise by i, then by j; FindPairs is held to this
    // order.
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // Two resting boxes are no pair, however deeply they overlap; one mover is enough.
            if (!moving[i] && !moving[j]) {
                continue;
            }
            const Vector3 alo = boxes[i].min(), ahi = boxes[i].max(), blo = boxes[j].min(), bhi = boxes[j].max();
            // Equality is included, so touching counts: boxes 10 wide centred at x 0 and 10 meet
            // at 5 <= 5. A gap on a single axis parts them.
            if (alo.x <= bhi.x && ahi.x >= blo.x && alo.y <= bhi.y && ahi.y >= blo.y && alo.z <= bhi.z &&
                ahi.z >= blo.z) {
                pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
            }
        }
    }
    return pairs;
}

// `boxes` and `moving` run in parallel, and the index is the number that appears in the pairs, so
// a box added or erased needs the same done to its flag.
struct Layout {
    const char* name;
    std::vector<Bounds> boxes;
    std::vector<uint8_t> moving;
};

// A fleet of `count` hulls on a sea that grows with it, a quarter of them at
// rest, some of them lying alongside one another.
Layout Fleet(const char* name, int count, int seed) {
    Layout layout{name, {}, {}};
    kit::SeededRandom random(seed);
    // The area grows with the count, 1600 square units a hull, which keeps the crowding even: 12
    // hulls get a side of about 139, 200 hulls one of about 566.
    const double side = 40.0 * std::sqrt(static_cast<double>(count));
    for (int i = 0; i < count; ++i) {
        // Centres differ by at most 1 in height while hulls are 6 tall, so between two hulls only
        // x and z decide.
        const Vector3 centre(static_cast<float>(random.NextDouble() * side), static_cast<float>(random.NextDouble()),
                             static_cast<float>(random.NextDouble() * side));
        const Vector3 size(static_cast<float>(4.0 + random.NextDouble() * 20.0), 6.0f,
                           static_cast<float>(4.0 + random.NextDouble() * 30.0));
        layout.boxes.emplace_back(centre, size);
        layout.moving.push_back(random.Next(4) == 0 ? 0 : 1);
    }
    return layout;
}

TEST(BroadPhase, FindsEveryOverlappingPairOnceInOrderAsATestOfAllPairsDoes) {
    std::vector<Layout> layouts;
    layouts.push_back(Fleet("a small fleet", 12, 3));
    layouts.push_back(Fleet("a fleet of 200", 200, 11));
    {
        // A mountain and the sea's trigger span the whole level; the hulls
        // meet them and each other.
        Layout layout = Fleet("huge boxes among the hulls", 60, 5);
        layout.boxes.emplace_back(Vector3(150.0f, 0.0f, 150.0f), Vector3(400.0f, 50.0f, 400.0f));
        layout.moving.push_back(0);
        // This slab fills y from -5.5 to -4.5 while hull bottoms stay at -3 or above, so only the
        // mountain, which reaches down to -25, pairs with it.
        layout.boxes.emplace_back(Vector3(150.0f, -5.0f, 150.0f), Vector3(5000.0f, 1.0f, 5000.0f));
        layout.moving.push_back(1);
        layouts.push_back(std::move(layout));
    }
    {
        // Faces that only touch, and boxes apart by height alone.
        Layout layout{"touching faces and stacked boxes", {}, {}};
        for (int i = 0; i < 8; ++i) {
            // Neighbours share a face at x 5, 15 and so on, and alternate between rest and motion,
            // so each such pair has a mover.
            layout.boxes.emplace_back(Vector3(static_cast<float>(i) * 10.0f, 0.0f, 0.0f), Vector3(10.0f, 2.0f, 10.0f));
            layout.moving.push_back(static_cast<uint8_t>(i % 2));
        }
        // Spans y 1 to 3 and touches the tops of boxes 0 and 1; the box after it starts at y 4 and
        // meets nothing.
        layout.boxes.emplace_back(Vector3(0.0f, 2.0f, 0.0f), Vector3(10.0f, 2.0f, 10.0f));
        layout.moving.push_back(1);
        layout.boxes.emplace_back(Vector3(0.0f, 5.0f, 0.0f), Vector3(10.0f, 2.0f, 10.0f));
        layout.moving.push_back(1);
        layouts.push_back(std::move(layout));
    }
    {
        Layout layout{"all at rest", {}, {}};
        for (int i = 0; i < 10; ++i) {
            layout.boxes.emplace_back(Vector3(static_cast<float>(i), 0.0f, 0.0f), Vector3(3.0f));
            layout.moving.push_back(0);
        }
        layouts.push_back(std::move(layout));
    }
    {
        // A box far out meets nothing and stops nothing else from being found.
        Layout layout = Fleet("a box far out", 20, 9);
        // Near 3e12 neighbouring floats lie 262144 apart, so the half-unit extent is rounded away
        // and min and max both equal the centre.
        layout.boxes.emplace_back(Vector3(3.0e12f, 0.0f, 0.0f), Vector3(1.0f));
        layout.moving.push_back(1);
        layouts.push_back(std::move(layout));
    }

    {
        // A dense grid whose boxes touch face to face across the cuts between
        // bands, and a long hull lying across all of them.
        Layout layout{"a grid touching across the bands", {}, {}};
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 12; ++column) {
                layout.boxes.emplace_back(Vector3(static_cast<float>(column) * 8.0f, 0.0f,
                                                  static_cast<float>(row) * 5.0f),
                                          Vector3(8.0f, 2.0f, 5.0f));
                // Boxes with equal row + column share a flag: row 0, column 3 and row 1, column 2
                // both rest, so their common corner makes no pair.
                layout.moving.push_back(static_cast<uint8_t>((row + column) % 3 != 0));
            }
        }
        // Reaches from z -7.5 to 62.5, past both ends of the grid, while x 37 to 43 keeps it
        // inside column 5: it overlaps those twelve boxes.
        layout.boxes.emplace_back(Vector3(40.0f, 0.0f, 27.5f), Vector3(6.0f, 2.0f, 70.0f));
        layout.moving.push_back(1);
        layouts.push_back(std::move(layout));
    }
    {
        // Spread along z, so that the bands cut across x; widths vary a lot.
        Layout layout = Fleet("a fleet in a long line", 150, 21);
        for (Bounds& b : layout.boxes) {
            b.center = Vector3(b.center.x * 0.2f, b.center.y, b.center.z * 4.0f);
        }
        layout.boxes.emplace_back(Vector3(20.0f, 0.0f, 900.0f), Vector3(300.0f, 2.0f, 4.0f));
        layout.moving.push_back(0);
        layouts.push_back(std::move(layout));
    }

    BroadPhase broadPhase; // one for all, as a world keeps it between steps
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Pairs found;
        broadPhase.FindPairs(layout.boxes, layout.moving, found);
        const Pairs expected = AllOverlapping(layout.boxes, layout.moving);
        EXPECT_EQ(found, expected);
        // Two empty lists would also compare equal, so the larger layouts must have something to
        // find. The smaller ones are exempt, since the resting layout rightly yields nothing.
        if (layout.boxes.size() > 20) {
            EXPECT_FALSE(expected.empty()) << "the layout has overlaps to find";
        }
    }
}

// The broad phase starts each step from the last step's order: whatever the
// boxes did in between, the pairs are those of a fresh look at every pair.
TEST(BroadPhase, KeepsFindingEveryPairAsTheBoxesMoveBetweenSteps) {
    struct Step {
        const char* name;
        void (*move)(Layout&, kit::SeededRandom&);
    };
    // The steps build on one another: each starts from the fleet as the previous one left it, so
    // their order matters.
    const Step steps[] = {
        {"a step of sailing",
         [](Layout& l, kit::SeededRandom& r) {
             for (Bounds& b : l.boxes) {
                 b.center.x += static_cast<float>(r.NextDouble() * 6.0 - 3.0);
                 b.center.z += static_cast<float>(r.NextDouble() * 6.0 - 3.0);
             }
         }},
        {"nothing moved", [](Layout&, kit::SeededRandom&) {}},
        {"boxes overtaking each other along the sweep",
         [](Layout& l, kit::SeededRandom& r) {
             for (size_t i = 0; i < l.boxes.size(); i += 3) {
                 l.boxes[i].center.x += static_cast<float>(r.NextDouble() * 120.0 - 60.0);
             }
         }},
        {"every box placed anew",
         [](Layout& l, kit::SeededRandom& r) {
             for (Bounds& b : l.boxes) {
                 b.center.x = static_cast<float>(r.NextDouble() * 600.0);
                 b.center.z = static_cast<float>(r.NextDouble() * 600.0);
             }
         }},
        {"the fleet turned to spread along the other axis",
         [](Layout& l, kit::SeededRandom&) {
             for (Bounds& b : l.boxes) {
                 // x is saved first because the next line overwrites it. Centres spread over 600
                 // by 600 end up within 60 in x and 1800 in z.
                 const float x = b.center.x;
                 b.center.x = b.center.z * 0.1f;
                 b.center.z = x * 3.0f;
             }
         }},
        {"the order reversed",
         [](Layout& l, kit::SeededRandom&) {
             for (Bounds& b : l.boxes) {
                 b.center.z = -b.center.z;
             }
         }},
        {"boxes stopping and starting",
         [](Layout& l, kit::SeededRandom& r) {
             for (uint8_t& m : l.moving) {
                 m = r.Next(3) == 0 ? 0 : 1;
             }
         }},
        {"a box sunk and another launched",
         [](Layout& l, kit::SeededRandom&) {
             // Erasing box 7 shifts the later indices down by one, so the same number now means
             // another box. The new hull sits on box 3's centre and moves, which guarantees the
             // pair (3, 119).
             l.boxes.erase(l.boxes.begin() + 7);
             l.moving.erase(l.moving.begin() + 7);
             l.boxes.emplace_back(l.boxes[3].center, Vector3(12.0f, 6.0f, 20.0f));
             l.moving.push_back(1);
         }},
        {"one box fewer",
         [](Layout& l, kit::SeededRandom&) {
             l.boxes.pop_back();
             l.moving.pop_back();
         }},
        {"another step of sailing",
         [](Layout& l, kit::SeededRandom& r) {
             for (Bounds& b : l.boxes) {
                 b.center.x += static_cast<float>(r.NextDouble() * 6.0 - 3.0);
                 b.center.z += static_cast<float>(r.NextDouble() * 6.0 - 3.0);
             }
         }},
    };
    Layout fleet = Fleet("a sailing fleet", 120, 17);
    kit::SeededRandom random(23);
    BroadPhase broadPhase;
    // Reused for all calls, so the comparison holds only if FindPairs replaces the old contents
    // instead of adding to them.
    Pairs found;
    broadPhase.FindPairs(fleet.boxes, fleet.moving, found);
    EXPECT_EQ(found, AllOverlapping(fleet.boxes, fleet.moving));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.move(fleet, random);
        // The second pass repeats the search on unchanged boxes, starting from what the first pass
        // left in the broad phase.
        for (int repeat = 0; repeat < 2; ++repeat) {
            broadPhase.FindPairs(fleet.boxes, fleet.moving, found);
            const Pairs expected = AllOverlapping(fleet.boxes, fleet.moving);
            EXPECT_EQ(found, expected);
            EXPECT_FALSE(expected.empty()) << "the fleet has overlaps to find";
        }
    }
}

} // namespace
} // namespace engine::BroadPhase_test
