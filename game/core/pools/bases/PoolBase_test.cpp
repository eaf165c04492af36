/*
 * Checks the callback pools by driving them through hand-out and release cycles, then looking at
 * their counters, their log messages and the order in which their callbacks ran. The single-type
 * pool is mostly wrapped in a recorder whose callbacks append to one journal. Several tests clear
 * that journal after their setup, so that the expected list covers just the step under test.
 * Disposal is also checked by counting the records still alive. The input pool runs on scene
 * objects, because these can be destroyed while the pool still holds a reference to them.
 */
#include "game/core/pools/bases/PoolBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/pools/bases/DictionaryPool.h"
#include "kit/core/Log.h"

namespace PoolingSystem::source::Bases::PoolBase_test {
namespace {

// A record that counts how many of its kind are alive, to catch leaks.
struct Counted {
    static inline int alive = 0;
    int id;
    explicit Counted(int i) : id(i) { ++alive; }
    ~Counted() { --alive; }
};
using CountedPtr = std::shared_ptr<Counted>;

// A pool whose callbacks write down what happened, in order.
struct RecordingPool {
    std::vector<std::string> journal;
    int created = 0;
    bool failOnGet = false;
    // The callbacks capture this recorder's address. The pool cannot be copied or moved, so
    // neither can the recorder, and the captured address stays good. As the last member, the pool
    // is also destroyed before the journal its callbacks write to.
    PoolBase<CountedPtr> pool;

    explicit RecordingPool(int maxSize = 0)
        : pool([this] { return std::make_shared<Counted>(++created); },
               [this](const CountedPtr& o) { journal.push_back("dispose " + std::to_string(o->id)); },
               [this](const CountedPtr& o) {
                   // Written before the throw, so a failing hand-out still leaves its "get" entry
                   // but never reaches "OnGet".
                   journal.push_back("get " + std::to_string(o->id));
                   if (failOnGet) {
                       throw std::runtime_error("on-get failed");
                   }
               },
               [this](const CountedPtr& o) { journal.push_back("release " + std::to_string(o->id)); }, 0, maxSize) {
        // These two are the replaceable properties, which the pool runs after the matching
        // constructor callbacks. The different wording in the journal makes that order visible.
        pool.SetOnGet([this](const CountedPtr& o) { journal.push_back("OnGet " + std::to_string(o->id)); });
        pool.SetOnReleased([this](const CountedPtr& o) { journal.push_back("OnReleased " + std::to_string(o->id)); });
    }
};

struct Counts {
    int busy;
    int idle;
    int tracked;
};
// The pool derives its idle count as tracked minus busy, so a destroyed object that still waits in
// the pool counts as idle until a hand-out comes across it.
Counts CountsOf(const PoolBase<CountedPtr>& pool) {
    return {pool.BusyObjectCount(), pool.AvailableObjectCount(), pool.PooledObjectCount()};
}
bool operator==(const Counts& a, const Counts& b) {
    return a.busy == b.busy && a.idle == b.idle && a.tracked == b.tracked;
}

TEST(CallbackPool, HandsOutReleasesAndHandsTheReleasedObjectOutAgain) {
    RecordingPool r;
    CountedPtr first = r.pool.GetObject();
    ASSERT_TRUE(first);
    EXPECT_EQ(r.created, 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((CountsOf(r.pool) == Counts{1, 0, 1}));

    r.pool.ReleaseObject(first);
    EXPECT_TRUE((CountsOf(r.pool) == Counts{0, 1, 1}));

    CountedPtr again = r.pool.GetObject();
    // The call before took the one idle object, so this one has to create id 2.
    CountedPtr fresh = r.pool.GetObject();
    EXPECT_EQ(again, first);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(r.created, 2);
    EXPECT_TRUE((CountsOf(r.pool) == Counts{2, 0, 2}));
    EXPECT_EQ(r.journal, (std::vector<std::string>{"get 1", "OnGet 1", "release 1", "OnReleased 1", "get 1", "OnGet 1",
                                                   "get 2", "OnGet 2"}));
}

TEST(CallbackPool, MostRecentlyReleasedComesOutFirst) {
    RecordingPool r;
    CountedPtr a = r.pool.GetObject();
    CountedPtr b = r.pool.GetObject();
    CountedPtr c = r.pool.GetObject();
    // The list is released front to back, which puts b at the bottom of the idle stack and c on
    // top.
    r.pool.ReleaseObject(std::vector<CountedPtr>{b, a, c});
    EXPECT_EQ(r.pool.GetObject(), c);
    EXPECT_EQ(r.pool.GetObject(), a);
    EXPECT_EQ(r.pool.GetObject(), b);
}

TEST(CallbackPool, ReleasesThatAreNotOfABusyObjectDoNothing) {
    RecordingPool r;
    CountedPtr obj = r.pool.GetObject();
    // Its key is not among the busy ones, so releasing it returns before any callback runs or any
    // set changes.
    auto stranger = std::make_shared<Counted>(99);
    r.pool.ReleaseObject(obj);
    r.journal.clear();

    r.pool.ReleaseObject(obj);          // twice
    r.pool.ReleaseObject(stranger);     // never pooled
    r.pool.ReleaseObject(CountedPtr{}); // nothing
    EXPECT_TRUE(r.journal.empty());
    EXPECT_TRUE((CountsOf(r.pool) == Counts{0, 1, 1}));
}

TEST(CallbackPool, ReleaseAllGivesBackOldestFirst) {
    RecordingPool r;
    // The returned pointers are dropped on purpose: the pool keeps its own reference, so both
    // objects stay alive and busy.
    r.pool.GetObject();
    r.pool.GetObject();
    r.journal.clear();
    r.pool.ReleaseAll();
    EXPECT_EQ(r.journal, (std::vector<std::string>{"release 1", "OnReleased 1", "release 2", "OnReleased 2"}));
    EXPECT_TRUE((CountsOf(r.pool) == Counts{0, 2, 2}));
}

TEST(CallbackPool, AStaleLeaseCannotReleaseTheObjectsNextHolder) {
    RecordingPool r;
    PoolLease<CountedPtr> first = r.pool.GetLease();
    ASSERT_TRUE(r.pool.ReleaseObject(first));
    // Each hand-out raises the pool's serial. The first lease carries 1 and this one 2, and the
    // busy entry now holds 2, so the first no longer matches although both point to the same
    // object.
    PoolLease<CountedPtr> second = r.pool.GetLease();
    ASSERT_EQ(second.object, first.object); // the same object, handed out again

    EXPECT_FALSE(r.pool.IsCurrent(first));
    EXPECT_FALSE(r.pool.ReleaseObject(first));
    EXPECT_EQ(r.pool.BusyObjectCount(), 1);
    EXPECT_TRUE(r.pool.ReleaseObject(second));
    EXPECT_EQ(r.pool.BusyObjectCount(), 0);
}

// The share is capped at 1, and zero or less returns at once. Of five objects, 0.5 gives 2.5,
// which tells rounding half to even (2) from rounding half up (3). With 0.7 the count is 4: the
// three idle objects go, then id 1 as the longest held, which leaves id 2 busy.
TEST(CallbackPool, DisposePooledObjectsTakesAShareIdleFirst) {
    struct Case {
        float percentage;
        std::vector<std::string> disposed;
        Counts after;
    };
    // 3 idle (ids 3, 4, 5 released in that order) and 2 busy (1, 2).
    const Case cases[] = {
        {0.5f, {"dispose 3", "dispose 4"}, {2, 1, 3}}, // 2.5 rounds to 2
        {1.0f, {"dispose 3", "dispose 4", "dispose 5", "dispose 1", "dispose 2"}, {0, 0, 0}},
        {1.5f, {"dispose 3", "dispose 4", "dispose 5", "dispose 1", "dispose 2"}, {0, 0, 0}},
        {0.7f, {"dispose 3", "dispose 4", "dispose 5", "dispose 1"}, {1, 0, 1}}, // 3.5 rounds to 4
        {0.0f, {}, {2, 3, 5}},
        {-1.0f, {}, {2, 3, 5}},
    };
    for (const Case& c : cases) {
        RecordingPool r;
        std::vector<CountedPtr> objects;
        for (int i = 0; i < 5; ++i) {
            objects.push_back(r.pool.GetObject());
        }
        // Ids start at 1, so indexes 2 to 4 are ids 3 to 5. Releasing them in this order makes id
        // 3 the oldest idle object.
        r.pool.ReleaseObject(std::vector<CountedPtr>{objects[2], objects[3], objects[4]});
        r.journal.clear();
        r.pool.DisposePooledObjects(c.percentage);
        EXPECT_EQ(r.journal, c.disposed) << c.percentage;
        EXPECT_TRUE(CountsOf(r.pool) == c.after) << c.percentage;
    }
}

TEST(CallbackPool, ALimitedPoolDisposesTheLongestHeldBusyObjectToMakeRoom) {
    RecordingPool r(2);
    CountedPtr a = r.pool.GetObject();
    CountedPtr b = r.pool.GetObject();
    r.journal.clear();
    // Nothing is idle and two objects already meet the limit of two, so room is made before the
    // new object is created. That is why "dispose 1" comes before "get 3".
    CountedPtr c = r.pool.GetObject();
    EXPECT_EQ(c->id, 3);
    EXPECT_EQ(r.journal, (std::vector<std::string>{"dispose 1", "get 3", "OnGet 3"}));
    EXPECT_TRUE((CountsOf(r.pool) == Counts{2, 0, 2}));
    r.pool.ReleaseObject(a); // no longer pooled: nothing happens
    EXPECT_EQ(r.pool.BusyObjectCount(), 2);
}

TEST(CallbackPool, FailuresAreLoggedAndHandOutNothing) {
    kit::LogCapture log;
    RecordingPool r;
    r.failOnGet = true;
    // The object enters the busy set before the callbacks run, so the throw leaves it there while
    // the caller receives an empty pointer.
    EXPECT_FALSE(r.pool.GetObject());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't register object!\non-get failed"));
    // What happened before the failure stays: the object is busy.
    EXPECT_TRUE((CountsOf(r.pool) == Counts{1, 0, 1}));

    log.Clear();
    // Here the failure comes before the pool has recorded anything, so the tracked count stays at
    // zero.
    PoolBase<CountedPtr> throwing([]() -> CountedPtr { throw std::runtime_error("no memory"); });
    EXPECT_FALSE(throwing.GetObject());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't register object!\nno memory"));
    EXPECT_EQ(throwing.PooledObjectCount(), 0);

    // A factory that hands back an object already out is refused, and the
    // object is not counted twice.
    log.Clear();
    auto shared = std::make_shared<Counted>(7);
    PoolBase<CountedPtr> same([shared] { return shared; });
    EXPECT_EQ(same.GetObject(), shared);
    EXPECT_FALSE(same.GetObject());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(same.PooledObjectCount(), 1);
}

TEST(CallbackPool, InsertAndDisposeObjects) {
    RecordingPool r;
    auto outsider = std::make_shared<Counted>(50);
    CountedPtr own = r.pool.GetObject();
    // Only the first outsider is taken in. The busy object and the repeated outsider are already
    // tracked, and the empty pointer is skipped. That gives one busy, one idle and two tracked.
    r.pool.InsertObjects({outsider, own, outsider, CountedPtr{}});
    EXPECT_TRUE((CountsOf(r.pool) == Counts{1, 1, 2}));
    EXPECT_EQ(r.pool.GetObject(), outsider);

    r.journal.clear();
    r.pool.DisposeObj(own);
    r.pool.DisposeObj(std::make_shared<Counted>(60)); // not tracked: ignored
    EXPECT_EQ(r.journal, (std::vector<std::string>{"dispose 1"}));
    EXPECT_EQ(r.pool.PooledObjects(), (std::vector<CountedPtr>{outsider}));
}

TEST(CallbackPool, DisposeLetsEveryObjectGo) {
    // The counter is static and carries over between tests.
    Counted::alive = 0;
    {
        RecordingPool r;
        CountedPtr held = r.pool.GetObject();
        r.pool.GetObject();
        r.pool.ReleaseObject(held);
        // Without this the test's own reference would keep id 1 alive and the count below could
        // not reach zero.
        held.reset();
        // Takes id 1 again, so it is now the latest hand-out. Dispose still starts with it,
        // because it goes by the order in which objects joined the pool, not by hand-out order.
        r.pool.GetObject();
        r.journal.clear();
        r.pool.Dispose();
        EXPECT_EQ(r.journal, (std::vector<std::string>{"dispose 1", "dispose 2"}));
        EXPECT_TRUE((CountsOf(r.pool) == Counts{0, 0, 0}));
        // Checked while the pool still exists, so it is Dispose that must have dropped the
        // references and not the pool's destructor.
        EXPECT_EQ(Counted::alive, 0);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(DictionaryPool, DictionariesComeBackEmpty) {
    DictionaryPool<int, float> pool;
    auto dictionary = pool.GetObject();
    dictionary->Add(1, 2.5f);
    pool.ReleaseObject(dictionary);
    // The test still points to the same dictionary the pool holds, so it can see that the release
    // cleared it.
    EXPECT_TRUE(dictionary->Empty());
    EXPECT_EQ(pool.GetObject(), dictionary);
}

// The input pool, with scene objects as the pooled kind.
class InputPoolTest : public ::testing::Test {
protected:
    using ObjRef = engine::Ref<engine::GameObject>;
    // Declared first, so the engine is built before the pool and destroyed after it, with the
    // scene objects the pool refers to.
    engine::Engine engine;
    std::vector<std::string> created;
    PoolBase<std::string, ObjRef> pool{[this](std::string name) {
        created.push_back(name);
        return ObjRef(engine::GameObject::Create(name));
    }};
};

TEST_F(InputPoolTest, IdleObjectsWaitOnAStack) {
    ObjRef a = pool.GetObject("a");
    ObjRef b = pool.GetObject("b");
    pool.ReleaseObject(a);
    pool.ReleaseObject(b);
    // The input is ignored when an idle object is reused, so neither "x" nor "y" reaches the
    // create method.
    EXPECT_EQ(pool.GetObject("x").Get(), b.Get());
    EXPECT_EQ(pool.GetObject("y").Get(), a.Get());
    EXPECT_EQ(created, (std::vector<std::string>{"a", "b"}));
}

TEST_F(InputPoolTest, DestroyedIdleObjectsAreSkippedAndForgotten) {
    ObjRef a = pool.GetObject("a");
    ObjRef b = pool.GetObject("b");
    pool.ReleaseObject(a);
    pool.ReleaseObject(b);
    engine::Object::DestroyImmediate(a.Get());
    engine::Object::DestroyImmediate(b.Get());

    // The search pops b, then a, finds both destroyed and stops tracking each. With the stack
    // empty it creates "c", so the tracked count goes from 2 to 0 to 1.
    ObjRef c = pool.GetObject("c");
    EXPECT_EQ(c->name(), "c");
    EXPECT_EQ(created, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(pool.PooledObjectCount(), 1);
    EXPECT_EQ(pool.AvailableObjectCount(), 0);
}

TEST_F(InputPoolTest, TheSingleTypePoolAlsoSkipsDestroyedIdleObjects) {
    int made = 0;
    // The skipping lives in the shared core, and this covers it through the pool that takes no
    // input.
    PoolBase<ObjRef> single([&made] {
        ++made;
        return ObjRef(engine::GameObject::Create("s"));
    });
    ObjRef a = single.GetObject();
    single.ReleaseObject(a);
    engine::Object::DestroyImmediate(a.Get());

    ObjRef b = single.GetObject();
    ASSERT_TRUE(b);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(single.PooledObjectCount(), 1);
    EXPECT_EQ(single.BusyObjectCount(), 1);
}

TEST_F(InputPoolTest, InsertingWithoutMatchingInputsIsLogged) {
    kit::LogCapture log;
    ObjRef x(engine::GameObject::Create("x"));
    ObjRef y(engine::GameObject::Create("y"));
    // Two objects and one input: the mismatch is logged, yet the pair that does match goes in, so
    // x is pooled and y is not.
    pool.InsertObjects({x, y}, {"parent"});
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "Couldn't insert all objects, num of objects[2] & inputs[1] aren't equal!"));
    EXPECT_EQ(pool.PooledObjectCount(), 1);
    ASSERT_NE(pool.SpawnInputOf(x), nullptr);
    EXPECT_EQ(*pool.SpawnInputOf(x), "parent");

    log.Clear();
    // Logs its advice and then inserts y all the same, paired with a default-constructed input.
    pool.InsertObjects({y});
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "This is a pool that takes an input value, consider injecting "
                                                   "the objects with their input values."));
    EXPECT_EQ(pool.PooledObjectCount(), 2);
    // Inserted objects bypass the create method.
    EXPECT_TRUE(created.empty());
}

} // namespace
} // namespace PoolingSystem::source::Bases::PoolBase_test
