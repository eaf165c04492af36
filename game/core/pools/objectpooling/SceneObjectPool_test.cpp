/*
 * Runs scene object pools inside a live engine and follows an instance through its life: made or
 * taken from the idle stack, placed and switched on, pushed back under a shared container, and
 * destroyed with its pool. The fixture holds the engine, two registered prefabs and a parent
 * transform, and each test builds its own pools from those prefabs. The static lookups by instance
 * and by template answer for the current engine, so an engine must exist before they are used.
 * Time moves only through engine.Tick, which lets the delay tests count exact frames.
 */
#include "game/core/pools/objectpooling/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/objectpooling/PushToPoolAfterDelay.h"
#include "kit/core/Disposable.h"
#include "kit/core/Log.h"

namespace Lumarth::ObjectPooling::SceneObjectPool_test {
namespace {

// Sixty ticks of this length make one second, the unit in which the delay tests count.
constexpr float Dt = 1.0f / 60.0f;

class SceneObjectPoolTest : public ::testing::Test {
protected:
    SceneObjectPoolTest() {
        // A scale other than one lets a test tell the template's scale from a plain unit scale.
        engine.Prefabs().Register("Splash", [](engine::GameObject& root) {
            root.transform()->SetLocalScale(engine::Vector3(2.0f));
        });
        engine.Prefabs().Register("Timed", [](engine::GameObject& root) { root.AddComponent<PushToPoolAfterDelay>(); });
        splash = engine.Prefabs().Get("Splash");
        parent = engine::GameObject::Create("Parent")->transform();
        // The parent sits away from the origin on purpose: a pop at x = 1 read as a local position
        // would end at world x = 101, so the position check can tell the two readings apart.
        parent->SetPosition(engine::Vector3(100.0f, 0.0f, 0.0f));
    }

    // Declared first and so built before the constructor body, which registers prefabs in it and
    // creates the parent object.
    engine::Engine engine;
    engine::GameObject* splash = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(SceneObjectPoolTest, PopOnANeverAllocatedPoolMakesOneInstanceAndTheRegistryKnowsItsPool) {
    auto pool = SceneObjectPool::CreatePool(splash);
    std::vector<std::string> events;
    kit::CompositeDisposable subscriptions;
    // Both handlers note activeSelf at the moment they are called, so the list shows the order of
    // the two events and also that the instance is switched on between them.
    subscriptions.Add(pool->OnInstanceCreated.Subscribe([&](engine::GameObject& o) {
        events.push_back("created " + o.name() + (o.activeSelf() ? " on" : " off"));
    }));
    subscriptions.Add(pool->OnInstancePopped.Subscribe([&](engine::GameObject& o) {
        events.push_back("popped " + o.name() + (o.activeSelf() ? " on" : " off"));
    }));

    const engine::Vector3 where(1.0f, 2.0f, 3.0f);
    engine::GameObject* instance = pool->Pop(where, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), parent);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"created Splash off", "popped Splash on"}));
    EXPECT_EQ(instance->transform()->parent(), parent);
    EXPECT_NEAR(instance->transform()->position().x, 1.0f, 1e-5f) << "the world position, not the local one";
    EXPECT_NEAR(instance->transform()->localScale().x, 2.0f, 1e-5f) << "the template's local scale";
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(instance), pool);
    EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(splash), pool);
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(splash), nullptr) << "the template was made by no pool";
}

TEST_F(SceneObjectPoolTest, AllocatedInstancesWaitInactiveUnderTheSharedContainerAndComeOutLastPushedFirst) {
    auto pool = SceneObjectPool::CreatePool(splash);
    pool->Allocate(2);
    EXPECT_EQ(pool->IdleCount(), 2);
    engine::GameObject* a = pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    engine::GameObject* b = pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Transform* container = a->transform()->parent();
    EXPECT_EQ(container, nullptr) << "popped under no parent";

    // The stack now holds a below b, which is why the two pops further down return b and then a.
    EXPECT_TRUE(pool->Push(a));
    EXPECT_TRUE(pool->Push(b));
    // An assertion rather than an expectation, because the next lines dereference this parent.
    ASSERT_NE(a->transform()->parent(), nullptr);
    EXPECT_EQ(a->transform()->parent()->name(), "GameObjectPoolContainer");
    EXPECT_EQ(a->transform()->parent(), b->transform()->parent());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), b);
    EXPECT_EQ(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), a);

    // One container for every pool, kept across scene loads.
    auto other = SceneObjectPool::CreatePool(engine.Prefabs().Get("Timed"));
    other->Allocate(1);
    // Popped and pushed straight back only to get hold of an idle instance, whose parent is the
    // container under test.
    engine::GameObject* c = other->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    other->Push(c);
    EXPECT_EQ(c->transform()->parent()->name(), "GameObjectPoolContainer");
    EXPECT_EQ(c->transform()->parent()->gameObject()->scene().name(), "DontDestroyOnLoad");
}

// Pushed twice, an idle instance would be stacked twice and handed out to two
// owners; pushed into a pool that did not make it, it would be registered to
// one pool and stacked in another.
TEST_F(SceneObjectPoolTest, ASecondPushAndAPushIntoAStrangePoolAreRefused) {
    auto pool = SceneObjectPool::CreatePool(splash);
    auto second = SceneObjectPool::CreatePool(splash);
    engine::GameObject* instance = pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    int pushed = 0;
    kit::Disposable counting = pool->OnInstancePushed.Subscribe([&](engine::GameObject&) { ++pushed; });

    // Both kinds of refusal return false, so the captured messages are what tells a strange pool
    // from a repeated push.
    kit::LogCapture log;
    EXPECT_FALSE(second->Push(instance));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "was not made by this pool"));
    // The refusal comes before any change: the instance is still switched on and its own pool can
    // take it back below.
    EXPECT_TRUE(instance->activeSelf());

    EXPECT_TRUE(pool->Push(instance));
    EXPECT_FALSE(pool->Push(instance));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "is already in its pool"));
    // Of the pushes so far only one was accepted, and a refused push must not raise the event.
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(pool->IdleCount(), 1);

    // Two more refusals, for an object that no pool made and for null; the idle count of 1 shows
    // that neither was stacked.
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    EXPECT_FALSE(pool->Push(stranger));
    EXPECT_FALSE(pool->Push(nullptr));
    EXPECT_EQ(pool->IdleCount(), 1);

    // Handed out once: the next pop makes a new instance.
    EXPECT_EQ(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), instance);
    // The single idle entry went to the pop above. Had the repeated push been stacked, this pop
    // would return the same instance to a second owner.
    EXPECT_NE(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), instance);
}

TEST_F(SceneObjectPoolTest, TheFirstPoolOfATemplateStaysRegisteredAndDisposalDestroysOnlyIdleInstances) {
    auto pool = SceneObjectPool::CreatePool(splash);
    auto second = SceneObjectPool::CreatePool(splash);
    EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(splash), pool);

    pool->Allocate(2);
    // Held through a Ref because a raw pointer could not show whether the object has been
    // destroyed.
    engine::Ref<engine::GameObject> out(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
    std::vector<std::string> events;
    kit::CompositeDisposable subscriptions;
    subscriptions.Add(pool->OnInstanceDisposed.Subscribe([&](engine::GameObject&) { events.push_back("instance"); }));
    subscriptions.Add(pool->OnPoolDisposed.Subscribe([&] { events.push_back("pool"); }));

    // The second pool never became the registered one for this template, so disposing it must
    // leave the first pool's entry in place.
    second->DisposePool();
    EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(splash), pool) << "a second pool takes no entry with it";

    pool->DisposePool();
    // One frame passes before the checks, so that a destruction put off until the end of the frame
    // would show as well.
    engine.Tick(Dt);
    // Two were allocated and one is out, which leaves one idle instance to report, and the pool
    // reports itself after it.
    EXPECT_EQ(events, (std::vector<std::string>{"instance", "pool"}));
    EXPECT_TRUE(out) << "handed-out instances stay as they are";
    EXPECT_EQ(pool->IdleCount(), 0);
    EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate(splash), nullptr);
}

TEST_F(SceneObjectPoolTest, TwoEnginesKeepTheirOwnRegistries) {
    auto pool = SceneObjectPool::CreatePool(splash);
    engine::GameObject* instance = pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    {
        // While this second engine lives it is the current one, and its registry knows nothing of
        // the instance.
        engine::Engine other;
        EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(instance), nullptr);
    }
    // With the inner engine gone the first is current again, and its entries have survived.
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(instance), pool);
}

TEST_F(SceneObjectPoolTest, PushToPoolAfterDelayPushesOneSecondOfGameTimeAfterEachEnable) {
    auto pool = SceneObjectPool::CreatePool(engine.Prefabs().Get("Timed"));
    engine::GameObject* instance = pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Counting from 1 gives 59 ticks, about 0.983 seconds, so the tick after the first check is
    // the one that completes the second.
    for (int frame = 1; frame < 60; ++frame) {
        engine.Tick(Dt);
    }
    EXPECT_TRUE(instance->activeSelf()) << "59 frames: not yet";
    engine.Tick(Dt);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 1);
    EXPECT_EQ(instance->transform()->parent()->name(), "GameObjectPoolContainer");

    // Popped again, then switched off and on half-way: the wait starts again.
    EXPECT_EQ(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), instance);
    for (int frame = 0; frame < 30; ++frame) {
        engine.Tick(Dt);
    }
    // Half a second has passed here. If the wait merely went on, it would end 30 ticks later; the
    // 59 ticks that follow without a push show that it began anew.
    instance->SetActive(false);
    instance->SetActive(true);
    for (int frame = 0; frame < 59; ++frame) {
        engine.Tick(Dt);
    }
    EXPECT_TRUE(instance->activeSelf());
    engine.Tick(Dt);
    EXPECT_FALSE(instance->activeSelf());

    // Game time: at half speed the same second takes twice the frames.
    EXPECT_EQ(pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), instance);
    engine::Time::SetTimeScale(0.5f);
    // At half speed each tick adds 1/120 of a second, so 119 ticks reach about 0.992 and the 120th
    // completes the second.
    for (int frame = 0; frame < 119; ++frame) {
        engine.Tick(Dt);
    }
    EXPECT_TRUE(instance->activeSelf());
    engine.Tick(Dt);
    EXPECT_FALSE(instance->activeSelf());
}

TEST_F(SceneObjectPoolTest, PushToPoolAfterDelayLeavesObjectsOfNoPoolAndEarlyPushesAlone) {
    // Instantiated by the registry and not by a pool, so its delay runs out with no pool to return
    // to.
    engine::GameObject* loose = engine.Prefabs().Instantiate("Timed");
    auto pool = SceneObjectPool::CreatePool(engine.Prefabs().Get("Timed"));
    engine::GameObject* instance = pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // The wait is already running when the owner pushes the instance back.
    engine.Tick(Dt);
    pool->Push(instance); // its owner was quicker

    kit::LogCapture log;
    // Two seconds of frames, long enough for both delays to have run out.
    for (int frame = 0; frame < 120; ++frame) {
        engine.Tick(Dt);
    }
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "no second push of the early one";
    EXPECT_EQ(pool->IdleCount(), 1);
}

} // namespace
} // namespace Lumarth::ObjectPooling::SceneObjectPool_test
