/*
 * Exercises ObjectPool through its public calls and checks the events it raises, the order in
 * which instances come back and who owns them. Most tests attach a PoolSpy and compare its whole
 * log, so an extra, missing or reordered event fails them.
 */
#include "game/core/pools/objectpooling/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/Disposable.h"

namespace Lumarth::ObjectPooling::ObjectPool_test {
namespace {

// The default name shows in the log which constructor ran: "default" without arguments, otherwise
// the name passed in.
struct Item {
    Item() = default;
    Item(std::string n, int v) : name(std::move(n)), value(v) {}
    std::string name = "default";
    int value = 0;
};

// Writes down every event of a pool.
struct PoolSpy {
    // Declared before the subscriptions, so it is destroyed after them and no handler can write to
    // a dead vector.
    std::vector<std::string> events;
    kit::CompositeDisposable subscriptions;
    // The handlers capture this, so a spy has to stay where it was built.
    explicit PoolSpy(ObjectPool<Item>& pool) {
        subscriptions.Add(pool.OnInstanceCreated.Subscribe([this](Item& i) { events.push_back("created " + i.name); }));
        subscriptions.Add(pool.OnInstancePopped.Subscribe([this](Item& i) { events.push_back("popped " + i.name); }));
        subscriptions.Add(pool.OnInstancePushed.Subscribe([this](Item& i) { events.push_back("pushed " + i.name); }));
        subscriptions.Add(
            pool.OnInstanceDisposed.Subscribe([this](Item& i) { events.push_back("disposed " + i.name); }));
        subscriptions.Add(pool.OnPoolDisposed.Subscribe([this] { events.push_back("pool disposed"); }));
    }
};

TEST(ObjectPool, PopOnAnEmptyStackCreatesExactlyOne) {
    auto pool = ObjectPool<Item>::CreatePool();
    PoolSpy spy(*pool);
    auto item = pool->Pop();
    EXPECT_EQ(item->name, "default");
    EXPECT_EQ(spy.events, (std::vector<std::string>{"created default", "popped default"}));
    EXPECT_EQ(pool->Count(), 0);
}

TEST(ObjectPool, PushedInstancesAreHandedOutAgainAsTheyAre) {
    auto pool = ObjectPool<Item>::CreatePool();
    // Allocated before the spy subscribes, which is why no "created" entries appear in the
    // expected log.
    pool->Allocate(2, std::string("made"), 3);
    PoolSpy spy(*pool);
    auto item = pool->Pop();
    item->value = 42;
    // Kept for comparing identity, since item is empty once it has been moved into the pool.
    Item* raw = item.get();
    pool->Push(std::move(item));
    // An empty pointer neither raises an event nor adds to the count checked below.
    pool->Push(nullptr);
    auto again = pool->Pop();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->value, 42); // not cleared
    EXPECT_EQ(spy.events, (std::vector<std::string>{"popped made", "pushed made", "popped made"}));
    // Two were allocated and one is held by again, which leaves one.
    EXPECT_EQ(pool->Count(), 1);
}

TEST(ObjectPool, DisposePoolRaisesForEveryIdleInstanceThenForThePool) {
    auto pool = ObjectPool<Item>::CreatePool();
    pool->CreateInstance(std::string("a"), 1);
    pool->CreateInstance(std::string("b"), 2);
    // Takes "b", the last one stacked, so only "a" is idle when the pool is disposed.
    auto held = pool->Pop();
    PoolSpy spy(*pool);
    pool->DisposePool();
    EXPECT_EQ(spy.events, (std::vector<std::string>{"disposed a", "pool disposed"}));
    EXPECT_EQ(held->name, "b"); // handed-out instances are the holder's
}

TEST(ObjectPool, AnUnsubscribedListenerHearsNothing) {
    auto pool = ObjectPool<Item>::CreatePool();
    int heard = 0;
    {
        // The handle dies with the inner scope, so the second CreateInstance is not counted and
        // heard stays at 1.
        kit::Disposable subscription = pool->OnInstanceCreated.Subscribe([&](Item&) { ++heard; });
        pool->CreateInstance();
    }
    pool->CreateInstance();
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Lumarth::ObjectPooling::ObjectPool_test
