/*
 * Exercises filters through a real World: which entities match, in what order they are visited,
 * and what a loop sees when the world changes under it. Most tests use Fleet, whose ships enter
 * one filter as their components are added, and read the list back with Visit. Expected orders
 * depend on the world handing a deleted id to the next new entity. Since a loop keeps positions
 * still until its iterator is destroyed, tests compare the running loop with one started
 * afterwards.
 */
#include "kit/ecs/Filter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/ecs/World.h"

namespace kit::ecs::Filter_test {
namespace {

// Move and Target are the included components of the fleet's filter and Sunk the excluded one,
// which carries no data and matters by its presence alone.
struct Move {
    float Speed = 0.0f;
};
struct Target {
    float X = 0.0f;
};
struct Sunk {};

// Runs one complete loop and returns the ids in visiting order. When no other loop is running,
// starting it also squeezes out the holes left by removals.
std::vector<int> Visit(Filter& filter) {
    std::vector<int> seen;
    for (int entity : filter) {
        seen.push_back(entity);
    }
    return seen;
}

// A world of `count` ships that move towards a target.
struct Fleet {
    // The world has to stay the first member: members are initialised in declaration order, and
    // the references below are obtained from it.
    World world;
    Pool<Move>& moves = world.GetPool<Move>();
    Pool<Target>& targets = world.GetPool<Target>();
    Pool<Sunk>& sunk = world.GetPool<Sunk>();
    // Requested while the world is still empty, so the list records ships in the order they join
    // rather than by id.
    Filter& sailing = world.Filter<Move>().Inc<Target>().Exc<Sunk>().End();

    explicit Fleet(int count) {
        for (int i = 0; i < count; ++i) {
            Ship();
        }
    }
    // The ship enters the filter at the second Add, once both included components are present. The
    // id returned may be a recycled one.
    int Ship() {
        const int e = world.NewEntity();
        moves.Add(e);
        targets.Add(e);
        return e;
    }
};

TEST(Filter, OneFilterPerMaskAndWorld) {
    World world;
    Filter& a = world.Filter<Move>().Inc<Target>().Exc<Sunk>().End();
    // The same mask as above, written in another order, must give the same object. That is why
    // three requests add up to two filters.
    Filter& b = world.Filter<Target>().Exc<Sunk>().Inc<Move>().End();
    Filter& c = world.Filter<Move>().Inc<Target>().End();
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
    EXPECT_EQ(world.GetFiltersCount(), 2);

    World other;
    EXPECT_NE(&other.Filter<Move>().Inc<Target>().Exc<Sunk>().End(), &a);
}

TEST(Filter, MatchesIncludesAndExcludes) {
    Fleet fleet(0);
    const int both = fleet.Ship();
    const int moveOnly = fleet.world.NewEntity();
    fleet.moves.Add(moveOnly);
    const int sunkShip = fleet.Ship();
    fleet.sunk.Add(sunkShip);

    EXPECT_EQ(Visit(fleet.sailing), (std::vector<int>{both}));
    fleet.sunk.Del(sunkShip); // no longer excluded
    fleet.targets.Add(moveOnly);
    // The sunk ship is released before the other entity gains its target, so ids come out as 0, 2,
    // 1: order of entry, not of id.
    EXPECT_EQ(Visit(fleet.sailing), (std::vector<int>{both, sunkShip, moveOnly}));
    EXPECT_EQ(fleet.sailing.GetEntitiesCount(), 3);
}

TEST(Filter, OrderIsEntryOrder) {
    struct Case {
        const char* what;
        std::function<void(Fleet&)> steps;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"creation order", [](Fleet&) {}, {0, 1, 2, 3}},
        {"a removal keeps the others in place", [](Fleet& f) { f.world.DelEntity(1); }, {0, 2, 3}},
        {"re-entering moves to the end", [](Fleet& f) {
             f.targets.Del(1);
             f.targets.Add(1);
         }, {0, 2, 3, 1}},
        {"a recycled id enters at the end", [](Fleet& f) {
             f.world.DelEntity(0);
             f.Ship();
         }, {1, 2, 3, 0}},
        {"excluded and released", [](Fleet& f) {
             f.sunk.Add(2);
             f.sunk.Del(2);
         }, {0, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        // Each case gets a new fleet with ids 0 to 3, so its steps can't affect the next one.
        Fleet fleet(4);
        c.steps(fleet);
        EXPECT_EQ(Visit(fleet.sailing), c.order) << c.what;
    }
}

TEST(Filter, AFilterMadeLaterListsExistingEntitiesById) {
    World world;
    auto& moves = world.GetPool<Move>();
    for (int i = 0; i < 5; ++i) {
        world.NewEntity();
    }
    // Added out of order on purpose: a filter created afterwards still lists them by ascending id,
    // as no entry order was recorded for it.
    for (int e : {3, 0, 4}) {
        moves.Add(e);
    }
    EXPECT_EQ(Visit(world.Filter<Move>().End()), (std::vector<int>{0, 3, 4}));
}

TEST(Filter, ChangesDuringALoopFollowTheWrittenRules) {
    struct Case {
        const char* what;
        // Called for each visited entity of a fleet of five (0..4).
        std::function<void(Fleet&, int)> onVisit;
        std::vector<int> visited;
        std::vector<int> nextLoop;
    };
    // Each case gives the order seen by the loop in which the changes happen, then the order seen
    // by the next loop.
    const Case cases[] = {
        {"deleting the current entity", [](Fleet& f, int e) { f.world.DelEntity(e); }, {0, 1, 2, 3, 4}, {}},
        {"deleting a later entity skips it", [](Fleet& f, int e) {
             if (e == 1) f.world.DelEntity(3);
         }, {0, 1, 2, 4}, {0, 1, 2, 4}},
        {"deleting an earlier entity changes nothing ahead", [](Fleet& f, int e) {
             if (e == 2) f.world.DelEntity(0);
         }, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
        {"a later entity leaving by exclusion is skipped", [](Fleet& f, int e) {
             if (e == 0) f.sunk.Add(4);
         }, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"a later entity losing a component is skipped", [](Fleet& f, int e) {
             if (e == 0) f.targets.Del(2);
         }, {0, 1, 3, 4}, {0, 1, 3, 4}},
        {"an entity joining waits for the next loop", [](Fleet& f, int e) {
             if (e == 0) f.Ship();
         }, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}},
        {"a recycled id joining waits for the next loop", [](Fleet& f, int e) {
             if (e == 1) {
                 f.world.DelEntity(3);
                 // The old slot of 3 stays a hole for this loop, while the recycled 3 waits in the
                 // side list, so it is skipped now and comes last next time.
                 f.Ship(); // gets id 3 back
             }
         }, {0, 1, 2, 4}, {0, 1, 2, 4, 3}},
        {"leaving and re-entering is visited once", [](Fleet& f, int e) {
             if (e == 0) {
                 // Entity 0 has already been visited when it leaves. Its return goes to the side
                 // list, so this loop doesn't meet it twice and the next one finds it at the end.
                 f.targets.Del(0);
                 f.targets.Add(0);
             }
         }, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 0}},
        {"every entity spawning another", [](Fleet& f, int) { f.Ship(); },
         {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        Fleet fleet(5);
        std::vector<int> visited;
        // The loop's iterator holds the filter's lock until the loop ends. Its release merges the
        // waiting entries, so the Visit below sees them.
        for (int entity : fleet.sailing) {
            visited.push_back(entity);
            c.onVisit(fleet, entity);
        }
        EXPECT_EQ(visited, c.visited) << c.what;
        EXPECT_EQ(Visit(fleet.sailing), c.nextLoop) << c.what;
        EXPECT_EQ(fleet.sailing.GetEntitiesCount(), static_cast<int>(c.nextLoop.size())) << c.what;
    }
}

TEST(Filter, ComponentsOfVisitedEntitiesAreAlwaysThere) {
    // The classic damage loop: every ship hits the next one, and a ship at
    // zero speed sinks and is deleted. No Get may ever miss.
    LogCapture log;
    Fleet fleet(50);
    for (int e : fleet.sailing) {
        // Speeds run from 0 to 6, so sinkings are spread over the rounds: ships 0, 7, 14 and so on
        // go below zero in the first.
        fleet.moves.Get(e).Speed = static_cast<float>(e % 7);
    }
    // The fastest ships start at 6 and drop below zero in the seventh round, so ten rounds empty
    // the fleet.
    for (int round = 0; round < 10; ++round) {
        for (int e : fleet.sailing) {
            Move& move = fleet.moves.Get(e);
            fleet.targets.Get(e).X += move.Speed;
            move.Speed -= 1.0f;
            if (move.Speed < 0.0f) {
                fleet.world.DelEntity(e);
                // The neighbour may have gone in an earlier round, hence the alive check. Deleting
                // it here, just ahead of the loop, is the hard case: the iterator must skip it, or
                // the next Get would miss.
                if (e + 1 < 50 && fleet.world.IsEntityAlive(e + 1)) {
                    fleet.world.DelEntity(e + 1);
                }
            }
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(fleet.sailing.GetEntitiesCount(), 0);
}

TEST(Filter, NestedLoopsAndEarlyExitsKeepTheRules) {
    Fleet fleet(6);
    std::vector<std::string> pairs;
    for (int a : fleet.sailing) {
        for (int b : fleet.sailing) {
            if (a == 0 && b == 1) {
                // Both loops are running, so the slot becomes a hole that each of them skips
                // instead of shifting the entries behind it.
                fleet.world.DelEntity(4); // seen by neither loop from now on
            }
            if (b > a) {
                pairs.push_back(std::to_string(a) + std::to_string(b));
            }
            if (b == 3) {
                // Leaving early destroys the inner iterator and releases its lock, but the outer
                // loop still holds one, so positions stay put.
                break;
            }
        }
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"01", "02", "03", "12", "13", "23"}));
    // After the loops the removal is squeezed out and new entries append.
    fleet.Ship();
    // The new ship takes over the freed id 4 and joins at the end, hence 5 before 4.
    EXPECT_EQ(Visit(fleet.sailing), (std::vector<int>{0, 1, 2, 3, 5, 4}));
}

TEST(Filter, ManyRemovalsOutsideLoopsKeepOrderAndCount) {
    Fleet fleet(1000);
    // This leaves 500 holes in 1,000 slots, exactly half. RemoveEntity compacts by itself past
    // half, so here the squeeze happens when Visit starts its loop.
    for (int e = 0; e < 1000; e += 2) {
        fleet.world.DelEntity(e);
    }
    const std::vector<int> left = Visit(fleet.sailing);
    ASSERT_EQ(left.size(), 500u);
    for (size_t i = 0; i < left.size(); ++i) {
        // The survivors are the odd ids, still ascending: index 0 holds 1 and index 499 holds 999.
        ASSERT_EQ(left[i], static_cast<int>(i * 2 + 1));
    }
}

// Whoever keeps something per entity of a filter may skip looking for gone
// ones while the count stands still: every way out of the filter moves it.
TEST(Filter, EveryWayOutOfTheFilterCountsAsARemoval) {
    Fleet fleet(6);
    const uint64_t start = fleet.sailing.RemovalCount();
    // The steps share one fleet and build on each other, so their order matters: entity 2 can come
    // back later because an earlier step took its target, and entity 3 is already out when its own
    // target goes.
    const struct {
        const char* name;
        std::function<void()> act;
        uint64_t removals;
    } steps[] = {
        {"a ship joins", [&] { fleet.Ship(); }, 0},
        {"a component outside the mask", [&] { fleet.world.GetPool<std::string>().Add(1); }, 0},
        {"the ship is deleted", [&] { fleet.world.DelEntity(0); }, 1},
        {"an included component goes", [&] { fleet.targets.Del(2); }, 1},
        {"an excluded component comes", [&] { fleet.sunk.Add(3); }, 1},
        {"the same entity leaves again after coming back",
         [&] {
             // Coming back doesn't move the count; the second departure does, so the pair adds
             // one.
             fleet.targets.Add(2);
             fleet.targets.Del(2);
         },
         1},
        {"what is not in it cannot leave", [&] { fleet.targets.Del(3); }, 0},
        {"leaving inside a loop",
         [&] {
             for (int entity : fleet.sailing) {
                 if (entity == 4) {
                     fleet.world.DelEntity(entity);
                 }
             }
         },
         1},
    };
    uint64_t expected = start;
    for (const auto& step : steps) {
        step.act();
        // The total is carried forward, so a step that should count nothing is checked as strictly
        // as one that should.
        expected += step.removals;
        EXPECT_EQ(fleet.sailing.RemovalCount(), expected) << step.name;
    }
}

TEST(Filter, AMaskThatExcludesWhatItIncludesMatchesNothing) {
    LogCapture log;
    World world;
    world.GetPool<Move>().Add(world.NewEntity());
    // The contradictory mask is reported once, yet End() still returns a usable filter, so callers
    // can loop over it and find nothing.
    Filter& never = world.Filter<Move>().Exc<Move>().End();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(never.GetEntitiesCount(), 0);
    // The first entity existed before the filter and this one arrives after it, so both the
    // initial fill and later updates are covered.
    world.GetPool<Move>().Add(world.NewEntity());
    EXPECT_EQ(Visit(never), std::vector<int>{});
}

} // namespace
} // namespace kit::ecs::Filter_test
