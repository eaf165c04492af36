/*
 * Drives groups through a real World: adds, removals and entity deletions outside a walk, the
 * release of what components hold, removals at chosen moments of a walk, and the refusals. A
 * removal fills its gap from the end, so packed order drifts from creation order; results are
 * sorted before they are compared with ids in creation order, which relies on a fresh world
 * handing out rising ids. The walk cases share one parameterized body that records visits and
 * removals, then walks again to prove the group still works.
 */
#include "kit/ecs/Group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kit/core/Log.h"
#include "kit/ecs/World.h"

namespace kit::ecs::Group_test {
namespace {

struct Position {
    float X = 0.0f;
};

struct Velocity {
    float X = 1.0f;
};

// Counts live instances of what it holds, to show when a group lets go.
struct Tracked {
    std::shared_ptr<int> Token;
};

// The ids come in packed order. Called inside a walk of the same group it would return an empty
// list, because the walk is refused.
std::vector<int> Walked(Group<Position, Velocity>& group) {
    std::vector<int> seen;
    group.Each([&seen](int entity, Position&, Velocity&) { seen.push_back(entity); });
    return seen;
}

std::vector<int> Sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(Group, MembersKeepTheirOwnComponentsThroughRemovalsAndDeletions) {
    World world;
    auto& group = world.GetGroup<Position, Velocity>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(&group, &(world.GetGroup<Position, Velocity>())) << "one group per list of types";
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back(world.NewEntity());
        group.Add(ids.back());
        group.Get<Position>(ids.back()).X = static_cast<float>(10 * i);
    }
    group.Add(ids[2]);
    EXPECT_EQ(group.Get<Position>(ids[2]).X, 20.0f) << "a member added again keeps its components";
    EXPECT_EQ(group.GetCount(), 6);

    // The last member fills the gap, so the packed order 0 1 2 3 4 5 becomes 0 5 2 3 4. Member 4
    // is then the last, and deleting its entity just drops it: 0 5 2 3.
    group.Del(ids[1]);
    world.DelEntity(ids[4]);
    group.Del(ids[1]); // a non-member: nothing happens
    EXPECT_FALSE(group.Has(ids[1]));
    EXPECT_FALSE(group.Has(ids[4]));
    EXPECT_EQ(group.GetCount(), 4);
    for (int i : {0, 2, 3, 5}) {
        // Get does not check membership and would index with the absent mark, so a failure has to
        // stop the test here.
        ASSERT_TRUE(group.Has(ids[static_cast<size_t>(i)]));
        EXPECT_EQ(group.Get<Position>(ids[static_cast<size_t>(i)]).X, static_cast<float>(10 * i));
    }
    EXPECT_EQ(Sorted(Walked(group)), (std::vector<int>{ids[0], ids[2], ids[3], ids[5]}));

    // The arrays and the members line up: a walk reads them as plain arrays.
    const auto entities = group.Entities();
    const auto positions = group.Components<Position>();
    ASSERT_EQ(entities.size(), positions.size());
    for (size_t i = 0; i < entities.size(); ++i) {
        // Comparing addresses, not values, shows that Get and the span reach the same element.
        EXPECT_EQ(&positions[i], &group.Get<Position>(entities[i]));
    }
}

TEST(Group, AMemberIsReleasedWhenRemovedOrItsEntityDeleted) {
    World world;
    auto& group = world.GetGroup<Tracked>();
    auto token = std::make_shared<int>(0);
    const int a = world.NewEntity();
    const int b = world.NewEntity();
    group.Add(a);
    group.Add(b);
    group.Get<Tracked>(a).Token = token;
    group.Get<Tracked>(b).Token = token;
    EXPECT_EQ(token.use_count(), 3);
    // The component of b is moved over that of a, which drops a's token, and the emptied last slot
    // is popped: 3 owners become 2.
    group.Del(a);
    EXPECT_EQ(token.use_count(), 2);
    world.DelEntity(b);
    EXPECT_EQ(token.use_count(), 1);
    const int recycled = world.NewEntity();
    EXPECT_FALSE(group.Has(recycled)) << "a recycled id inherits nothing";
}

// Removals during a walk, before and after the walk reaches the member, of
// the current member and of several at once: each member is visited at most
// once, a removed one never after its removal, and the group is whole after.
struct WalkCase {
    const char* name;
    // Counted from 0, so 3 means the fourth member visited.
    int at;                    // the visit during which the removals happen
    std::vector<int> removed;  // positions in creation order
    // True deletes the whole entity, false only takes it out of the group.
    bool byWorld;
};

class GroupWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(GroupWalk, RemovalsDuringAWalkAreSafe) {
    const WalkCase& c = GetParam();
    World world;
    auto& group = world.GetGroup<Position, Velocity>();
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) {
        ids.push_back(world.NewEntity());
        group.Add(ids.back());
    }
    std::vector<int> seen;
    std::vector<int> gone;
    int visit = 0;
    group.Each([&](int entity, Position& position, Velocity&) {
        EXPECT_TRUE(std::find(gone.begin(), gone.end(), entity) == gone.end()) << "visited after its removal";
        // The reference stays good through the removals below: swaps touch only slots ahead of the
        // walk, and the current slot is at most marked until the walk ends.
        position.X += 1.0f;
        seen.push_back(entity);
        if (visit++ == c.at) {
            // With at = 4 and {0, 4, 5, 7}, members 0 and 4 are only marked. Removing 5 swaps 7
            // into position 5 and the end drops to 7; removing 7 swaps 6 into position 5 and the
            // end drops to 6. The walk then visits 6 and stops.
            for (int index : c.removed) {
                const int victim = ids[static_cast<size_t>(index)];
                c.byWorld ? world.DelEntity(victim) : group.Del(victim);
                gone.push_back(victim);
            }
        }
    });
    std::vector<int> unique = Sorted(seen);
    EXPECT_TRUE(std::adjacent_find(unique.begin(), unique.end()) == unique.end()) << "a member visited twice";
    std::vector<int> expectedLeft;
    for (int id : ids) {
        if (std::find(gone.begin(), gone.end(), id) == gone.end()) {
            expectedLeft.push_back(id);
            EXPECT_TRUE(std::find(seen.begin(), seen.end(), id) != seen.end()) << "a staying member was skipped";
            // X starts at 0 and gains 1 per visit, so 1 means one visit and a component that moved
            // together with its member.
            EXPECT_EQ(group.Get<Position>(id).X, 1.0f);
        }
    }
    EXPECT_EQ(group.GetCount(), static_cast<int>(expectedLeft.size()));
    // A second walk would show a leftover -1 entry, and would come back empty if the first had not
    // cleared its walking flag.
    EXPECT_EQ(Sorted(Walked(group)), expectedLeft);
}

// In the last case each removal ahead pulls the walk's end down by one, from 8 to 1, so only the
// first member is ever visited.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupWalk,
    ::testing::Values(WalkCase{"TheCurrentOne", 3, {3}, false}, WalkCase{"OneAhead", 1, {6}, false},
                      WalkCase{"TheLastAhead", 0, {7}, true}, WalkCase{"OneBehind", 5, {2}, true},
                      WalkCase{"AheadBehindAndCurrent", 4, {0, 4, 5, 7}, false},
                      WalkCase{"AllAtTheFirstVisit", 0, {0, 1, 2, 3, 4, 5, 6, 7}, true}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(Group, AddingDuringAWalkAndNestedWalksAreRefused) {
    LogCapture log;
    World world;
    auto& group = world.GetGroup<Position, Velocity>();
    const int a = world.NewEntity();
    group.Add(a);
    const int b = world.NewEntity();
    int inner = 0;
    group.Each([&](int, Position&, Velocity&) {
        group.Add(b);
        // Refused before the inner call sets up any walk state, so the outer walk keeps its flag,
        // position and end.
        group.Each([&inner](int, Position&, Velocity&) { ++inner; });
    });
    EXPECT_FALSE(group.Has(b));
    EXPECT_EQ(inner, 0);
    // The text names entity 1 because b is the second entity of a fresh world whose ids start at
    // 0.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ECS: cannot add entity 1 to a group while it is walked"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ECS: cannot walk a group inside a walk of it"));
    group.Add(-1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ECS: cannot add entity -1 to a group"));
    group.Add(b);
    EXPECT_EQ(Sorted(Walked(group)), (std::vector<int>{a, b})) << "after the walk adding works";
}

} // namespace
} // namespace kit::ecs::Group_test
