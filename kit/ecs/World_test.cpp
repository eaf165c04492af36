/*
 * Checks World through its public interface: recycled ids and generations, component references
 * that stay valid, release of component values, and misuse. Each test builds its own World, so ids
 * start at 0 and the expected numbers follow from that test's calls alone.
 */
#include "kit/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/core/Log.h"

namespace kit::ecs::World_test {
namespace {

struct Health {
    int Value = 0;
};

struct Velocity {
    float X = 0.0f;
    float Z = 0.0f;
};

// Counts live instances of what it holds, to show when a pool lets go.
struct Tracked {
    // The shared_ptr's use_count tells how many copies the pools still hold, plus the test's own.
    std::shared_ptr<int> Token;
};

TEST(World, DeletedIdsAreRecycledWithANewGeneration) {
    World world;
    const int a = world.NewEntity();
    const int b = world.NewEntity();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(world.GetEntityGen(a), 1);

    const PackedEntity packed = world.PackEntity(a);
    int unpacked = -1;
    ASSERT_TRUE(packed.Unpack(world, unpacked));
    EXPECT_EQ(unpacked, a);

    world.DelEntity(a);
    EXPECT_FALSE(world.IsEntityAlive(a));
    EXPECT_FALSE(packed.Unpack(world, unpacked));

    const int c = world.NewEntity(); // takes a's id
    EXPECT_EQ(c, a);
    // The slot began at generation 1 and the deletion raised it once.
    EXPECT_EQ(world.GetEntityGen(c), 2);
    // The old handle still refuses: it names the deleted entity, not its successor.
    unpacked = -1;
    EXPECT_FALSE(packed.Unpack(world, unpacked));
    EXPECT_EQ(unpacked, -1);
    EXPECT_TRUE(world.PackEntity(c).Unpack(world, unpacked));
    // Alive are b and c; the deleted a no longer counts.
    EXPECT_EQ(world.GetEntitiesCount(), 2);

    // A default handle names nothing, even though entity 0 is alive.
    EXPECT_FALSE(PackedEntity{}.Unpack(world, unpacked));
}

// Freed ids form a stack: 1 then 3 go in, so 3 then 1 come out. With the stack empty, the next id
// is 5, the first after 0 to 4.
TEST(World, IdsAreReusedNewestFirst) {
    World world;
    for (int i = 0; i < 5; ++i) {
        world.NewEntity();
    }
    world.DelEntity(1);
    world.DelEntity(3);
    EXPECT_EQ(world.NewEntity(), 3);
    EXPECT_EQ(world.NewEntity(), 1);
    EXPECT_EQ(world.NewEntity(), 5);
}

TEST(World, PoolsHandOutReferencesThatStayPut) {
    World world;
    Pool<Health>& health = world.GetPool<Health>();
    EXPECT_EQ(&health, &world.GetPool<Health>());

    const int first = world.NewEntity();
    Health& kept = health.Add(first);
    kept.Value = 100;
    // Enough additions to make storage grow, which would expose a pool that moves its components.
    for (int i = 0; i < 5000; ++i) {
        health.Add(world.NewEntity()).Value = i;
    }
    // Many later additions moved nothing.
    EXPECT_EQ(&kept, &health.Get(first));
    // Writing through the old reference and reading through the pool shows both reach the same
    // object: 100 - 30 = 70.
    kept.Value -= 30;
    EXPECT_EQ(health.Get(first).Value, 70);
    EXPECT_TRUE(health.Has(first));
    EXPECT_EQ(health.GetCount(), 5001);

    health.Del(first);
    EXPECT_FALSE(health.Has(first));
    health.Del(first); // a second delete is nothing
    EXPECT_EQ(health.GetCount(), 5000);
    EXPECT_EQ(world.GetComponentsCount(first), 0);
    EXPECT_TRUE(world.IsEntityAlive(first)); // an entity outlives its last component
    EXPECT_EQ(health.Add(first).Value, 0);   // added again, it starts from scratch
}

TEST(World, ComponentsAreReleasedWhenDeletedOrWithTheWorld) {
    auto token = std::make_shared<int>(0);
    {
        World world;
        Pool<Tracked>& pool = world.GetPool<Tracked>();
        const int a = world.NewEntity();
        const int b = world.NewEntity();
        pool.Add(a).Token = token;
        pool.Add(b).Token = token;
        // A second component on b makes DelEntity clear more than one pool.
        world.GetPool<Health>().Add(b);
        // One reference is the local token, the other two are the components of a and b.
        EXPECT_EQ(token.use_count(), 3);

        pool.Del(a);
        EXPECT_EQ(token.use_count(), 2);
        world.DelEntity(b);
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_FALSE(world.GetPool<Health>().Has(b));

        // Left in place on purpose, so that the end of the scope tests release by the world's
        // destructor.
        pool.Add(world.NewEntity()).Token = token;
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
}

// Every case must log exactly one error and leave the live entity's value and the pool's count
// alone. The actions write 99 where they can, so a write that landed on the live component would
// show up against its 5.
TEST(World, MisuseLogsAndNeverTouchesAnotherEntity) {
    World world;
    Pool<Health>& health = world.GetPool<Health>();
    const int live = world.NewEntity();
    health.Add(live).Value = 5;
    const int dead = world.NewEntity();
    world.DelEntity(dead);

    struct Case {
        const char* what;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"add to a dead entity", [&] { health.Add(dead).Value = 99; }},
        {"add to an id never made", [&] { health.Add(1000).Value = 99; }},
#ifndef NDEBUG
        // Checked in debug builds only: optimised builds trust the caller (Pool.h).
        {"get a missing component", [&] { health.Get(dead).Value = 99; }},
        {"get with a negative id", [&] { health.Get(-1).Value = 99; }},
#endif
        {"delete a dead entity", [&] { world.DelEntity(dead); }},
        {"pack a dead entity", [&] {
             int e = 0;
             // The one expected error comes from PackEntity; Unpack refuses the generation 0
             // handle without logging.
             EXPECT_FALSE(world.PackEntity(dead).Unpack(world, e));
         }},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps errors from earlier cases out of the count.
        LogCapture log;
        c.action();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
        EXPECT_EQ(health.Get(live).Value, 5) << c.what;
        EXPECT_EQ(health.GetCount(), 1) << c.what;
    }

    LogCapture log;
    // Adding twice counts as misuse and logs, yet the value 5 survives and the component count
    // stays at 1.
    Health& again = health.Add(live); // already there: the same component comes back
    EXPECT_EQ(&again, &health.Get(live));
    EXPECT_EQ(again.Value, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(world.GetComponentsCount(live), 1);
}

} // namespace
} // namespace kit::ecs::World_test
